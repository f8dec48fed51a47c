#pragma once
// Switches the views of a scene: one visible at a time, with a history of the
// views to go back to.
//
// One manager per scene sits on each GUI holder, disabled; the composition
// root enables the one on the holder it picks. The manager of the running
// scene is the one whose object was last created active; every public
// operation is static and acts on it. A view of class T is found by its
// TypeName() (every view reports its class name), so
//   ViewsManager::Show<GameOverView>(true);
// needs only a declaration of GameOverView.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/type_name.hpp"
#include "ui/common/view.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

class EventBus;

class ViewsManager : public platform::Named<ViewsManager, platform::Component> {
public:
    // Scene references: the view shown first (may be empty) and every view of
    // the scene, one per view class.
    platform::WeakRef<View> initialView;
    std::vector<platform::WeakRef<View>> views;

    // Hides the current view (pushing it on the history when remember is
    // set), then shows view and makes it current. Showing the current view
    // again hides and re-shows it.
    static void Show(View& view, bool remember);
    // The same for the scene's view of class T. A scene without one logs an
    // error and nothing changes.
    template <typename T>
    static void Show(bool remember) {
        ShowByName(platform::ShortTypeName<T>(), remember);
    }
    static void ShowByName(std::string_view viewClass, bool remember);
    // Goes back to the last remembered view; an empty history does nothing.
    static void ShowLast();

    // The scene's view of class T, or nothing.
    template <typename T>
    static T* GetView() {
        return dynamic_cast<T*>(FindByName(platform::ShortTypeName<T>()));
    }
    static View* FindByName(std::string_view viewClass);

    // The object of the scene's GUI holder service.
    static platform::SceneObject* GUIHolder();

    // The manager of the running scene, or null when the scene has none.
    static ViewsManager* Instance();

    View* CurrentView() const { return _currentView.Get(); }
    std::size_t HistorySize() const { return _history.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DoShow(View& view, bool remember);
    static ViewsManager* InstanceOrLog(std::string_view operation);

    platform::WeakRef<View> _currentView;
    std::vector<platform::WeakRef<View>> _history;  // the top is the back
    EventBus* _eventBus = nullptr;
};

}  // namespace sv
