#include "sim_options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace sim {
namespace {

constexpr int kMaxGames = 10'000'000;
constexpr double kMaxSeconds = 3600.0;

std::optional<long long> ParseInteger(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    if (text.empty() || r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(const std::string& text) {
    // Plain decimal notation only: "0.5", "1", ".25".
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    if (std::count(text.begin(), text.end(), '.') > 1 || text == ".") return std::nullopt;
    double value = 0;
    std::istringstream in(text);
    in >> value;
    if (!in || !in.eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Short names for the five lifelines, besides their type names.
const std::map<std::string, std::string>& LifelineAliases() {
    static const std::map<std::string, std::string> aliases{
        {"fifty", "FiftyFiftyLifeline"},       {"audience", "AudienceHelpLifeline"},
        {"friend", "FriendHelpLifeline"},      {"change", "ChangeQuestionLifeline"},
        {"shield", "CanMakeMistakeLifeline"},
    };
    return aliases;
}

std::variant<std::vector<std::string>, std::string> ParseLifelines(const std::string& text) {
    std::vector<std::string> chosen;
    if (text == "none") return chosen;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) {
        std::string type;
        if (auto alias = LifelineAliases().find(item); alias != LifelineAliases().end()) {
            type = alias->second;
        } else if (std::find(LifelineTypeNames().begin(), LifelineTypeNames().end(), item) !=
                   LifelineTypeNames().end()) {
            type = item;
        } else {
            return "--lifelines: '" + item +
                   "' is not a lifeline (fifty, audience, friend, change, shield or their type names)";
        }
        if (std::find(chosen.begin(), chosen.end(), type) != chosen.end()) {
            return "--lifelines: " + type + " is named twice";
        }
        chosen.push_back(type);
    }
    if (chosen.empty() || text.back() == ',') return "--lifelines needs up to three names separated by commas, or none";
    if (chosen.size() > 3) return "--lifelines: a game takes at most three lifelines";
    return chosen;
}

}  // namespace

const std::vector<std::string>& LifelineTypeNames() {
    static const std::vector<std::string> names{"FiftyFiftyLifeline", "AudienceHelpLifeline", "FriendHelpLifeline",
                                                "ChangeQuestionLifeline", "CanMakeMistakeLifeline"};
    return names;
}

std::string SimUsageText() {
    return "Usage: sorvel-vantor-sim [options]\n"
           "Plays whole games of the game scene headless, on a virtual clock, with a bot,\n"
           "and prints one JSON summary.\n"
           "\n"
           "  --games N              games to play (default 100)\n"
           "  --seed N               seed of the game's and the bot's random numbers (default 1)\n"
           "  --accuracy A           chance, 0 to 1, that an answer of the bot is right (default 0.75);\n"
           "                         the bot does not read the audience's vote or the friend's answer\n"
           "  --difficulty common|risky\n"
           "                         the level's fireproof rungs, or one chosen rung (default common)\n"
           "  --fireproof R|random   the rung a risky game makes fireproof (default random)\n"
           "  --lifelines L,L,L|none up to three of fifty, audience, friend, change, shield\n"
           "                         (default fifty,audience,friend)\n"
           "  --lifeline-rate P      chance of using a lifeline still at hand on a question (default 0.2)\n"
           "  --stop-after R         take the money once R rungs are answered; 0 never (default 0)\n"
           "  --timeout-rate P       chance of letting a question's time run out (default 0)\n"
           "  --sponsor accept|decline\n"
           "                         what the bot says to the sponsor's offer (default accept)\n"
           "  --think S              seconds before each answer, lifeline and reply (default 1)\n"
           "  --chat S               seconds the friend chat stays open (default 2)\n"
           "  --timed on|off         questions with the 30-second timer (default on)\n"
           "  --sound on|off         the sound switch (default on); off plays no clip at all\n"
           "  --collection NAME      the collection to play (default vantor)\n"
           "  --balance N            put N vantiks in the wallet before the first game\n"
           "  --user-dir DIR         keep the store, the question rotation and the game services\n"
           "                         in DIR (default: a fresh folder, in memory where the system\n"
           "                         has a memory file system, removed afterwards)\n"
           "  --data-dir DIR         read the game's data from DIR\n"
           "  --ads local|offline    the local house ads, or none (no sponsor then)\n"
           "  --verbose              also print the game's info lines\n"
           "  --help                 print this text and exit\n";
}

std::variant<SimOptions, std::string> ParseSimOptions(const std::vector<std::string>& args) {
    SimOptions o;
    bool timeoutGiven = false;
    bool fireproofGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::optional<std::string> v;
        auto take = [&]() -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        auto probability = [&](double& into) -> std::optional<std::string> {
            if (!take()) return a + " needs a number from 0 to 1";
            auto p = ParseNumber(*v);
            if (!p || *p < 0 || *p > 1) return a + ": '" + *v + "' is not a number from 0 to 1";
            into = *p;
            return std::nullopt;
        };
        auto seconds = [&](double& into) -> std::optional<std::string> {
            if (!take()) return a + " needs seconds";
            auto s = ParseNumber(*v);
            if (!s || *s > kMaxSeconds) return a + ": '" + *v + "' is not a number of seconds from 0 to 3600";
            into = *s;
            return std::nullopt;
        };
        std::optional<std::string> error;

        if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--games") {
            if (!take()) return "--games needs a number of games";
            auto n = ParseInteger(*v);
            if (!n || *n < 1 || *n > kMaxGames) return "--games: '" + *v + "' is not a number of games from 1 to 10000000";
            o.games = static_cast<int>(*n);
        } else if (a == "--seed") {
            if (!take()) return "--seed needs a number";
            std::uint64_t seed = 0;
            auto r = std::from_chars(v->data(), v->data() + v->size(), seed);
            if (v->empty() || r.ec != std::errc{} || r.ptr != v->data() + v->size()) {
                return "--seed: '" + *v + "' is not a number";
            }
            o.seed = seed;
        } else if (a == "--accuracy") {
            error = probability(o.accuracy);
        } else if (a == "--lifeline-rate") {
            error = probability(o.lifelineRate);
        } else if (a == "--timeout-rate") {
            error = probability(o.timeoutRate);
            timeoutGiven = o.timeoutRate > 0;
        } else if (a == "--think") {
            error = seconds(o.thinkSeconds);
        } else if (a == "--chat") {
            error = seconds(o.chatSeconds);
        } else if (a == "--difficulty") {
            if (!take() || (*v != "common" && *v != "risky")) return "--difficulty takes common or risky";
            o.risky = *v == "risky";
        } else if (a == "--fireproof") {
            if (!take()) return "--fireproof needs a rung number or random";
            fireproofGiven = true;
            if (*v == "random") {
                o.fireproofRung.reset();
            } else {
                auto n = ParseInteger(*v);
                if (!n || *n < 1 || *n > 1000) return "--fireproof: '" + *v + "' is not a rung number or random";
                o.fireproofRung = static_cast<int>(*n);
            }
        } else if (a == "--lifelines") {
            if (!take()) return "--lifelines needs up to three names separated by commas, or none";
            auto parsed = ParseLifelines(*v);
            if (auto* e = std::get_if<std::string>(&parsed)) return *e;
            o.lifelines = std::get<std::vector<std::string>>(parsed);
        } else if (a == "--stop-after") {
            if (!take()) return "--stop-after needs a number of rungs";
            auto n = ParseInteger(*v);
            if (!n || *n < 0 || *n > 1000) return "--stop-after: '" + *v + "' is not a number of rungs";
            o.stopAfter = static_cast<int>(*n);
        } else if (a == "--sponsor") {
            if (!take() || (*v != "accept" && *v != "decline")) return "--sponsor takes accept or decline";
            o.sponsor = *v == "accept" ? SponsorPolicy::Accept : SponsorPolicy::Decline;
        } else if (a == "--timed") {
            if (!take() || (*v != "on" && *v != "off")) return "--timed takes on or off";
            o.timed = *v == "on";
        } else if (a == "--sound") {
            if (!take() || (*v != "on" && *v != "off")) return "--sound takes on or off";
            o.sound = *v == "on";
        } else if (a == "--collection") {
            if (!take() || v->empty()) return "--collection needs a collection name";
            o.collection = *v;
        } else if (a == "--balance") {
            if (!take()) return "--balance needs a number of vantiks";
            auto n = ParseInteger(*v);
            if (!n || *n < 0 || *n > 2147483647) return "--balance: '" + *v + "' is not a balance from 0 to 2147483647";
            o.balance = static_cast<int>(*n);
        } else if (a == "--user-dir" || a == "--data-dir") {
            if (!take() || v->empty()) return a + " needs a folder";
            (a == "--user-dir" ? o.userDir : o.dataDir) = *v;
        } else if (a == "--ads") {
            if (!take() || (*v != "local" && *v != "offline")) return "--ads takes local or offline";
            o.adsOffline = *v == "offline";
        } else {
            return "unknown option '" + a + "'";
        }
        if (error) return *error;
    }
    if (timeoutGiven && !o.timed) return "--timeout-rate: an untimed game (--timed off) has no time-outs";
    if (fireproofGiven && !o.risky) return "--fireproof is for risky games (--difficulty risky)";
    return o;
}

}  // namespace sim
