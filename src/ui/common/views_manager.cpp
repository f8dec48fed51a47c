#include "ui/common/views_manager.hpp"

#include <string>

#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {
namespace {

platform::WeakRef<ViewsManager>& InstanceSlot() {
    static platform::WeakRef<ViewsManager> instance;
    return instance;
}

}  // namespace

ViewsManager* ViewsManager::Instance() { return InstanceSlot().Get(); }

ViewsManager* ViewsManager::InstanceOrLog(std::string_view operation) {
    ViewsManager* manager = Instance();
    if (!manager) {
        platform::log::Error("ViewsManager." + std::string(operation) + ": this scene has no views manager");
    }
    return manager;
}

void ViewsManager::Awake() { InstanceSlot() = this; }

void ViewsManager::Start() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    // Every view sets itself up once, here, and starts hidden.
    for (const auto& ref : views) {
        if (View* view = ref.Get()) {
            view->Init();
            view->Hide();
        }
    }
    if (View* first = initialView.Get()) DoShow(*first, true);
}

void ViewsManager::OnDestroy() {
    if (Instance() == this) InstanceSlot().Reset();
}

void ViewsManager::DoShow(View& view, bool remember) {
    if (View* current = _currentView.Get()) {
        if (remember) _history.emplace_back(current);
        current->Hide();
    }
    view.Show();
    _currentView = &view;
}

void ViewsManager::Show(View& view, bool remember) {
    if (ViewsManager* manager = InstanceOrLog("Show")) manager->DoShow(view, remember);
}

void ViewsManager::ShowByName(std::string_view viewClass, bool remember) {
    ViewsManager* manager = InstanceOrLog("Show");
    if (!manager) return;
    View* view = FindByName(viewClass);
    if (!view) {
        platform::log::Error("ViewsManager.Show: this scene has no view of class " + std::string(viewClass));
        return;
    }
    manager->DoShow(*view, remember);
}

void ViewsManager::ShowLast() {
    ViewsManager* manager = InstanceOrLog("ShowLast");
    if (!manager) return;
    // Views destroyed since they were remembered are skipped.
    while (!manager->_history.empty()) {
        platform::WeakRef<View> last = manager->_history.back();
        manager->_history.pop_back();
        if (View* view = last.Get()) {
            manager->DoShow(*view, false);
            return;
        }
    }
}

View* ViewsManager::FindByName(std::string_view viewClass) {
    ViewsManager* manager = Instance();
    if (!manager) return nullptr;
    for (const auto& ref : manager->views) {
        View* view = ref.Get();
        if (view && view->TypeName() == viewClass) return view;
    }
    return nullptr;
}

platform::SceneObject* ViewsManager::GUIHolder() {
    ::sv::GUIHolder* holder = ServiceLocator::Current().Get<::sv::GUIHolder>();
    return holder ? &holder->Object() : nullptr;
}

}  // namespace sv
