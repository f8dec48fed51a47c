#pragma once
// A QA player over the automation protocol: it reads what the screen shows
// by object names and answers from the shipped banks, as a person who knows
// every right answer would. Used by the whole-game and the menu journeys.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_session.hpp"

namespace e2e {

// Every question of the shipped banks with its right answer's text.
inline std::map<std::string, std::string> RightAnswers() {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> right;
    const std::regex block(
        R"re(<question q="([^"]*)"\s*/>\s*<answers a="([^"]*)" b="([^"]*)" c="([^"]*)" d="([^"]*)" r="([0-3])")re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SV_BINARY_DIR) / "data" / "questions")) {
        if (entry.path().extension() != ".xml") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), block), end; m != end; ++m)
            right[(*m)[1]] = (*m)[2 + std::stoi((*m)[6])];
    }
    return right;
}

// The element of a `ui` answer with this object name, or null.
inline const nlohmann::json* Named(const nlohmann::json& ui, const std::string& name) {
    for (const nlohmann::json& e : ui["elements"]) {
        if (e["name"] == name) return &e;
    }
    return nullptr;
}

class GamePlayer {
public:
    explicit GamePlayer(ProgramSession& session) : _session(session) {}

    // One command; a failed answer fails the test (and is returned as it came).
    nlohmann::json Send(const std::string& command) {
        nlohmann::json answer = _session.Send(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer.dump();
        return answer;
    }
    int Int(const std::string& key) {
        const nlohmann::json value = Send("prefs " + key);
        return value["int"].is_number() ? value["int"].get<int>() : 0;
    }
    int Money() { return Int("Money"); }

    // Reads the question and its four answers on rung `rung`; the name of
    // the right answer's widget and of a wrong one.
    std::pair<std::string, std::string> ReadQuestion(int rung) {
        Send("wait 0.5");
        const nlohmann::json ui = Send("ui");
        const nlohmann::json* number = Named(ui, "QuestionNumberText");
        const nlohmann::json* question = Named(ui, "QuestionText");
        if (!number || !question) {
            ADD_FAILURE() << "no question on screen at rung " << rung;
            return {};
        }
        EXPECT_EQ((*number)["text"], std::to_string(rung));
        const auto found = _banks.find((*question)["text"].get<std::string>());
        if (found == _banks.end()) {
            ADD_FAILURE() << "a question no bank holds: " << (*question)["text"];
            return {};
        }
        std::string right, wrong;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "AnswerWidget" + std::to_string(i);
            const nlohmann::json* answer = Named(ui, name);
            if (!answer) {
                ADD_FAILURE() << name << " is not on screen";
                continue;
            }
            EXPECT_FALSE((*answer)["text"].get<std::string>().empty()) << name;
            if ((*answer)["text"] == found->second) {
                right = name;
            } else {
                wrong = name;
            }
        }
        EXPECT_FALSE(right.empty()) << "the right answer is not among the four: " << found->second;
        return {right, wrong};
    }
    // Answers rungs `from`..`to` right, each reveal waited out.
    void AnswerRight(int from, int to) {
        for (int rung = from; rung <= to; ++rung) {
            const auto [right, wrong] = ReadQuestion(rung);
            ASSERT_FALSE(right.empty());
            Send("click name=" + right);
            Send("wait 4.5");
        }
    }
    // The game-over view once the house ad that comes before it is closed.
    nlohmann::json GameOverAfterTheAd() {
        Send("wait 1.5");
        const nlohmann::json withAd = Send("ui");
        EXPECT_NE(Named(withAd, "CloseAdButton"), nullptr) << "no house ad before the game-over view";
        Send("click name=CloseAdButton");
        Send("wait 0.5");
        const nlohmann::json ui = Send("ui");
        EXPECT_EQ(Named(ui, "CloseAdButton"), nullptr) << "the house ad is still up";
        bool view = false;
        for (const nlohmann::json& e : ui["elements"])
            view = view || e["id"].get<std::string>().starts_with("GameOverView/");
        EXPECT_TRUE(view) << "the game-over view is not on screen";
        const nlohmann::json* quote = Named(ui, "QouteText");
        EXPECT_TRUE(quote && !(*quote)["text"].get<std::string>().empty()) << "no quote";
        EXPECT_NE(Named(ui, "ExitToMenuButton"), nullptr);
        return ui;
    }
    static std::string Prize(const nlohmann::json& ui) {
        const nlohmann::json* prize = Named(ui, "PrizeText");
        return prize ? (*prize)["text"].get<std::string>() : std::string();
    }
    bool BanksRead() const { return _banks.size() > 100; }

private:
    ProgramSession& _session;
    const std::map<std::string, std::string> _banks = RightAnswers();
};

// The game started headless with local ads and a fresh user folder (in
// work/user), the player at its controls; the folder goes with it.
struct PlayerRun {
    explicit PlayerRun(const std::vector<std::string>& extraFlags, const std::string& prefix) {
        std::vector<std::string> flags = {"--headless", "--ads", "local"};
        flags.insert(flags.end(), extraFlags.begin(), extraFlags.end());
        work = std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(work);
        session = std::make_unique<ProgramSession>(flags, work);
        player = std::make_unique<GamePlayer>(*session);
    }
    PlayerRun(const PlayerRun&) = delete;
    PlayerRun& operator=(const PlayerRun&) = delete;
    ~PlayerRun() {
        player.reset();
        session.reset();
        std::filesystem::remove_all(work);
    }

    std::filesystem::path work;
    std::unique_ptr<ProgramSession> session;
    std::unique_ptr<GamePlayer> player;
};

// Portrait by the headless screen's shape, landscape by a wide window.
struct Orientation {
    const char* name;
    std::vector<std::string> flags;
    int stored;  // settingsScreenOrientation: 0 portrait, 1 landscape
};

inline void PrintTo(const Orientation& orientation, std::ostream* os) { *os << orientation.name; }

inline const Orientation kPortrait{"portrait", {}, 0};
inline const Orientation kLandscape{"landscape", {"--window", "1920x1080"}, 1};

}  // namespace e2e
