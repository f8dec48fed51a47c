#pragma once
// The simulator's command line: how many games, how the bot plays them and
// where the run keeps its store.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sim {

enum class SponsorPolicy { Accept, Decline };

struct SimOptions {
    int games = 100;
    std::uint64_t seed = 1;

    // The bot.
    double accuracy = 0.75;            // chance that an answer it gives is right
    bool risky = false;                // "RiskyGame" instead of "CommonGame"
    std::optional<int> fireproofRung;  // risky games; none: a random rung each game
    std::vector<std::string> lifelines{"FiftyFiftyLifeline", "AudienceHelpLifeline", "FriendHelpLifeline"};
    double lifelineRate = 0.2;   // chance of using a lifeline it still has on a question
    int stopAfter = 0;           // take the money once this many rungs are answered; 0 never
    double timeoutRate = 0.0;    // chance of letting a question's time run out
    SponsorPolicy sponsor = SponsorPolicy::Accept;
    double thinkSeconds = 1.0;   // before every answer, lifeline and reply
    double chatSeconds = 2.0;    // the friend chat stays open this long

    // The game's settings as the menu would store them.
    bool timed = true;
    bool sound = true;
    std::string collection = "vantor";
    std::optional<int> balance;  // put into the wallet before the first game

    // The run.
    std::optional<std::string> userDir;  // none: a temporary folder, removed at the end
    std::optional<std::string> dataDir;
    bool adsOffline = false;
    bool verbose = false;  // the game's info lines too, not only its errors and warnings
    bool showHelp = false;
};

// The five lifeline type names the game stores, in the order of the menu.
const std::vector<std::string>& LifelineTypeNames();

// The options, or the text of what is wrong with them.
std::variant<SimOptions, std::string> ParseSimOptions(const std::vector<std::string>& args);

std::string SimUsageText();

}  // namespace sim
