#include "gameplay/game_host.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "content/friend.hpp"
#include "content/level_data.hpp"
#include "content/loader.hpp"
#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/rv_logger.hpp"
#include "core/signals.hpp"
#include "core/string_constants.hpp"
#include "gameplay/lifeline_effects.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "services/ad_rewards.hpp"
#include "services/ads_controller.hpp"

namespace sv {

void GameHost::Init() {
    auto& registry = ServiceLocator::Current();
    _eventBus = registry.Get<EventBus>();
    _questionsDataLoader = registry.Get<IQuestionsDataLoader>();
    _subscriptions.Subscribe<SetLevelSignal>(*_eventBus, this, &GameHost::OnLevelSet, 0);
    _subscriptions.Subscribe<GameStartedSignal>(*_eventBus, this, &GameHost::StartGame, 1);
    _subscriptions.Subscribe<AnswerTheQuestionNextSignal>(*_eventBus, this, &GameHost::CheckTheAnswerNext, 0);
    _subscriptions.Subscribe<CheckAnswerTheQuestionSignal>(*_eventBus, this, &GameHost::Check2TheAnswer, 0);
    _subscriptions.Subscribe<GameTimerFinishedSignal>(*_eventBus, this, &GameHost::OnGameTimerFinished, 0);
    _subscriptions.Subscribe<ChangeQuestionSignal>(*_eventBus, this, &GameHost::OnChangeQuestion, 0);
    _subscriptions.Subscribe<UseFiftyFiftyLifelineSignal>(*_eventBus, this, &GameHost::OnUseFiftyFiftyLifeline, 0);
    _subscriptions.Subscribe<UseCanMakeMistakeSignal>(*_eventBus, this, &GameHost::OnCanMakeMistake, 0);
    _subscriptions.Subscribe<UseAskTheAudienceLifelineSignal>(*_eventBus, this, &GameHost::OnAudienceHelp, 0);
    _subscriptions.Subscribe<UseFriendHelpLifelineSignal>(*_eventBus, this, &GameHost::OnUseFriendHelp, 0);
    _subscriptions.Subscribe<AnswerTheQuestionSignal>(*_eventBus, this, &GameHost::OnAnswerTheQuestion, 0);
    _subscriptions.Subscribe<RewardedVideoFailedSignal>(*_eventBus, this, &GameHost::OnRewardedVideoFailed, 0);
    _subscriptions.Subscribe<GameStopSignal>(*_eventBus, this, &GameHost::OnGameStop, 0);
    currentQuestionNumber = 1;
}

void GameHost::OnDestroy() {
    if (!_eventBus) return;
    _subscriptions.Clear();
    _eventBus = nullptr;
}

int GameHost::RandomRangeExcept(int minInclusive, int maxExclusive, const std::vector<int>* except) const {
    const LifelineEffects::Pick pick = LifelineEffects::RandomRangeExcept(minInclusive, maxExclusive, except);
    if (!pick.found) RvLogger::LogError(Name(), "Allowed numbers array is empty! Returning 0");
    return pick.value;
}

void GameHost::OnLevelSet(const SetLevelSignal& signal) {
    _levelData = signal.LevelData;
    _questionsAmount = _levelData ? _levelData->QuestionsAmount() : 0;
    _questionNumbers = _levelData ? _levelData->QuestionNumbers() : std::vector<int>{};
}

void GameHost::StartGame(const GameStartedSignal&) {
    _sponsorHelp = true;
    _usedLifelinesCounter = 0;
    currentQuestionNumber = 1;
    _sponsorOfferIsTimer.reset();
    _revealsDue.clear();
    _verdictsDue.clear();
    _timeUpHeld = false;
    _gameRunning = true;
    // The trial game is used up only once a question has been asked.
    if (AskQuestion()) ChargeTrialGame();
}

void GameHost::ChargeTrialGame() {
    // Every game started on a collection that is not bought uses up one
    // trial game, with no lower bound and whatever the price.
    auto& prefs = platform::Runtime::Current().Prefs();
    const std::string id = std::to_string(prefs.GetInt(StringConstants::FOCUSED_GAME_COLLECTION, 0));
    const std::string purchased = std::string(StringConstants::GAME_COLLECTION_PURCHASED) + id;
    if (prefs.GetInt(purchased, 0) == 1) return;
    const std::string trying = std::string(StringConstants::GAME_COLLECTION_TRYING_ATTEMPTS) + id;
    prefs.SetInt(trying, prefs.GetInt(trying, 0) - 1);
}

void GameHost::OnGameStop(const GameStopSignal&) {
    _gameRunning = false;
    _sponsorOfferIsTimer.reset();
    _revealsDue.clear();
    _verdictsDue.clear();
    _timeUpHeld = false;
}

bool GameHost::AskQuestion() {
    std::shared_ptr<Question> question = _questionsDataLoader->GetQuestion(currentQuestionNumber);
    if (!question) {
        LeaveOnBankFailure();
        return false;
    }
    currentQuestion = std::move(question);
    _eventBus->Invoke(ShowQuestionSignal(currentQuestionNumber, currentQuestion));
    return true;
}

void GameHost::LeaveOnBankFailure() {
    // The bank has nothing to serve for this rung (its text names the file):
    // the game cannot go on and the player goes back to the menu.
    const std::string problem = "GameHost: no question for rung " + std::to_string(currentQuestionNumber) + ": " +
                                _questionsDataLoader->LoadErrorText();
    const int lastAnswered = currentQuestionNumber - 1;
    if (_gameRunning && lastAnswered > 0) {
        // What was won so far is kept: the game ends as if the player had
        // taken the money, through the usual stop that pays the wallet.
        platform::log::Error(problem + "; the game ends as if the money were taken (the sum of rung " +
                             std::to_string(lastAnswered) + " is paid); back to the menu");
        _eventBus->Invoke(TakeMoneyAndLeaveSignal());
    } else {
        platform::log::Error(problem + "; back to the menu");
    }
    _gameRunning = false;
    platform::Runtime::Current().Scenes().LoadScene(StringConstants::MENU_SCENE_NAME);
}

void GameHost::OnAnswerTheQuestion(const AnswerTheQuestionSignal& signal) {
    if (!_gameRunning) return;
    _revealsDue.push_back({signal.answerID, signal.Shielded});
    _verdictsDue.push_back({signal.answerID, signal.Shielded});
}

bool GameHost::TakePressed(std::vector<PressedAnswer>& due, int answerID, bool shielded) {
    const auto it = std::find_if(due.begin(), due.end(), [&](const PressedAnswer& pressed) {
        return pressed.answerID == answerID && pressed.shielded == shielded;
    });
    if (it == due.end()) return false;
    due.erase(it);
    return true;
}

void GameHost::Check2TheAnswer(const CheckAnswerTheQuestionSignal& signal) {
    if (!TakePressed(_revealsDue, signal.answerID, signal.Shielded)) return;
    if (!currentQuestion || !_gameRunning) return;
    const bool right = currentQuestion->IsRightAnswer(signal.answerID);
    if (!signal.Shielded) {
        if (right) {
            PlayClip(SoundGroups::ANSWER_RIGHT);
        } else {
            PlayClip(SoundGroups::ANSWER_WRONG);
            _eventBus->Invoke(ShowWrongAnswerSignal(signal.answerID));
        }
        _eventBus->Invoke(ShowRightAnswerSignal(currentQuestion->GetRightAnswerID()));
        return;
    }
    // Under the shield a right answer shows nothing yet.
    if (!right) {
        PlayClip(SoundGroups::ANSWER_SHIELDED_WRONG);
        _eventBus->Invoke(ShowWrongAnswerSignal(signal.answerID));
    }
}

void GameHost::CheckTheAnswerNext(const AnswerTheQuestionNextSignal& signal) {
    if (!TakePressed(_verdictsDue, signal.answerID, signal.Shielded)) return;
    const bool timeUpHeld = std::exchange(_timeUpHeld, false);
    if (!currentQuestion || !_gameRunning) return;
    if (currentQuestion->IsRightAnswer(signal.answerID)) {
        _eventBus->Invoke(AnswerCorrectSignal());
        if (currentQuestionNumber != _questionsAmount) {
            ++currentQuestionNumber;
            AskQuestion();
            return;
        }
        const std::string hardness =
            platform::Runtime::Current().Prefs().GetString(StringConstants::SELECTED_GAME_HARDNESS, "");
        _eventBus->Invoke(
            WinGameSignal(hardness, _levelData, _usedLifelinesCounter, _levelData && _levelData->QuestionsTimer()));
        _eventBus->Invoke(GameQuestionsCompleteSignal());
        return;
    }
    _eventBus->Invoke(AnyIncorrectAnswerSignal(currentQuestionNumber));
    if (currentQuestion->IsProtectedFromMistake()) {
        currentQuestion->removeProtectionFromMistake();
        _eventBus->Invoke(RemoveProtectionFromMistakeSignal(currentQuestion->GetExcludedAnswers()));
        // The question stays open, unless its time ran out during the reveal.
        if (timeUpHeld) OnGameTimerFinished(GameTimerFinishedSignal());
        return;
    }
    if (SponsorCanHelp()) {
        OfferSponsor(false);
        return;
    }
    _eventBus->Invoke(LoseGameSignal(currentQuestionNumber));
    _eventBus->Invoke(AnswerIncorrectSignal());
}

void GameHost::OnGameTimerFinished(const GameTimerFinishedSignal&) {
    if (!_gameRunning) return;
    if (!_verdictsDue.empty()) {
        // The player answered in time; the verdict decides.
        _timeUpHeld = true;
        return;
    }
    if (SponsorCanHelp()) {
        OfferSponsor(true);
        return;
    }
    LoseOnTimeOut();
}

void GameHost::LoseOnTimeOut() {
    _eventBus->Invoke(LoseGameSignal(currentQuestionNumber));
    _eventBus->Invoke(QuestionTimesUpSignal());
}

bool GameHost::SponsorCanHelp() const {
    return currentQuestionNumber >= SPONSOR_FIRST_RUNG && currentQuestionNumber <= SPONSOR_LAST_RUNG &&
           _sponsorHelp && RewardedVideoLoaded();
}

void GameHost::OfferSponsor(bool isTimer) {
    _sponsorHelp = false;
    _sponsorOfferIsTimer = isTimer;
    _eventBus->Invoke(SponsorLifelineSignal(isTimer));
}

void GameHost::OnRewardedVideoFailed(const RewardedVideoFailedSignal& signal) {
    if (signal.Reward != AdRewards::SponsorHelp || !_sponsorOfferIsTimer || !_gameRunning) return;
    const bool isTimer = *_sponsorOfferIsTimer;
    _sponsorOfferIsTimer.reset();
    // The same ending as a declined offer: no LoseGameSignal.
    if (isTimer) {
        _eventBus->Invoke(QuestionTimesUpSignal());
    } else {
        _eventBus->Invoke(AnswerIncorrectSignal());
    }
}

void GameHost::OnUseFiftyFiftyLifeline(const UseFiftyFiftyLifelineSignal&) {
    if (!currentQuestion) return;
    const auto [a1, a2] = LifelineEffects::TwoWrongAnswers(*currentQuestion);
    currentQuestion->MarkAnswersAsHidden(a1, a2);
    ++_usedLifelinesCounter;
    _eventBus->Invoke(HideTwoWrongAnswersSignal(a1, a2));
}

void GameHost::OnAudienceHelp(const UseAskTheAudienceLifelineSignal&) {
    if (!currentQuestion) return;
    std::vector<int> percents = LifelineEffects::AudiencePercents(*currentQuestion);
    ++_usedLifelinesCounter;
    _eventBus->Invoke(ShowAudienceDecisionSignal(std::move(percents)));
}

void GameHost::OnUseFriendHelp(const UseFriendHelpLifelineSignal&) {
    if (!currentQuestion) return;
    const Friend buddy = ServiceLocator::Current().Get<IFriendsDataLoader>()->GetFriend();
    std::vector<Messages> chat = LifelineEffects::FriendChat(buddy, *currentQuestion);
    ++_usedLifelinesCounter;
    _eventBus->Invoke(ShowChatWithFriendSignal(buddy.Name(), buddy.Photo(), std::move(chat)));
}

void GameHost::OnChangeQuestion(const ChangeQuestionSignal&) {
    // Also how the sponsor saves a lost game: the offer is then settled.
    _sponsorOfferIsTimer.reset();
    ++_usedLifelinesCounter;
    AskQuestion();
}

void GameHost::OnCanMakeMistake(const UseCanMakeMistakeSignal&) {
    if (!currentQuestion) return;
    currentQuestion->protectFromMistake();
    ++_usedLifelinesCounter;
    _eventBus->Invoke(ProtectQuestionFromMistakeSignal(currentQuestion->GetExcludedAnswers()));
}

void GameHost::PlayClip(std::string_view clipGroup) const {
    // Guarded: silent while the sound switch is off.
    ServiceLocator::Current().Get<SoundManager>()->PlayOneShot(clipGroup);
}

bool GameHost::RewardedVideoLoaded() const {
    return ServiceLocator::Current().Get<AdsController>()->isRewardedVideoAdLoaded();
}

}  // namespace sv
