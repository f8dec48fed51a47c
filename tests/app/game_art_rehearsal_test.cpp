// The game's first frame rehearsed on the menu names exactly the sprites, at
// exactly the raster sizes, that the real game scene's first frame draws: so
// the art made ahead is the art then drawn, nothing more (but the icons of
// lifelines not chosen) and nothing missing. The game-over view's rehearsal names only what its first
// showing draws. Both orientations, two choices of lifelines.

#include "app/game_art_rehearsal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>

#include "app/scenes.hpp"
#include "core/string_constants.hpp"
#include "platform/render/frame_signature.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/game_over_view.hpp"

namespace sv::app {
namespace {

using sc = StringConstants;
using Art = std::set<std::tuple<std::string, int, int>>;

Art AsSet(const std::vector<platform::SpriteRequest>& requests) {
    Art out;
    for (const auto& r : requests) out.emplace(r.sprite.Name(), r.width, r.height);
    return out;
}

struct Case {
    bool landscape;
    std::array<const char*, 3> lifelines;
};

// A game of the case's orientation and lifelines set up in the settings, its
// scenes registered, and an off-screen renderer of the screen's size.
class GameArtRehearsal : public ::testing::TestWithParam<Case> {
protected:
    static testing_support::TestRuntimeOptions Screen() {
        testing_support::TestRuntimeOptions screen;
        screen.width = GetParam().landscape ? 1920 : 1080;
        screen.height = GetParam().landscape ? 1080 : 1920;
        return screen;
    }
    void SetUp() override {
        const Case& c = GetParam();
        auto& prefs = rt.Prefs();
        prefs.SetString(sc::SELECTED_GAME_COLLECTION, "vantor");
        prefs.SetInt(sc::FOCUSED_GAME_COLLECTION, 0);
        prefs.SetString(sc::SELECTED_GAME_HARDNESS, "CommonGame");
        prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, c.landscape ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            prefs.SetString(std::string(sc::SELECTED_LIFELINE) + std::to_string(i), c.lifelines[i]);
        RegisterScenes(rt.Runtime());
    }

    testing_support::TestRuntime rt{Screen()};
    testing_support::ScopedFakeAdsSdk ads;
    platform::HeadlessRenderer renderer{Screen().width, Screen().height, rt.Runtime().DataDir()};
};

TEST_P(GameArtRehearsal, NamesWhatTheGamesFirstFrameDraws) {
    const Case& c = GetParam();
    // On the menu, as the warmer does it.
    ASSERT_TRUE(rt.Runtime().LoadSceneNow(sc::MENU_SCENE_NAME));
    const RehearsedArt chosen = RehearseGameFirstFrame(renderer, {c.lifelines[0], c.lifelines[1], c.lifelines[2]});
    const RehearsedArt any = RehearseGameFirstFrameForAnyLifelines(renderer);

    ASSERT_TRUE(rt.Runtime().LoadSceneNow(sc::GAME_SCENE_NAME));
    rt.World().RunStarts();
    platform::FrameSignature frame(renderer);
    platform::UiSystem ui(rt.Runtime(), &frame, platform::UiSystem::Options{.drawEveryFrame = false});
    ui.Draw();
    const Art drawn = AsSet(frame.SpritesDrawn());
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(AsSet(chosen), drawn);
    // Any choice: all that, and only lifeline icons besides.
    const Art anyDrawn = AsSet(any);
    for (const auto& sprite : drawn) EXPECT_TRUE(anyDrawn.count(sprite)) << std::get<0>(sprite);
    for (const auto& [name, w, h] : anyDrawn) {
        if (!drawn.count({name, w, h})) {
            EXPECT_EQ(name.rfind("game/lifeline_", 0), 0u) << name;
        }
    }
}

// What the game-over view's rehearsal names is all drawn by its first
// showing (which draws a little more in some endings: the loader before an ad).
TEST_P(GameArtRehearsal, NamesOnlyWhatTheGameOverViewsFirstShowingDraws) {
    ASSERT_TRUE(rt.Runtime().LoadSceneNow(sc::GAME_SCENE_NAME));
    rt.RunFrames(1);
    const RehearsedArt art = RehearseGameOverView(renderer);
    ASSERT_TRUE(std::any_of(art.begin(), art.end(),
                            [](const platform::SpriteRequest& r) { return r.sprite.Name() == "game/gameover_panel"; }));

    ViewsManager::Show<GameOverView>(true);
    rt.RunFrames(1);
    platform::FrameSignature frame(renderer);
    platform::UiSystem ui(rt.Runtime(), &frame, platform::UiSystem::Options{.drawEveryFrame = false});
    ui.Draw();
    const Art drawn = AsSet(frame.SpritesDrawn());
    for (const auto& sprite : AsSet(art)) EXPECT_TRUE(drawn.count(sprite)) << std::get<0>(sprite);
}

INSTANTIATE_TEST_SUITE_P(
    BothOrientations, GameArtRehearsal,
    ::testing::Values(Case{false, {"FiftyFiftyLifeline", "AudienceHelpLifeline", "FriendHelpLifeline"}},
                      Case{true, {"FiftyFiftyLifeline", "AudienceHelpLifeline", "FriendHelpLifeline"}},
                      Case{false, {"CanMakeMistakeLifeline", "ChangeQuestionLifeline", "FriendHelpLifeline"}},
                      Case{true, {"CanMakeMistakeLifeline", "ChangeQuestionLifeline", "FriendHelpLifeline"}}));

}  // namespace
}  // namespace sv::app
