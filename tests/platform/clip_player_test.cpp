// The clip player: length, time played and playing, the values a clip puts on
// its parts along the way, looping and the end event, pause, stop, and a
// player that is hidden and shown again.

#include "platform/video/clip_player.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::ClipPlayer;
using platform::ClipProperty;
using platform::Ease;

std::shared_ptr<platform::AnimationClip> HandClip() {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "swipe";
    clip->Key("Hand", ClipProperty::AnchorX, 0.0f, -300.0f)
        .Key("Hand", ClipProperty::AnchorX, 1.0f, 300.0f)
        .Key("Hand", ClipProperty::AnchorX, 2.0f, 300.0f)
        .Key("Hand/Finger", ClipProperty::Scale, 1.0f, 1.0f)
        .Key("Hand/Finger", ClipProperty::Scale, 1.5f, 0.5f, Ease::OutQuad)
        .Key("Hint", ClipProperty::Alpha, 0.0f, 0.0f)
        .Key("Hint", ClipProperty::Alpha, 2.0f, 1.0f)
        .Key("Hint", ClipProperty::Active, 0.0f, 0.0f)
        .Key("Hint", ClipProperty::Active, 1.0f, 1.0f);
    return clip;
}

struct ClipPlayerTest : ::testing::Test {
    testing_support::TestRuntime rt;
    platform::SceneObject& screen = rt.World().CreateObject("Tutorial");
    platform::SceneObject& hand = screen.CreateChild("Hand");
    platform::SceneObject& finger = hand.CreateChild("Finger");
    platform::SceneObject& hint = screen.CreateChild("Hint");
    ClipPlayer* player = nullptr;

    void Make(bool looping) {
        hint.AddComponent<platform::CanvasGroup>();
        player = &screen.AddComponent<ClipPlayer>();
        player->isLooping = looping;
        player->clip = HandClip();
        player->Play();
    }
};

TEST_F(ClipPlayerTest, LengthTimeAndPlayingAsAVideoWouldReportThem) {
    Make(false);
    int ends = 0;
    player->onLoopPointReached.AddListener([&ends] { ++ends; });
    EXPECT_FLOAT_EQ(player->Length(), 2.0f);
    EXPECT_TRUE(player->IsPlaying());
    rt.Advance(0.5);
    EXPECT_NEAR(player->Time(), 0.5f, 0.02f);
    EXPECT_NEAR(player->Time() / player->Length(), 0.25f, 0.01f) << "what a progress bar shows";
    rt.Advance(2.0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 2.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClipPlayerTest, PartsTakeTheClipsValuesAlongTheWay) {
    Make(false);
    player->Pause();
    struct Case {
        float time, handX, fingerScale, hintAlpha;
        bool hintShown;
    };
    const Case cases[] = {
        {0.0f, -300.0f, 1.0f, 0.0f, false},
        {0.5f, 0.0f, 1.0f, 0.25f, false},
        {1.25f, 300.0f, 1.0f - 0.5f * 0.75f, 0.625f, true},  // out-quad at half way: 0.75
        {2.0f, 300.0f, 0.5f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        player->SetTime(c.time);
        EXPECT_NEAR(hand.Transform().anchoredPosition.x, c.handX, 1e-3);
        EXPECT_NEAR(finger.Transform().localScale.x, c.fingerScale, 1e-4);
        EXPECT_NEAR(hint.GetComponent<platform::CanvasGroup>()->alpha, c.hintAlpha, 1e-4);
        EXPECT_EQ(hint.ActiveSelf(), c.hintShown);
    }
}

TEST_F(ClipPlayerTest, ALoopingClipGoesRoundAndSaysSoEachTime) {
    Make(true);
    int ends = 0;
    player->onLoopPointReached.AddListener([&ends] { ++ends; });
    rt.Advance(4.5);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(player->Time(), 0.5f, 0.02f);
    EXPECT_NEAR(hand.Transform().anchoredPosition.x, 0.0f, 15.0f);
}

TEST_F(ClipPlayerTest, PauseHoldsStopRewindsAndAFinishedClipPlaysAgain) {
    Make(false);
    rt.Advance(0.5);
    player->Pause();
    const float held = player->Time();
    rt.Advance(1.0);
    EXPECT_EQ(player->Time(), held);
    player->Play();
    rt.Advance(0.25);
    EXPECT_NEAR(player->Time(), held + 0.25f, 0.02f);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0.0f);
    EXPECT_FLOAT_EQ(hand.Transform().anchoredPosition.x, -300.0f) << "stopped shows the first frame";

    rt.Advance(0.1);
    player->Play();
    rt.Advance(3.0);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0.0f) << "played again from the start";
}

TEST_F(ClipPlayerTest, AHiddenPlayerHoldsItsPlaceAndGoesOnWhenShown) {
    Make(false);
    rt.Advance(0.5);
    screen.SetActive(false);
    const float held = player->Time();
    rt.Advance(1.0);
    EXPECT_EQ(player->Time(), held);
    screen.SetActive(true);
    rt.Advance(0.25);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), held + 0.25f, 0.03f);
}

TEST_F(ClipPlayerTest, APartTheClipNamesButTheTreeLacksIsReportedOnce) {
    platform::log::ScopedLogCapture capture;
    finger.SetName("Thumb");
    Make(false);
    rt.Advance(0.5);
    EXPECT_EQ(capture.Count(platform::log::Level::Warning), 1);
    EXPECT_NEAR(hand.Transform().anchoredPosition.x, 0.0f, 15.0f) << "the other parts still play";
}

}  // namespace
