#include "ui/common/view.hpp"

#include "platform/scene/scene_object.hpp"

namespace sv {

void View::Show() {
    Object().SetActive(true);
}

void View::Hide() {
    Object().SetActive(false);
}

}  // namespace sv
