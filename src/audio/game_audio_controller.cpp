#include "audio/game_audio_controller.hpp"

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "core/convert_utils.hpp"
#include "core/event_bus.hpp"
#include "core/signals_game.hpp"
#include "core/signals_lifelines.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"

namespace sv {

SoundManager& GameAudioController::Sound() { return *ServiceLocator::Current().Get<SoundManager>(); }

void GameAudioController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _questionTimer =
        ConvertUtils::intToBool(platform::Runtime::Current().Prefs().GetInt(StringConstants::SETTINGS_TIMED_GAME, 1));

    showQuestionHandler = SignalHandler::Bind(this, &GameAudioController::OnShowQuestion);
    useFriendHelpLifelineHandler = SignalHandler::Bind(this, &GameAudioController::OnUseFriendHelpLifeline);
    closeLifelineDialogHandler = SignalHandler::Bind(this, &GameAudioController::OnCloseLifelineDialog);
    answerTheQuestionHandler = SignalHandler::Bind(this, &GameAudioController::OnAnswerTheQuestion);
    makeSuspenceHandler = SignalHandler::Bind(this, &GameAudioController::OnMakeSuspense);
    shieldHandler = SignalHandler::Bind(this, &GameAudioController::OnProtectQuestionFromMistake);
    removeShieldHandler = SignalHandler::Bind(this, &GameAudioController::OnRemoveProtectionFromMistake);
    fiftyFiftyLifelineHandler = SignalHandler::Bind(this, &GameAudioController::OnHideTwoWrongAnswers);
    changeQuestionLifelineHandler = SignalHandler::Bind(this, &GameAudioController::OnChangeQuestion);
    takeMoneyAndLeaveHandler = SignalHandler::Bind(this, &GameAudioController::OnTakeMoneyAndLeave);

    for (const auto* handler :
         {&showQuestionHandler, &useFriendHelpLifelineHandler, &closeLifelineDialogHandler, &answerTheQuestionHandler,
          &makeSuspenceHandler, &shieldHandler, &removeShieldHandler, &fiftyFiftyLifelineHandler,
          &changeQuestionLifelineHandler, &takeMoneyAndLeaveHandler}) {
        _eventBus->Subscribe(**handler, 0);
    }
}

void GameAudioController::Dispose() {
    if (_eventBus) {
        for (auto* handler :
             {&showQuestionHandler, &useFriendHelpLifelineHandler, &closeLifelineDialogHandler,
              &answerTheQuestionHandler, &makeSuspenceHandler, &shieldHandler, &removeShieldHandler,
              &fiftyFiftyLifelineHandler, &changeQuestionLifelineHandler, &takeMoneyAndLeaveHandler}) {
            if (*handler) _eventBus->Unsubscribe(**handler);
            handler->reset();
        }
    }
    StopQuestionMusic();
}

void GameAudioController::StopQuestionMusic() {
    if (_questionTimer) {
        Sound().StopOnce(SoundGroups::QUESTION_TIMER);
    } else {
        Sound().StopLooping(SoundGroups::QUESTION_NO_TIMER);
    }
}

void GameAudioController::PauseQuestionMusic() {
    if (_questionTimer) {
        Sound().PauseOnce(SoundGroups::QUESTION_TIMER);
    } else {
        Sound().PauseLooping();  // every loop: the untimed music is the only one in a game
    }
}

void GameAudioController::ContinueQuestionMusic() {
    if (_questionTimer) {
        Sound().ContinueOnce(SoundGroups::QUESTION_TIMER);
    } else {
        Sound().ContinueLooping(SoundGroups::QUESTION_NO_TIMER);
    }
}

void GameAudioController::OnShowQuestion(const ShowQuestionSignal&) {
    // A replacement question starts the music anew.
    if (_questionTimer) {
        Sound().PLayOnce(SoundGroups::QUESTION_TIMER, true);
    } else {
        Sound().PlayLooping(SoundGroups::QUESTION_NO_TIMER);
    }
}

void GameAudioController::OnUseFriendHelpLifeline(const UseFriendHelpLifelineSignal&) {
    PauseQuestionMusic();
    Sound().PLayOnce(SoundGroups::FRIEND_CHAT, true);
}

void GameAudioController::OnCloseLifelineDialog(const CloseLifelineDialogSignal&) {
    ContinueQuestionMusic();
    Sound().StopOnce(SoundGroups::FRIEND_CHAT);
}

void GameAudioController::OnAnswerTheQuestion(const AnswerTheQuestionSignal& signal) {
    // A shielded answer may turn out wrong and let the question go on, so the
    // music only holds; otherwise this question's music is over.
    if (signal.Shielded) {
        PauseQuestionMusic();
    } else {
        StopQuestionMusic();
    }
}

void GameAudioController::OnMakeSuspense(const MakeSuspenseSignal&) {
    Sound().PlayOneShot(SoundGroups::ANSWER_SUSPENSE);
}

void GameAudioController::OnProtectQuestionFromMistake(const ProtectQuestionFromMistakeSignal&) {
    Sound().PlayOneShot(SoundGroups::SHIELD_ON);
}

void GameAudioController::OnRemoveProtectionFromMistake(const RemoveProtectionFromMistakeSignal&) {
    ContinueQuestionMusic();
    Sound().PlayOneShot(SoundGroups::SHIELD_OFF);
}

void GameAudioController::OnHideTwoWrongAnswers(const HideTwoWrongAnswersSignal&) {
    Sound().PlayOneShot(SoundGroups::FIFTY_FIFTY);
}

void GameAudioController::OnChangeQuestion(const ChangeQuestionSignal&) {
    Sound().PlayOneShot(SoundGroups::CHANGE_QUESTION);
}

void GameAudioController::OnTakeMoneyAndLeave(const TakeMoneyAndLeaveSignal&) { StopQuestionMusic(); }

}  // namespace sv
