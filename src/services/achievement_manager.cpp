#include "services/achievement_manager.hpp"

#include <string>

#include "core/event_bus.hpp"
#include "core/signals_game.hpp"
#include "platform/gameservices/game_services.hpp"
#include "services/game_services_ids.hpp"
#include "services/game_services_manager.hpp"

namespace sv {
namespace {

// The two difficulty names, as the menu stores them.
constexpr std::string_view kCommonGame = "CommonGame";
constexpr std::string_view kRiskyGame = "RiskyGame";

// The last rung of the ladder, and the two standard fireproof rungs.
constexpr int kLastQuestion = 15;
constexpr int kFirstMilestone = 5;
constexpr int kSecondMilestone = 10;

}  // namespace

void AchievementManager::Init() {
    _gameServices = ServiceLocator::Current().Get<GameServicesManager>();
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<GameStopSignal>(*_eventBus, this, &AchievementManager::AchievementPlayedGames, 0);
    _subscriptions.Subscribe<AnswerCorrectSignal>(*_eventBus, this, &AchievementManager::AchievementAnswerCorrect, 0);
    _subscriptions.Subscribe<AnyIncorrectAnswerSignal>(*_eventBus, this, &AchievementManager::AchievementAnswerWrong, 0);
    _subscriptions.Subscribe<QuestionTimesUpSignal>(*_eventBus, this, &AchievementManager::AchievementQuestionTimesUp, 0);
    _subscriptions.Subscribe<LoseGameSignal>(*_eventBus, this, &AchievementManager::AchievementLose, 0);
    _subscriptions.Subscribe<ReachMilestoneSignal>(*_eventBus, this, &AchievementManager::AchievementReachMilestones, 0);
    _subscriptions.Subscribe<WinGameSignal>(*_eventBus, this, &AchievementManager::AchievementWin, 0);
    _subscriptions.Subscribe<SponsorLifelineRewardedSignal>(*_eventBus, this, &AchievementManager::AchievementSponsorHelp, 0);
    _subscriptions.Subscribe<GamePrizeCalculatedSignal>(*_eventBus, this, &AchievementManager::LeaderboardsSorvelVantors, 0);
}

void AchievementManager::OnDestroy() { Unsubscribe(); }

void AchievementManager::Unsubscribe() {
    if (!_eventBus) return;
    _subscriptions.Clear();
    _eventBus = nullptr;
}

platform::gameservices::WriteBatch AchievementManager::BatchWrites() {
    return platform::gameservices::Current().BeginWriteBatch();
}

void AchievementManager::AchievementPlayedGames(const GameStopSignal&) {
    const auto batch = BatchWrites();
    for (const std::string* id :
         {&GameServicesIds::achievement_rookie_player, &GameServicesIds::achievement_intermediate_player,
          &GameServicesIds::achievement_advanced_player, &GameServicesIds::achievement_experienced_player,
          &GameServicesIds::achievement_expert_player, &GameServicesIds::achievement_master_player,
          &GameServicesIds::achievement_legend_player}) {
        _gameServices->IncrementAchievement(*id, 1);
    }
}

void AchievementManager::AchievementAnswerCorrect(const AnswerCorrectSignal&) {
    const auto batch = BatchWrites();
    for (const std::string* id :
         {&GameServicesIds::achievement_diligent_student, &GameServicesIds::achievement_surpassing_the_master,
          &GameServicesIds::achievement_surpassing_artificial_intelligence,
          &GameServicesIds::achievement_neural_network_mentor, &GameServicesIds::achievement_embodiment_of_knowledge,
          &GameServicesIds::achievement_infinite_eternity}) {
        _gameServices->IncrementAchievement(*id, 1);
    }
}

void AchievementManager::AchievementAnswerWrong(const AnyIncorrectAnswerSignal& signal) {
    const auto batch = BatchWrites();
    if (signal.CurrentQuestionNumber == 1) {
        _gameServices->IncrementAchievement(GameServicesIds::achievement_one_small_step_for_man, 1);
    }
    // Shielded wrong answers count too, though the game goes on.
    _gameServices->IncrementAchievement(GameServicesIds::achievement_experience_is_the_best_teacher, 1);
}

void AchievementManager::AchievementQuestionTimesUp(const QuestionTimesUpSignal&) {
    _gameServices->IncrementAchievement(GameServicesIds::achievement_time_is_an_illusion, 1);
}

void AchievementManager::AchievementLose(const LoseGameSignal& signal) {
    if (signal.CurrentQuestionNumber == kLastQuestion) {
        _gameServices->UnlockAchievement(GameServicesIds::achievement_what_doesnt_kill_us_makes_us_stronger);
    }
}

void AchievementManager::AchievementReachMilestones(const ReachMilestoneSignal& signal) {
    if (signal.GameHardness == kCommonGame && signal.CurrentQuestionNumber == kFirstMilestone) {
        _gameServices->UnlockAchievement(GameServicesIds::achievement_first_milestone);
    }
    if (signal.GameHardness == kCommonGame && signal.CurrentQuestionNumber == kSecondMilestone) {
        _gameServices->UnlockAchievement(GameServicesIds::achievement_second_milestone);
    }
    // In a risky game the only milestone is the rung the player chose.
    if (signal.GameHardness == kRiskyGame) {
        _gameServices->UnlockAchievement(GameServicesIds::achievement_my_milestone);
    }
}

void AchievementManager::AchievementWin(const WinGameSignal& signal) {
    if (!signal.IsTimer) return;  // an untimed win earns nothing
    const auto batch = BatchWrites();
    if (signal.UsedLifelinesCounter == 0) _gameServices->UnlockAchievement(GameServicesIds::achievement_sorvel_vantor);
    if (signal.UsedLifelinesCounter == 1) _gameServices->UnlockAchievement(GameServicesIds::achievement_expert_vantor);
    if (signal.UsedLifelinesCounter == 2) _gameServices->UnlockAchievement(GameServicesIds::achievement_master_vantor);
    if (signal.GameHardness == kCommonGame) _gameServices->UnlockAchievement(GameServicesIds::achievement_classic_vantor);
    if (signal.GameHardness == kRiskyGame) _gameServices->UnlockAchievement(GameServicesIds::achievement_risky_vantor);
}

void AchievementManager::AchievementSponsorHelp(const SponsorLifelineRewardedSignal&) {
    _gameServices->UnlockAchievement(GameServicesIds::achievement_lets_continue);
}

void AchievementManager::LeaderboardsSorvelVantors(const GamePrizeCalculatedSignal& signal) {
    if (signal.prize != 0) {
        _gameServices->SendToLeaderboards(GameServicesIds::leaderboard_monsieur_vantors, signal.prize);
    }
}

}  // namespace sv
