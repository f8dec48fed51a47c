// The animated collection covers on the real menu scene: motion only on the
// centred cover, slideshows that go on where they stopped, and the history
// stacks' rule for the picture on top.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "core/string_constants.hpp"
#include "platform/fx/dissolve.hpp"
#include "platform/scene/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/scroll_snap.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/fake_game_services_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/history_game_cover.hpp"
#include "ui/menu/literature_game_cover.hpp"
#include "ui/menu/music_game_cover.hpp"
#include "ui/menu/select_game_view.hpp"
#include "ui/menu/start_screen_view.hpp"
#include "ui/menu/vantor_game_cover.hpp"

namespace {

using sc = sv::StringConstants;

// The menu scene showing the collection selection, centred on `focus`
// (0 vantor, 1 history, 2 literature, 3 music).
class CoverStage {
public:
    explicit CoverStage(int focus) {
        _rt.Prefs().SetInt(sc::FOCUSED_GAME_COLLECTION, focus);
        _rt.Prefs().SetInt(std::string(sc::TUTORIAL) + std::string(sc::TUTORIAL_SELECT_GAME_COLLECTION), 1);
        sv::app::RegisterScenes(_rt.Runtime());
        if (!_rt.Runtime().LoadSceneNow(sc::MENU_SCENE_NAME)) throw std::runtime_error("MenuScene did not load");
        _rt.RunFrames(2);
        sv::ViewsManager::Show<sv::SelectGameView>(false);
        _rt.RunFrames(2);
    }

