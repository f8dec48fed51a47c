#include "headless_views.hpp"

#include "platform/scene/scene_object.hpp"
#include "ui/common/views_manager.hpp"

namespace sim {

void HeadlessView::Show() {
    ++_shows;
    View::Show();
}

sv::View* ProvideGameViews() {
    sv::ViewsManager* manager = sv::ViewsManager::Instance();
    if (!manager) return nullptr;
    sv::View* gameView = sv::ViewsManager::FindByName("GameView");
    if (!gameView) {
        gameView = &manager->Object().CreateChild("GameView").AddComponent<HeadlessView>("GameView");
        manager->views.emplace_back(gameView);
    }
    if (!manager->initialView.Get()) manager->initialView = gameView;
    return gameView;
}

}  // namespace sim
