#pragma once
// Decides which achievement each event of a game advances (game scene only),
// and adds every prize taken home to the leaderboard.
//
// The rules of one handler are independent of each other: a timed common game
// won without a lifeline unlocks both the no-lifeline win and the classic win.
// The sponsor's question change counts as a used lifeline.
//
// What one signal earns goes to the game services in one write batch (the
// handlers that may write more than once open one): the six counts of a right
// answer are stored together, and all of them before the handler returns.

#include <string_view>

#include "core/subscriptions.hpp"
#include "core/service_locator.hpp"
#include "platform/gameservices/game_services_sdk.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class EventBus;
class GameServicesManager;
struct GameStopSignal;
struct AnswerCorrectSignal;
struct AnyIncorrectAnswerSignal;
struct QuestionTimesUpSignal;
struct LoseGameSignal;
struct ReachMilestoneSignal;
struct WinGameSignal;
struct SponsorLifelineRewardedSignal;
struct GamePrizeCalculatedSignal;

class AchievementManager : public platform::Named<AchievementManager, platform::Component>, public IService {
public:
    // Takes the game services and the bus from the registry and subscribes
    // its nine handlers.
    void Init();

    void AchievementPlayedGames(const GameStopSignal&);
    void AchievementAnswerCorrect(const AnswerCorrectSignal&);
    void AchievementAnswerWrong(const AnyIncorrectAnswerSignal& signal);
    void AchievementQuestionTimesUp(const QuestionTimesUpSignal&);
    void AchievementLose(const LoseGameSignal& signal);
    void AchievementReachMilestones(const ReachMilestoneSignal& signal);
    void AchievementWin(const WinGameSignal& signal);
    void AchievementSponsorHelp(const SponsorLifelineRewardedSignal&);
    void LeaderboardsSorvelVantors(const GamePrizeCalculatedSignal& signal);

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    // Groups the writes of one handler; they are stored when it ends.
    static platform::gameservices::WriteBatch BatchWrites();

    GameServicesManager* _gameServices = nullptr;
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
};

}  // namespace sv
