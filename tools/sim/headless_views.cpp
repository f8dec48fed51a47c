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
    auto provide = [manager](const char* className) -> sv::View* {
        if (sv::View* own = sv::ViewsManager::FindByName(className)) return own;
        auto& view = manager->Object().CreateChild(className).AddComponent<HeadlessView>(className);
        manager->views.emplace_back(&view);
        return &view;
    };
    sv::View* gameView = provide("GameView");
    sv::View* gameOverView = provide("GameOverView");
    if (!manager->initialView.Get()) manager->initialView = gameView;
    return gameOverView;
}

}  // namespace sim
