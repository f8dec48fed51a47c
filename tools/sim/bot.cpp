#include "bot.hpp"

#include <utility>

#include "content/level_data.hpp"
#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/time/clock.hpp"
#include "services/ad_rewards.hpp"
#include "services/ads_controller.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/ask_friend_aside_dialog.hpp"
#include "ui/game/ask_the_audience_aside_dialog.hpp"
#include "ui/game/game_view.hpp"
#include "ui/game/lifeline.hpp"

namespace sim {
namespace {

// The bot notes the start of a game before any service reacts to the level
// (a common game asks its first question inside that very publication), and
// notes an ending before the game controller stops the game on it.
constexpr int kFirst = 100;
// It closes a game after everything else reacted to the stop (prize, wallet).
constexpr int kLast = -100;
// A centred dialog answers presses once it has opened (0.8 s).
constexpr double kDialogOpenSeconds = 0.85;

sv::GameView* View() { return sv::ViewsManager::GetView<sv::GameView>(); }

// Presses a button as a tap would; false when it cannot be pressed now.
bool Press(platform::Button* button) {
    if (!button || !button->Object().ActiveInHierarchy() || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

// The button of the dialog on top with this object name.
platform::Button* DialogButton(const char* name) {
    sv::Dialog* dialog = sv::DialogManager::Topmost();
    platform::SceneObject* object = dialog ? dialog->Object().FindDescendant(name) : nullptr;
    return object ? object->GetComponent<platform::Button>() : nullptr;
}

}  // namespace

const char* EndingName(Ending ending) {
    switch (ending) {
        case Ending::Won: return "won";
        case Ending::Stopped: return "stopped";
        case Ending::Lost: return "lost";
        case Ending::TimedOut: return "timed out";
        case Ending::None: break;
    }
    return "none";
}

Bot::Bot(const SimOptions& options) : _options(options), _rng(options.seed ^ 0x5eed'b07ULL) {
    _gamesWanted = options.games;
}

Bot::~Bot() = default;

void Bot::Attach(sv::EventBus& bus) {
    _bus = &bus;
    bus.Subscribe<sv::SetLevelSignal>(this, &Bot::OnSetLevel, kFirst);
    bus.Subscribe<sv::SelectFireproofSummSignal>(this, &Bot::OnSelectFireproofSumm, 0);
    bus.Subscribe<sv::ShowQuestionSignal>(this, &Bot::OnShowQuestion, 0);
    bus.Subscribe<sv::ProtectQuestionFromMistakeSignal>(this, &Bot::OnProtectQuestion, 0);
    bus.Subscribe<sv::RemoveProtectionFromMistakeSignal>(this, &Bot::OnRemoveProtection, 0);
    bus.Subscribe<sv::AnswerCorrectSignal>(this, &Bot::OnAnswerCorrect, 0);
    bus.Subscribe<sv::SponsorLifelineSignal>(this, &Bot::OnSponsorOffer, 0);
    bus.Subscribe<sv::RewardSponsorHelpSignal>(this, &Bot::OnRewardSponsorHelp, 0);
    bus.Subscribe<sv::RewardedVideoFailedSignal>(this, &Bot::OnRewardedVideoFailed, 0);
    bus.Subscribe<sv::GameQuestionsCompleteSignal>(this, &Bot::OnWon, kFirst);
    bus.Subscribe<sv::TakeMoneyAndLeaveSignal>(this, &Bot::OnTakeMoney, kFirst);
    bus.Subscribe<sv::AnswerIncorrectSignal>(this, &Bot::OnLost, kFirst);
    bus.Subscribe<sv::QuestionTimesUpSignal>(this, &Bot::OnTimedOut, kFirst);
    bus.Subscribe<sv::GamePrizeCalculatedSignal>(this, &Bot::OnPrize, 0);
    bus.Subscribe<sv::GameStopSignal>(this, &Bot::OnGameStop, kLast);
}

void Bot::Detach() {
    if (!_bus) return;
    sv::EventBus& bus = *_bus;
    bus.Unsubscribe<sv::SetLevelSignal>(this, &Bot::OnSetLevel);
    bus.Unsubscribe<sv::SelectFireproofSummSignal>(this, &Bot::OnSelectFireproofSumm);
    bus.Unsubscribe<sv::ShowQuestionSignal>(this, &Bot::OnShowQuestion);
    bus.Unsubscribe<sv::ProtectQuestionFromMistakeSignal>(this, &Bot::OnProtectQuestion);
    bus.Unsubscribe<sv::RemoveProtectionFromMistakeSignal>(this, &Bot::OnRemoveProtection);
    bus.Unsubscribe<sv::AnswerCorrectSignal>(this, &Bot::OnAnswerCorrect);
    bus.Unsubscribe<sv::SponsorLifelineSignal>(this, &Bot::OnSponsorOffer);
    bus.Unsubscribe<sv::RewardSponsorHelpSignal>(this, &Bot::OnRewardSponsorHelp);
    bus.Unsubscribe<sv::RewardedVideoFailedSignal>(this, &Bot::OnRewardedVideoFailed);
    bus.Unsubscribe<sv::GameQuestionsCompleteSignal>(this, &Bot::OnWon);
    bus.Unsubscribe<sv::TakeMoneyAndLeaveSignal>(this, &Bot::OnTakeMoney);
    bus.Unsubscribe<sv::AnswerIncorrectSignal>(this, &Bot::OnLost);
    bus.Unsubscribe<sv::QuestionTimesUpSignal>(this, &Bot::OnTimedOut);
    bus.Unsubscribe<sv::GamePrizeCalculatedSignal>(this, &Bot::OnPrize);
    bus.Unsubscribe<sv::GameStopSignal>(this, &Bot::OnGameStop);
    _bus = nullptr;
}

// --- timing ------------------------------------------------------------------

std::int64_t Bot::Now() const { return platform::Runtime::Current().NowMicros(); }

void Bot::Schedule(Action action, double afterSeconds) {
    _pending = action;
    _dueMicros = Now() + platform::SecondsToMicros(afterSeconds);
}

std::optional<std::int64_t> Bot::NextActionMicros() const {
    if (_pending == Action::None) return std::nullopt;
    return _dueMicros;
}

void Bot::ActIfDue(std::int64_t nowMicros) {
    if (_pending == Action::None || nowMicros < _dueMicros || !_bus) return;
    const Action action = std::exchange(_pending, Action::None);
    switch (action) {
        case Action::ChooseFireproof: {
            const int rung = _options.fireproofRung ? *_options.fireproofRung : _rng.Next(1, _questionsAmount + 1);
            // What the selector reports when the token is dropped on that rung's sum.
            _bus->Invoke(sv::OptionSelectedSignal(std::to_string(rung)));
            break;
        }
        case Action::Decide: Decide(); break;
        case Action::Answer: Answer(); break;
        case Action::CloseChat:
            if (auto* chat = sv::DialogManager::ShowDialog<sv::AskFriendAsideDialog>()) {
                if (!Press(chat->_closeButton.Get())) chat->Close();
            }
            // Closing may have ended the question (its last second ticks at once).
            if (_inGame && _pending == Action::None) Schedule(Action::Answer, _options.thinkSeconds);
            break;
        case Action::SponsorReply: ReplyToSponsor(); break;
        case Action::ConfirmStop:
            if (!Press(DialogButton("YesButton"))) _problem = "the stop dialog has no \"Да\" to press";
            break;
        case Action::PlayAgain: PlayAgain(); break;
        case Action::None: break;
    }
}

bool Bot::Chance(double p) { return _rng.NextFloat() < p; }

std::string Bot::Situation() const {
    // Between games the one that just ended is the one to name: a game the
    // bank cut short ends as if the money were taken, and then the scene leaves.
    if (_pending == Action::PlayAgain) {
        return "the end of game " + std::to_string(_results.size()) + ", about to play again";
    }
    std::string text = "game " + std::to_string(_results.size() + 1) + ", rung " + std::to_string(_rung) + ", ";
    switch (_pending) {
        case Action::None:
            text += _watchingSponsorVideo ? "waiting for the sponsor's video" : "waiting for the game";
            break;
        case Action::ChooseFireproof: text += "about to choose the fireproof rung"; break;
        case Action::Decide: text += "about to play the question"; break;
        case Action::Answer: text += "about to answer"; break;
        case Action::CloseChat: text += "in the friend chat"; break;
        case Action::SponsorReply: text += "about to reply to the sponsor"; break;
        case Action::ConfirmStop: text += "about to confirm the stop"; break;
        case Action::PlayAgain: break;
    }
    return text;
}

// --- the game's side ---------------------------------------------------------

void Bot::OnSetLevel(const sv::SetLevelSignal& signal) {
    _questionsAmount = signal.LevelData ? signal.LevelData->QuestionsAmount() : 0;
    _rung = 0;
    _rungsAnswered = 0;
    _question.reset();
    _shieldOn = false;
    _lifelineTriedOnQuestion = false;
    _lifelinesLeft = _options.lifelines;
    _sponsorOfferIsTimer.reset();
    _watchingSponsorVideo = false;
    _ending = Ending::None;
    _prize.reset();
    _gameStartedMicros = Now();
    _inGame = true;
    Cancel();
    if (signal.SelectFireproofSumm && _options.fireproofRung && *_options.fireproofRung > _questionsAmount) {
        _problem = "--fireproof " + std::to_string(*_options.fireproofRung) + ": the level has only " +
                   std::to_string(_questionsAmount) + " rungs";
    }
}

void Bot::OnSelectFireproofSumm(const sv::SelectFireproofSummSignal&) {
    Schedule(Action::ChooseFireproof, _options.thinkSeconds);
}

void Bot::OnShowQuestion(const sv::ShowQuestionSignal& signal) {
    _rung = signal.qiestionNumber;
    _question = signal.question;
    _shieldOn = _question && _question->IsProtectedFromMistake();
    _lifelineTriedOnQuestion = false;
    _sponsorOfferIsTimer.reset();
    _watchingSponsorVideo = false;
    Schedule(Action::Decide, _options.thinkSeconds);
}

void Bot::OnProtectQuestion(const sv::ProtectQuestionFromMistakeSignal&) { _shieldOn = true; }

void Bot::OnRemoveProtection(const sv::RemoveProtectionFromMistakeSignal&) {
    // The shield took the mistake; the same question is still open.
    _shieldOn = false;
    ++_tally.shieldedMistakes;
    Schedule(Action::Answer, _options.thinkSeconds);
}

void Bot::OnAnswerCorrect(const sv::AnswerCorrectSignal&) { _rungsAnswered = _rung; }

void Bot::OnSponsorOffer(const sv::SponsorLifelineSignal& signal) {
    ++_tally.sponsorOffers;
    _sponsorOfferIsTimer = signal.IsTimer;
    Schedule(Action::SponsorReply, std::max(_options.thinkSeconds, kDialogOpenSeconds));
}

void Bot::OnRewardSponsorHelp(const sv::RewardSponsorHelpSignal&) {
    if (!_watchingSponsorVideo) return;
    // The game screen thanks the sponsor and asks for a new question.
    _watchingSponsorVideo = false;
    _sponsorOfferIsTimer.reset();
    ++_tally.sponsorSaves;
}

void Bot::OnRewardedVideoFailed(const sv::RewardedVideoFailedSignal& signal) {
    if (signal.Reward != sv::AdRewards::SponsorHelp || !_watchingSponsorVideo) return;
    // The game host ends the game as if the offer had been declined.
    _watchingSponsorVideo = false;
    ++_tally.sponsorVideoFailures;
}

void Bot::OnWon(const sv::GameQuestionsCompleteSignal&) {
    if (_ending == Ending::None) _ending = Ending::Won;
}
void Bot::OnTakeMoney(const sv::TakeMoneyAndLeaveSignal&) {
    if (_ending == Ending::None) _ending = Ending::Stopped;
}
void Bot::OnLost(const sv::AnswerIncorrectSignal&) {
    if (_ending == Ending::None) _ending = Ending::Lost;
}
void Bot::OnTimedOut(const sv::QuestionTimesUpSignal&) {
    if (_ending == Ending::None) _ending = Ending::TimedOut;
}

void Bot::OnPrize(const sv::GamePrizeCalculatedSignal& signal) {
    if (_prize) {
        _problem = "game " + std::to_string(_results.size() + 1) + " was paid twice";
        return;
    }
    _prize = signal.prize;
}

void Bot::OnGameStop(const sv::GameStopSignal&) {
    Cancel();
    _inGame = false;
    if (_ending == Ending::None || !_prize) {
        _problem = "game " + std::to_string(_results.size() + 1) +
                   (_ending == Ending::None ? " stopped without one of the four endings" : " stopped without a prize");
        return;
    }
    GameResult result;
    result.ending = _ending;
    result.prize = *_prize;
    result.rungsAnswered = _rungsAnswered;
    result.gameMicros = Now() - _gameStartedMicros;
    _results.push_back(result);
    _question.reset();
    _ending = Ending::None;
    _prize.reset();
    // The game-over screen's "play again".
    if (static_cast<int>(_results.size()) < _gamesWanted) Schedule(Action::PlayAgain, 0.0);
}

// --- the player's side -------------------------------------------------------

void Bot::Decide() {
    if (!_inGame) return;
    if (_options.stopAfter > 0 && _rungsAnswered >= _options.stopAfter) {
        sv::GameView* view = View();
        if (!view || !Press(view->_exitGameWithMoneyButton.Get())) {
            _problem = "the stop button cannot be pressed on rung " + std::to_string(_rung);
            return;
        }
        Schedule(Action::ConfirmStop, kDialogOpenSeconds);
        return;
    }
    if (_options.timed && Chance(_options.timeoutRate)) return;  // lets the clock run out
    if (!_lifelineTriedOnQuestion && !_lifelinesLeft.empty() && Chance(_options.lifelineRate)) {
        _lifelineTriedOnQuestion = true;
        const auto pick = static_cast<std::size_t>(_rng.Next(static_cast<int>(_lifelinesLeft.size())));
        const std::string type = _lifelinesLeft[pick];
        _lifelinesLeft.erase(_lifelinesLeft.begin() + static_cast<std::ptrdiff_t>(pick));
        UseLifeline(type);
        return;
    }
    Answer();
}

void Bot::UseLifeline(const std::string& type) {
    ++_tally.lifelinesUsed[type];
    sv::GameView* view = View();
    platform::Button* button = nullptr;
    if (view) {
        for (const auto& ref : view->_lifelines) {
            sv::Lifeline* lifeline = ref.Get();
            if (lifeline && lifeline->TypeName() == type) button = lifeline->_button.Get();
        }
    }
    if (!Press(button)) {
        _problem = "the " + type + " button cannot be pressed on rung " + std::to_string(_rung);
        return;
    }
    if (type == "FriendHelpLifeline") {
        Schedule(Action::CloseChat, _options.chatSeconds);
        return;
    }
    // A changed question comes inside the press and sets what follows.
    if (type == "ChangeQuestionLifeline") return;
    Schedule(Action::Answer, _options.thinkSeconds);
}

void Bot::Answer() {
    if (!_inGame) return;
    if (!_question) {
        _problem = "game " + std::to_string(_results.size() + 1) + ": there is no question to answer on rung " +
                   std::to_string(_rung);
        return;
    }
    const sv::Question& q = *_question;
    int answer = q.GetRightAnswerID();
    if (!Chance(_options.accuracy)) {
        std::vector<int> wrong;
        for (int i = 0; i < 4; ++i) {
            if (!q.IsRightAnswer(i) && !q.IsAnswerHidden(i)) wrong.push_back(i);
        }
        if (wrong.empty()) {
            _problem = "game " + std::to_string(_results.size() + 1) + ": the question on rung " +
                       std::to_string(_rung) + " shows no wrong answer";
            return;
        }
        answer = wrong[static_cast<std::size_t>(_rng.Next(static_cast<int>(wrong.size())))];
    }
    ++_tally.answers;
    if (q.IsRightAnswer(answer)) ++_tally.rightAnswers;
    // The vote is read; the player closes it before answering.
    if (auto* audience = sv::DialogManager::ShowDialog<sv::AskTheAudienceAsideDialog>()) audience->Close();
    sv::GameView* view = View();
    sv::AnswerWidget* widget = view && answer < static_cast<int>(view->_answerWidgets.size())
                                   ? view->_answerWidgets[static_cast<std::size_t>(answer)].Get()
                                   : nullptr;
    if (!widget || !Press(widget->Object().GetComponent<platform::Button>())) {
        _problem = "game " + std::to_string(_results.size() + 1) + ": answer " + std::to_string(answer) +
                   " cannot be pressed on rung " + std::to_string(_rung);
    }
}

void Bot::ReplyToSponsor() {
    if (!_sponsorOfferIsTimer) return;
    const bool accept = _options.sponsor == SponsorPolicy::Accept;
    if (!accept) _sponsorOfferIsTimer.reset();
    _watchingSponsorVideo = accept;
    if (!Press(DialogButton(accept ? "YesButton" : "NoButton"))) {
        _problem = "the sponsor's offer has no button to press on rung " + std::to_string(_rung);
    }
}

void Bot::PlayAgain() {
    // What the game-over screen's "play again" does: back to the game view,
    // then the level once more.
    if (sv::View* gameView = sv::ViewsManager::FindByName("GameView")) sv::ViewsManager::Show(*gameView, true);
    _bus->Invoke(sv::GameTryAgainSignal());
}

}  // namespace sim
