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
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/type_name.hpp"
#include "ui/common/slide_modal.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

class EventBus;
struct GameCoverFocusedSignal;

class SlideModalsManager : public platform::Named<SlideModalsManager, platform::Component> {
public:
    // Scene settings: every slide modal of the scene, one per class.
    std::vector<platform::WeakRef<SlideModal>> slideModals;

    // Hides the current panel (pushing it on the history when remember is
    // set), then shows this one and makes it current.
    static void Show(SlideModal& slideModal, bool remember);
    template <typename T>
    static void Show(bool remember) {
        ShowByName(platform::ShortTypeName<T>(), remember);
    }
    static void ShowByName(std::string_view slideModalClass, bool remember);
    // Back to the last remembered panel; an empty history does nothing.
    static void ShowLast();
    // Hides the current panel; it stays current and the history is kept.
    static void CloseCurrent();

    template <typename T>
    static T* GetSlideModal() {
        return dynamic_cast<T*>(FindByName(platform::ShortTypeName<T>()));
    }
    static SlideModal* FindByName(std::string_view slideModalClass);

    // The GUI holder's object and its slide-modals container.
    static platform::SceneObject* GUIHolder();
    static platform::SceneObject* SlideModalsHolder();

    static SlideModalsManager* Instance();

    SlideModal* CurrentSlideModal() const { return _currentSlideModal.Get(); }
    std::size_t HistorySize() const { return _history.size(); }

    // Every panel set up again with the slide modals' dimming layer and
    // hidden.
    void OnGameCoverFocused(const GameCoverFocusedSignal& signal);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DoShow(SlideModal& slideModal, bool remember);
    static SlideModalsManager* InstanceOrLog(std::string_view operation);

    platform::WeakRef<SlideModal> _currentSlideModal;
    std::vector<platform::WeakRef<SlideModal>> _history;  // the top is the back
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
};

}  // namespace sv
