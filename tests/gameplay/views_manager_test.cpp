#include "ui/common/views_manager.hpp"

#include <gtest/gtest.h>

#include "gameplay_fixture.hpp"
#include "probe_view.hpp"
#include "platform/log/log.hpp"

namespace {

using gameplay_test::ProbeView;

class StartScreenView;
class SelectGameView;
class GameOverView;

// A scene with one views manager and three views under it.
struct ViewsScene : gameplay_test::Stage {
    explicit ViewsScene(bool withInitialView) {
        platform::SceneObject& holder = World().CreateObject("GUIHolder");
        manager = &holder.AddComponent<sv::ViewsManager>();
        for (const char* name : {"StartScreenView", "SelectGameView", "GameOverView"}) {
            auto& view = holder.CreateChild(name).AddComponent<ProbeView>(name);
            views.push_back(&view);
            manager->views.emplace_back(&view);
        }
        if (withInitialView) manager->initialView = views[0];
        rt.RunFrames(1);  // the manager starts
    }

    bool Visible(int i) const { return views[static_cast<std::size_t>(i)]->Object().ActiveSelf(); }

    sv::ViewsManager* manager = nullptr;
    std::vector<ProbeView*> views;
};

TEST(ViewsManager, EveryViewIsSetUpOnceAndStartsHidden) {
    ViewsScene scene(false);
    for (ProbeView* view : scene.views) {
        EXPECT_EQ(view->inits, 1);
        EXPECT_FALSE(view->Object().ActiveSelf());
    }
    EXPECT_EQ(scene.manager->CurrentView(), nullptr);
    EXPECT_EQ(sv::ViewsManager::Instance(), scene.manager);

    ViewsScene withFirst(true);
    EXPECT_TRUE(withFirst.Visible(0));
    EXPECT_EQ(withFirst.manager->CurrentView(), withFirst.views[0]);
    EXPECT_EQ(withFirst.manager->HistorySize(), 0u);  // nothing was current before it
}

TEST(ViewsManager, HistoryFollowsRemember) {
    ViewsScene scene(true);
    sv::ViewsManager::Show<SelectGameView>(true);
    sv::ViewsManager::Show<GameOverView>(true);
    EXPECT_EQ(scene.manager->HistorySize(), 2u);
    EXPECT_TRUE(scene.Visible(2));
    EXPECT_FALSE(scene.Visible(0));
    EXPECT_FALSE(scene.Visible(1));

    // Not remembering leaves the history as it was.
    sv::ViewsManager::Show<StartScreenView>(false);
    EXPECT_EQ(scene.manager->HistorySize(), 2u);

    sv::ViewsManager::ShowLast();
    EXPECT_TRUE(scene.Visible(1));
    EXPECT_EQ(scene.manager->HistorySize(), 1u);
    sv::ViewsManager::ShowLast();
    EXPECT_TRUE(scene.Visible(0));
    // An empty history leaves the current view where it is.
    sv::ViewsManager::ShowLast();
    EXPECT_TRUE(scene.Visible(0));
    EXPECT_EQ(scene.manager->CurrentView(), scene.views[0]);
}

TEST(ViewsManager, ShowingTheCurrentViewAgainHidesAndReshowsIt) {
    ViewsScene scene(true);
    const int hides = scene.views[0]->hides;
    sv::ViewsManager::Show(*scene.views[0], true);
    EXPECT_EQ(scene.views[0]->hides, hides + 1);
    EXPECT_EQ(scene.views[0]->shows, 2);
    EXPECT_TRUE(scene.Visible(0));
    EXPECT_EQ(scene.manager->HistorySize(), 1u);
}

TEST(ViewsManager, AClassTheSceneDoesNotHaveYieldsNothing) {
    class SelectLifelinesView;
    ViewsScene scene(true);
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(sv::ViewsManager::FindByName("SelectLifelinesView"), nullptr);
    sv::ViewsManager::Show<SelectLifelinesView>(true);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "SelectLifelinesView"));
    EXPECT_TRUE(scene.Visible(0));
    EXPECT_EQ(scene.manager->HistorySize(), 0u);
    // Views are found by the class name they report; no view reports "ProbeView".
    EXPECT_EQ(sv::ViewsManager::GetView<ProbeView>(), nullptr);
}

}  // namespace
