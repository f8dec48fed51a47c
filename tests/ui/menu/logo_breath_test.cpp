// The start screen's logo breathes while the screen shows: its holder swells
// a little and back, slowly, with a rest between breaths, and rests when the screen hides; the logo's own
// press feedback goes on inside it, unchanged.

#include "ui/menu/logo_breath.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "settings_stage.hpp"
#include "ui/menu/logo_press_feedback.hpp"

namespace {

using settings_test::MenuStage;

TEST(LogoBreath, TheHolderBreathesWhileTheScreenShowsThePressStillSinksTheLogoAndHidingRestsIt) {
    MenuStage stage;
    sv::View& start = *sv::ViewsManager::FindByName("StartScreenView");
    platform::SceneObject& holder = *start.Object().FindDescendant("LogoHolder");
    platform::SceneObject& logo = *start.Object().FindDescendant("Logo");
    const auto scale = [](platform::SceneObject& o) { return o.Transform().localScale.x; };

    // One whole breath and its rest: up to the swell and back, never beyond it.
    float largest = 1.0f;
    float smallest = 2.0f;
    for (int i = 0; i < 60; ++i) {
        stage.Advance((2 * sv::LogoBreath::kHalfBreath + sv::LogoBreath::kRest) / 60);
        largest = std::max(largest, scale(holder));
        smallest = std::min(smallest, scale(holder));
    }
    EXPECT_NEAR(largest, sv::LogoBreath::kSwell, 0.002f);
    EXPECT_GE(smallest, 1.0f - 1e-4f);
    EXPECT_LT(smallest, 1.01f);

    // Held through the next breath's start, the logo sinks to its pressed
    // scale while the holder goes on breathing.
    const float before = scale(holder);
    stage.ui.Input().Push(platform::InputEvent::PointerDown(stage.At("name=Logo")));
    stage.Advance(1.0);
    EXPECT_FLOAT_EQ(scale(logo), sv::LogoPressFeedback::kPressedScale);
    EXPECT_NE(scale(holder), before);
    stage.ui.Input().Push(platform::InputEvent::PointerMove({5, 5}));
    stage.ui.Input().Push(platform::InputEvent::PointerUp({5, 5}));
    stage.Advance(0.3);
    EXPECT_FLOAT_EQ(scale(logo), sv::LogoPressFeedback::kRestScale);

    // Hidden, it rests at 1 and stays there.
    start.Hide();
    stage.Advance(1.0);
    EXPECT_FLOAT_EQ(scale(holder), 1.0f);
}

}  // namespace