    template <typename T>
    T& Cover(int index) {
        sv::SelectGameView* view = sv::ViewsManager::GetView<sv::SelectGameView>();
        auto* cover = view ? dynamic_cast<T*>(view->CoverAt(index)) : nullptr;
        if (!cover) throw std::runtime_error("no such cover at " + std::to_string(index));
        return *cover;
    }
    void Advance(double seconds) { _rt.Advance(seconds); }
    platform::ScrollSnap& Carousel() { return *sv::ViewsManager::GetView<sv::SelectGameView>()->_scrollSnap.Get(); }
    platform::SceneObject& Backdrop() {
        return *sv::ViewsManager::GetView<sv::SelectGameView>()->Object().FindChild("Backdrop");
    }

private:
    testing_support::ScopedFakeAdsSdk _ads;
    testing_support::ScopedFakeGameServicesSdk _services;
    testing_support::TestRuntime _rt;
};

std::vector<std::string> Order(const platform::SceneObject& holder) {
    std::vector<std::string> names;
    for (const auto& child : holder.Children()) names.push_back(child->Name());
    return names;
}

float Angle(const platform::WeakRef<platform::SceneObject>& ref) { return ref.Get()->Transform().localRotation; }

TEST(GameCovers, OnlyTheCentredCoverMoves) {
    // Centred on each cover in turn; every other cover, built and never
    // centred, stands still: tweens paused, no slideshow running.
    for (int focus = 0; focus < 4; ++focus) {
        SCOPED_TRACE("centred on " + std::to_string(focus));
        CoverStage stage(focus);
        auto& vantor = stage.Cover<sv::VantorGameCover>(0);
        auto& history = stage.Cover<sv::HistoryGameCover>(1);
        auto& literature = stage.Cover<sv::LiteratureGameCover>(2);
        auto& music = stage.Cover<sv::MusicGameCover>(3);
        const std::vector<std::string> left = Order(*history.leftImagesHolder.Get());
        const std::vector<std::string> right = Order(*history.rightImagesHolder.Get());
        const float ovals = Angle(vantor._ovals), atlas = Angle(history.atlasImageTop), label = Angle(music._label);
        const float dissolve = literature.TopPicture()->Factor();
        stage.Advance(3.0);

        EXPECT_EQ(vantor.OvalsSpin().IsPlaying(), focus == 0);
        EXPECT_EQ(vantor.SignRocking().IsPlaying(), focus == 0);
        EXPECT_EQ(vantor._rays.Get()->ActiveSelf(), focus == 0);
        EXPECT_EQ(Angle(vantor._ovals) != ovals, focus == 0);

        EXPECT_EQ(history.TopSpin().IsPlaying(), focus == 1);
        EXPECT_EQ(history.BottomSpin().IsPlaying(), focus == 1);
        EXPECT_EQ(history.SlideShowRunning(), focus == 1);
        EXPECT_EQ(Angle(history.atlasImageTop) != atlas, focus == 1);
        if (focus != 1) {
            EXPECT_EQ(Order(*history.leftImagesHolder.Get()), left);
            EXPECT_EQ(Order(*history.rightImagesHolder.Get()), right);
        }

        EXPECT_EQ(literature.SlideShowRunning(), focus == 2);
        if (focus != 2) {
            EXPECT_EQ(literature.CurrentStep(), sv::LiteratureGameCover::Step::FirstWait);
            EXPECT_EQ(literature.TopPicture()->Factor(), dissolve);
        }

        EXPECT_EQ(music.LabelSpin().IsPlaying(), focus == 3);
        EXPECT_EQ(music.VinylRocking().IsPlaying(), focus == 3);
        EXPECT_EQ(music.SheenSpin().IsPlaying(), focus == 3);
        EXPECT_EQ(Angle(music._label) != label, focus == 3);
    }
}

// The literature pages a player can see (the top one and the one under it,
// which shows through while the top dissolves; the frame is the last child)
// are drawn, whatever the order the slideshow has put them in.
bool VisiblePagesDrawn(const platform::SceneObject& slides) {
    const std::size_t pages = slides.ChildCount() - 1;
    for (std::size_t i = pages - 2; i < pages; ++i) {
        if (!slides.Child(i)->GetComponent<platform::Dissolve>()->IsActiveAndEnabled()) return false;
    }
    return true;
}

TEST(GameCovers, TheLiteratureSlideshowGoesOnWhereItStopped) {
    CoverStage stage(2);
    auto& cover = stage.Cover<sv::LiteratureGameCover>(2);
    using Step = sv::LiteratureGameCover::Step;
    platform::SceneObject& slides = *cover.slides.Get();
    // 1 s whole, then the top picture dissolves over 1.4 s.
    stage.Advance(1.5);
    ASSERT_EQ(cover.CurrentStep(), Step::Dissolving);
    platform::Dissolve* dissolving = cover.TopPicture();
    EXPECT_GT(dissolving->Factor(), 0.2f);
    EXPECT_LT(dissolving->Factor(), 0.6f);

    // Moved off the centre: the page under way finishes at once (to the
    // back, whole), and nothing moves after that.
    cover.Disable();
    EXPECT_EQ(cover.CurrentStep(), Step::Showing);
    EXPECT_EQ(slides.Child(0), &dissolving->Object());
    EXPECT_EQ(dissolving->Factor(), 0.0f);
    platform::Dissolve* next = cover.TopPicture();
    EXPECT_TRUE(VisiblePagesDrawn(slides));
    stage.Advance(3.0);
    EXPECT_EQ(cover.TopPicture(), next);
    EXPECT_EQ(next->Factor(), 0.0f);

    // Centred again: the next page shows its second and then dissolves; the
    // slideshow does not begin again with its first page.
    cover.Enable();
    stage.Advance(0.5);
    EXPECT_EQ(cover.CurrentStep(), Step::Showing);
    stage.Advance(1.0);
    EXPECT_EQ(cover.CurrentStep(), Step::Dissolving);
    EXPECT_EQ(cover.TopPicture(), next);
    EXPECT_GT(next->Factor(), 0.0f);

    // The view hidden and shown again ends the routine itself; the new one
    // takes up from the same place.
    sv::ViewsManager::Show<sv::StartScreenView>(false);
    stage.Advance(2.0);
    EXPECT_FALSE(cover.SlideShowRunning());
    EXPECT_EQ(cover.CurrentStep(), Step::Showing);
    EXPECT_EQ(slides.Child(0), &next->Object());
    platform::Dissolve* third = cover.TopPicture();
    sv::ViewsManager::Show<sv::SelectGameView>(false);
    stage.Advance(1.2);
    EXPECT_TRUE(cover.SlideShowRunning());
    EXPECT_EQ(cover.CurrentStep(), Step::Dissolving);
    EXPECT_EQ(cover.TopPicture(), third);
    EXPECT_GT(third->Factor(), 0.0f);
    EXPECT_TRUE(VisiblePagesDrawn(slides));
}

TEST(GameCovers, TheHistorySlideshowGoesOnWhereItStopped) {
    CoverStage stage(1);
    auto& cover = stage.Cover<sv::HistoryGameCover>(1);
    stage.Advance(0.25);
    const bool side = cover.NextImageSideIsLeft();
    cover.Disable();
    stage.Advance(5.0);
    EXPECT_EQ(cover.NextImageSideIsLeft(), side);
    EXPECT_FALSE(cover.SlideShowRunning());
    // The held wait ends at once: the side that was next changes now.
    cover.Enable();
    EXPECT_EQ(cover.NextImageSideIsLeft(), !side);
    EXPECT_TRUE(cover.SlideShowRunning());
}

TEST(GameCovers, AHistoryStackChangesItsTopPictureUnlessItHasOnlyOne) {
    struct Case {
        int pictures;
        bool topChanges;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.pictures) + " pictures");
        testing_support::TestRuntime rt;
        platform::SceneObject root("Cover");
        auto& cover = root.AddComponent<sv::HistoryGameCover>();
        platform::SceneObject& left = root.CreateChild("Left");
        platform::SceneObject& right = root.CreateChild("Right");
        const char* const leftNames[] = {"Pyramid", "Helmet", "Column"};
        for (int i = 0; i < c.pictures; ++i) left.CreateChild(leftNames[i]);
        for (const char* name : {"Crown", "Ship", "Scroll"}) right.CreateChild(name);
        cover.leftImagesHolder = &left;
        cover.rightImagesHolder = &right;
        cover.InitAnimations();  // counts the pictures; the slideshow's first step changes the left side
        for (int turn = 0; turn < 6; ++turn) {
            const bool leftTurn = cover.NextImageSideIsLeft();
            platform::SceneObject& holder = leftTurn ? left : right;
            platform::SceneObject& other = leftTurn ? right : left;
            platform::SceneObject* top = holder.Child(holder.ChildCount() - 1);
            const std::vector<std::string> untouched = Order(other);
            cover.SwitchImages();
            EXPECT_EQ(holder.Child(holder.ChildCount() - 1) != top, !leftTurn || c.topChanges) << "turn " << turn;
            EXPECT_EQ(Order(other), untouched);
            EXPECT_EQ(cover.NextImageSideIsLeft(), !leftTurn);
        }
    }
}

TEST(GameCovers, TheBackdropDriftsAgainstTheCarouselAndNeverShowsItsEdge) {
    CoverStage stage(0);
    platform::SceneObject& backdrop = stage.Backdrop();
    const platform::SceneObject& view = *backdrop.Parent();
    float last = backdrop.Transform().anchoredPosition.x;
    for (int panel = 1; panel < 4; ++panel) {
        SCOPED_TRACE("panel " + std::to_string(panel));
        stage.Carousel().GoToPanel(panel);
        stage.Advance(1.0);
        const float x = backdrop.Transform().anchoredPosition.x;
        EXPECT_LT(x, last);  // the covers move left, the stage behind them a little less
        EXPECT_GT(x, -60.0f);
        last = x;
        const platform::Rect shown = platform::RectGeometry::CanvasRect(backdrop);
        const platform::Rect screen = platform::RectGeometry::CanvasRect(view);
        EXPECT_LE(shown.x, screen.x);
        EXPECT_GE(shown.x + shown.width, screen.x + screen.width);
    }
}

}  // namespace
