#include "ui/game/game_over_stage.hpp"

#include <stdexcept>

#include "app/scenes.hpp"
#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/string_constants.hpp"
#include "gameplay/game_host.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/game_over_view.hpp"

namespace game_ui_test {

using sc = sv::StringConstants;
using platform::ads::AdType;

namespace {

testing_support::TestRuntimeOptions Screen(bool landscape) {
    testing_support::TestRuntimeOptions options;
    if (landscape) {
        options.width = 1920;
        options.height = 1080;
    }
    return options;
}

}  // namespace

GameOverStage::GameOverStage(StageOptions options) : _rt(Screen(options.landscape)) {
    auto& prefs = _rt.Prefs();
    prefs.SetString(sc::SELECTED_GAME_COLLECTION, options.collection == 0 ? "vantor" : "history");
    prefs.SetInt(sc::FOCUSED_GAME_COLLECTION, options.collection);
    const std::string id = std::to_string(options.collection);
    if (options.purchased) prefs.SetInt(std::string(sc::GAME_COLLECTION_PURCHASED) + id, 1);
    if (options.trials) prefs.SetInt(std::string(sc::GAME_COLLECTION_TRYING_ATTEMPTS) + id, *options.trials);
    prefs.SetString(sc::SELECTED_GAME_HARDNESS, "CommonGame");
    prefs.SetInt(sc::SETTINGS_TIMED_GAME, 0);
    prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, options.landscape ? 1 : 0);
    prefs.SetInt(sc::MONEY, options.money);
    // The menu stores three lifelines before it opens the game.
    const char* lifelines[] = {"FiftyFiftyLifeline", "AudienceHelpLifeline", "FriendHelpLifeline"};
    for (int i = 0; i < 3; ++i) prefs.SetString(std::string(sc::SELECTED_LIFELINE) + std::to_string(i), lifelines[i]);

    sv::app::RegisterScenes(_rt.Runtime());
    if (!_rt.Runtime().LoadSceneNow(sc::GAME_SCENE_NAME)) throw std::runtime_error("GameScene did not load");
    if (!sv::ViewsManager::Instance()) throw std::runtime_error("GameScene has no views manager");
    gameView = sv::ViewsManager::FindByName("GameView");
    if (!gameView) throw std::runtime_error("GameScene has no game view");
    tryAgain = std::make_unique<gameplay_test::Recorder<sv::GameTryAgainSignal>>(Bus());
    _rt.RunFrames(1);
}

GameOverStage::~GameOverStage() { tryAgain.reset(); }

sv::EventBus& GameOverStage::Bus() const { return *sv::ServiceLocator::Current().Get<sv::EventBus>(); }

sv::GameOverView& GameOverStage::View() const {
    sv::GameOverView* view = sv::ViewsManager::GetView<sv::GameOverView>();
    if (!view) throw std::runtime_error("the scene has no game-over view");
    return *view;
}

void GameOverStage::LoadInterstitial() {
    Ads().SetInitialised(AdType::Interstitial, true);
    Ads().SetLoadedQuietly(AdType::Interstitial, true);
}

void GameOverStage::LoadRewardedVideo() {
    Ads().SetInitialised(AdType::RewardedVideo, true);
    Ads().SetLoaded(AdType::RewardedVideo);
}

void GameOverStage::Climb(int rungs) {
    auto* host = sv::ServiceLocator::Current().Get<sv::GameHost>();
    for (int i = 0; i < rungs; ++i) {
        if (!host->CurrentQuestion()) throw std::runtime_error("no question on screen");
        Bus().Invoke(sv::AnswerTheQuestionSignal(host->CurrentQuestion()->GetRightAnswerID(), false));
        _rt.Advance(4.45);
    }
}

void GameOverStage::TakeTheMoney() {
    Bus().Invoke(sv::TakeMoneyAndLeaveSignal());
    _rt.RunFrames(1);
}

platform::SceneObject& GameOverStage::Find(const std::string& name) {
    if (platform::SceneObject* found = View().Object().FindDescendant(name)) return *found;
    for (const auto& root : _rt.Runtime().GetWorld().SceneRoot().Children()) {
        if (!root->ActiveInHierarchy()) continue;
        if (platform::SceneObject* found = root->FindDescendant(name)) return *found;
    }
    throw std::runtime_error("no object named " + name);
}

bool GameOverStage::Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }

std::string GameOverStage::TextOf(const std::string& name) {
    auto* text = Find(name).GetComponent<platform::Text>();
    if (!text) throw std::runtime_error(name + " has no text");
    return text->text;
}

void GameOverStage::Press(const std::string& name) {
    auto* button = Find(name).GetComponent<platform::Button>();
    if (!button) throw std::runtime_error(name + " is not a button");
    button->Press();
}

}  // namespace game_ui_test
