#include "ui/common/slide_modals_manager.hpp"

#include <gtest/gtest.h>

#include "core/gui_holder.hpp"
#include "core/signals.hpp"
#include "gameplay_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"

namespace {

using platform::Vec2;

// A menu-like scene: a GUI holder with the slide-modals manager, a panel on
// each side (600 wide) with its close button.
struct SlideScene : gameplay_test::Stage {
    SlideScene() {
        platform::SceneObject& object = World().CreateObject("GUIHolder");
        holder = &object.AddComponent<sv::GUIHolder>();
        holder->_blackTintSlideModals = &object.CreateChild("BlackTintSlideModals");
        holder->_slideModalsHolder = &object.CreateChild("SlideModalsHolder");
        sv::ServiceLocator::Current().Register<sv::GUIHolder>(holder);
        manager = &object.AddComponent<sv::SlideModalsManager>();
        right = &Panel("Settings", sv::SlideSide::fromRight);
        left = &Panel("Left", sv::SlideSide::fromLeft);
        manager->slideModals = {right, left};
        rt.RunFrames(1);  // the manager starts
    }

    sv::SlideModal& Panel(const char* name, sv::SlideSide side) {
        platform::SceneObject& panel = holder->_slideModalsHolder->CreateChild(name);
        panel.Transform().sizeDelta = {600.0f, 1920.0f};
        auto& modal = std::string_view(name) == "Settings"
                          ? static_cast<sv::SlideModal&>(panel.AddComponent<sv::SettingsSlideModal>())
                          : panel.AddComponent<sv::SlideModal>();
        modal.slideSide = side;
        modal.closeButton = &panel.CreateChild("CloseButton").AddComponent<platform::Button>();
        return modal;
    }

    static Vec2 At(const sv::SlideModal& m) { return m.Object().Transform().anchoredPosition; }

    sv::GUIHolder* holder = nullptr;
    sv::SlideModalsManager* manager = nullptr;
    sv::SlideModal* right = nullptr;
    sv::SlideModal* left = nullptr;
};

TEST(SlideModals, APanelWaitsJustBeyondItsEdgeAndComesInFromTheRight) {
    SlideScene scene;
    scene.right->Init(nullptr);
    scene.left->Init(nullptr);
    const auto& r = scene.right->Object().Transform();
    EXPECT_EQ(r.anchorMin, Vec2(1, 0));
    EXPECT_EQ(r.anchorMax, Vec2(1, 1));
    EXPECT_EQ(r.pivot, Vec2(1, 0.5f));
    EXPECT_EQ(SlideScene::At(*scene.right), Vec2(600, 0));
    const auto& l = scene.left->Object().Transform();
    EXPECT_EQ(l.anchorMin, Vec2(0, 0));
    EXPECT_EQ(l.anchorMax, Vec2(1, 1));
    EXPECT_EQ(l.pivot, Vec2(0, 0.5f));
    EXPECT_EQ(SlideScene::At(*scene.left), Vec2(-600, 0));

    sv::SlideModalsManager::Show(*scene.right, true);
    EXPECT_EQ(SlideScene::At(*scene.right), Vec2(0, 0));
    EXPECT_EQ(scene.manager->CurrentSlideModal(), scene.right);
    // A left-hand panel is left where it is by Show.
    sv::SlideModalsManager::Show<sv::SlideModal>(true);
    EXPECT_EQ(SlideScene::At(*scene.left), Vec2(-600, 0));
    EXPECT_EQ(SlideScene::At(*scene.right), Vec2(600, 0));  // hidden again, still active
    EXPECT_TRUE(scene.right->Object().ActiveSelf());
    EXPECT_EQ(scene.manager->HistorySize(), 1u);
    sv::SlideModalsManager::ShowLast();
    EXPECT_EQ(SlideScene::At(*scene.right), Vec2(0, 0));
    EXPECT_EQ(scene.manager->HistorySize(), 0u);
    sv::SlideModalsManager::ShowLast();  // nothing left to go back to
    EXPECT_EQ(scene.manager->CurrentSlideModal(), scene.right);
    EXPECT_EQ(sv::SlideModalsManager::GetSlideModal<sv::SettingsSlideModal>(), scene.right);
}

TEST(SlideModals, TheCloseButtonHidesTheCurrentPanelAndKeepsItCurrent) {
    SlideScene scene;
    scene.right->Init(nullptr);
    sv::SlideModalsManager::Show(*scene.right, false);
    scene.right->closeButton.Get()->Press();
    EXPECT_EQ(SlideScene::At(*scene.right), Vec2(600, 0));
    EXPECT_EQ(scene.manager->CurrentSlideModal(), scene.right);
    EXPECT_EQ(scene.manager->HistorySize(), 0u);
}

TEST(SlideModals, AFocusedCoverPutsEveryPanelBackAndClearsItsTint) {
    SlideScene scene;
    scene.right->Init(nullptr);
    sv::SlideModalsManager::Show(*scene.right, false);
    ASSERT_EQ(SlideScene::At(*scene.right), Vec2(0, 0));
    scene.bus.Invoke(sv::GameCoverFocusedSignal(2));
    EXPECT_EQ(SlideScene::At(*scene.right), Vec2(600, 0));
    EXPECT_EQ(SlideScene::At(*scene.left), Vec2(-600, 0));
    EXPECT_EQ(scene.right->BlackTint(), scene.holder->_blackTintSlideModals.Get());
    auto* tint = scene.holder->_blackTintSlideModals.Get()->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->alpha, 0.0f);
    EXPECT_FALSE(tint->blocksRaycasts);
    // Each set-up adds a close listener; all of them only hide the panel again.
    scene.bus.Invoke(sv::GameCoverFocusedSignal(3));
    EXPECT_EQ(scene.right->closeButton.Get()->onClick.Count(), 3u);
    // Taken down with the panel.
    platform::Button* close = scene.right->closeButton.Get();
    platform::SceneObject::Destroy(*scene.right);
    scene.rt.RunFrames(1);
    EXPECT_TRUE(close->onClick.Empty());
}

}  // namespace
