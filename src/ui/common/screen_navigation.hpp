#pragma once
// What the views manager and the slide-modals manager share: one manager per
// scene reached through static operations, the screen on show, a history to
// go back to, and finding the scene's screen of a class by its class name.
//
//   class ViewsManager : public ScreenNavigation<ViewsManager, View> { ... };
//
// The derived manager names its list of screens (Screens()) and what one of
// them is called in a log line (kScreenKind: "view", "slide modal").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/type_name.hpp"

namespace sv {

template <typename Manager, typename Screen>
class ScreenNavigation : public platform::Named<Manager, platform::Component> {
public:
    // Hides the current screen (pushing it on the history when remember is
    // set), then shows this one and makes it current. Showing the current
    // screen again hides and re-shows it.
    static void Show(Screen& screen, bool remember) {
        if (Manager* manager = InstanceOrLog("Show")) manager->DoShow(screen, remember);
    }
    // The same for the scene's screen of this class; a scene without one logs
    // an error and nothing changes.
    static void ShowByName(std::string_view screenClass, bool remember) {
        Manager* manager = InstanceOrLog("Show");
        if (!manager) return;
        Screen* screen = FindByName(screenClass);
        if (!screen) {
            platform::log::Error(std::string(platform::ShortTypeName<Manager>()) + ".Show: this scene has no " +
                                 Manager::kScreenKind + " of class " + std::string(screenClass));
            return;
        }
        manager->DoShow(*screen, remember);
    }
    // Back to the last remembered screen; an empty history does nothing.
    // Screens destroyed since they were remembered are skipped.
    static void ShowLast() {
        Manager* manager = InstanceOrLog("ShowLast");
        if (!manager) return;
        while (!manager->_history.empty()) {
            platform::WeakRef<Screen> last = manager->_history.back();
            manager->_history.pop_back();
            if (Screen* screen = last.Get()) {
                manager->DoShow(*screen, false);
                return;
            }
        }
    }
    // The scene's screen of this class name, or nothing.
    static Screen* FindByName(std::string_view screenClass) {
        Manager* manager = Instance();
        if (!manager) return nullptr;
        for (const auto& ref : manager->Screens()) {
            Screen* screen = ref.Get();
            if (screen && screen->TypeName() == screenClass) return screen;
        }
        return nullptr;
    }

    // The manager of the running scene, or null when the scene has none.
    static Manager* Instance() { return Slot().Get(); }
    // The object of the scene's GUI holder service.
    static platform::SceneObject* GUIHolder() {
        ::sv::GUIHolder* holder = ServiceLocator::Current().Get<::sv::GUIHolder>();
        return holder ? &holder->Object() : nullptr;
    }

    std::size_t HistorySize() const { return _history.size(); }

protected:
    Screen* Current() const { return _current.Get(); }

    // The manager last created is the scene's.
    void Awake() override { Slot() = static_cast<Manager*>(this); }
    void OnDestroy() override {
        if (Instance() == static_cast<Manager*>(this)) Slot().Reset();
    }

    void DoShow(Screen& screen, bool remember) {
        if (Screen* current = _current.Get()) {
            if (remember) _history.emplace_back(current);
            current->Hide();
        }
        screen.Show();
        _current = &screen;
    }

    static Manager* InstanceOrLog(std::string_view operation) {
        Manager* manager = Instance();
        if (!manager) {
            platform::log::Error(std::string(platform::ShortTypeName<Manager>()) + "." + std::string(operation) +
                                 ": this scene has no " + Manager::kManagerKind);
        }
        return manager;
    }

private:
    static platform::WeakRef<Manager>& Slot() {
        static platform::WeakRef<Manager> instance;
        return instance;
    }

    platform::WeakRef<Screen> _current;
    std::vector<platform::WeakRef<Screen>> _history;  // the top is the back
};

}  // namespace sv
