#pragma once
// The gallery's drag selectors: the game screen's fireproof-sum selector with
// its fourteen targets, in the sizes of the window's orientation, and a demo
// component that says what was chosen and brings the token back to try again
// (the effects section's two-target selector uses it too).

#include <functional>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace sv {
class DragSelectElement;
}

namespace sv::gallery {

class DragSelectDemo : public platform::Named<DragSelectDemo, platform::Component> {
public:
    // What the status says for a chosen value.
    using Describe = std::function<std::string(const std::string& value)>;
    void Watch(DragSelectElement& token, platform::Text& status, Describe describe);

private:
    platform::Routine ComeBack();

    platform::WeakRef<DragSelectElement> _token;
    platform::WeakRef<platform::Text> _status;
    Describe _describe;
};

void BuildDragSelectSection(platform::SceneObject& page);

}  // namespace sv::gallery
