#pragma once
// Switches the slide modals of a scene the way the views manager switches
// views: one current panel and a history to go back to. No screen of the
// game opens one yet; the manager's standing duty is to put every slide
// modal back beyond its edge whenever a collection cover gains focus in the
// carousel.
//
// The manager of the running scene is the one last created; every public
// operation is static and acts on it (and does nothing, with a log line,
// when the scene has none).

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/type_name.hpp"
#include "ui/common/screen_navigation.hpp"
#include "ui/common/slide_modal.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

class EventBus;
struct GameCoverFocusedSignal;

class SlideModalsManager : public ScreenNavigation<SlideModalsManager, SlideModal> {
public:
    static constexpr const char* kScreenKind = "slide modal";
    static constexpr const char* kManagerKind = "slide modals manager";

    // Scene settings: every slide modal of the scene, one per class.
    std::vector<platform::WeakRef<SlideModal>> slideModals;

    using ScreenNavigation::Show;
    template <typename T>
    static void Show(bool remember) {
        ShowByName(platform::ShortTypeName<T>(), remember);
    }
    template <typename T>
    static T* GetSlideModal() {
        return dynamic_cast<T*>(FindByName(platform::ShortTypeName<T>()));
    }
    // Hides the current panel; it stays current and the history is kept.
    static void CloseCurrent();
    // The GUI holder's slide-modals container.
    static platform::SceneObject* SlideModalsHolder();

    SlideModal* CurrentSlideModal() const { return Current(); }
    const std::vector<platform::WeakRef<SlideModal>>& Screens() const { return slideModals; }

    // Every panel set up again with the slide modals' dimming layer and
    // hidden.
    void OnGameCoverFocused(const GameCoverFocusedSignal& signal);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
};

}  // namespace sv
