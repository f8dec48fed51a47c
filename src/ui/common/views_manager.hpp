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

#include "platform/scene/handle.hpp"
#include "platform/scene/type_name.hpp"
#include "ui/common/screen_navigation.hpp"
#include "ui/common/view.hpp"

namespace sv {

class EventBus;

class ViewsManager : public ScreenNavigation<ViewsManager, View> {
public:
    static constexpr const char* kScreenKind = "view";
    static constexpr const char* kManagerKind = "views manager";

    // Scene references: the view shown first (may be empty) and every view of
    // the scene, one per view class.
    platform::WeakRef<View> initialView;
    std::vector<platform::WeakRef<View>> views;

    using ScreenNavigation::Show;
    // The scene's view of class T (see ShowByName).
    template <typename T>
    static void Show(bool remember) {
        ShowByName(platform::ShortTypeName<T>(), remember);
    }
    // The scene's view of class T, or nothing.
    template <typename T>
    static T* GetView() {
        return dynamic_cast<T*>(FindByName(platform::ShortTypeName<T>()));
    }

    View* CurrentView() const { return Current(); }
    const std::vector<platform::WeakRef<View>>& Screens() const { return views; }

protected:
    void Start() override;

private:
    EventBus* _eventBus = nullptr;
};

}  // namespace sv
