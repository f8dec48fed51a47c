#include "ui/common/views_manager.hpp"

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"

namespace sv {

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

}  // namespace sv
