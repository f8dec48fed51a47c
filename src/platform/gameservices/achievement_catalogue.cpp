#include "platform/gameservices/achievement_catalogue.hpp"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/resources/resources.hpp"

namespace platform::gameservices {
namespace {

using Json = nlohmann::json;

// A broken record: the text of the fault.
struct Broken {
    std::string text;
};

class Reader {
public:
    explicit Reader(std::string_view file) : _file(file) {}

    [[noreturn]] void Fail(const std::string& entry, const std::string& rule) const {
        throw Broken{_file + ": " + (entry.empty() ? "" : entry + ": ") + rule};
    }

    const Json& Field(const Json& object, const char* key, const std::string& entry) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(entry, std::string(key) + " is missing");
        return *it;
    }
    std::string Text(const Json& object, const char* key, const std::string& entry, bool allowEmpty) const {
        const Json& v = Field(object, key, entry);
        if (!v.is_string()) Fail(entry, std::string(key) + " must be text");
        std::string s = v.get<std::string>();
        if (!allowEmpty && s.empty()) Fail(entry, std::string(key) + " must not be empty");
        return s;
    }
    bool Bool(const Json& object, const char* key, const std::string& entry) const {
        const Json& v = Field(object, key, entry);
        if (!v.is_boolean()) Fail(entry, std::string(key) + " must be true or false");
        return v.get<bool>();
    }
    int Steps(const Json& object, const std::string& entry) const {
        const Json& v = Field(object, "steps", entry);
        if (!v.is_number_integer() || v.get<std::int64_t>() < 1 ||
            v.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Fail(entry, "steps must be a whole number of at least 1");
        }
        return static_cast<int>(v.get<std::int64_t>());
    }
    const Json& List(const Json& root, const char* key) const {
        const Json& v = Field(root, key, "");
        if (!v.is_array()) Fail("", std::string(key) + " must be a list");
        return v;
    }

private:
    std::string _file;
};

std::string EntryName(const char* list, std::size_t index, const Json& item) {
    std::string name = std::string(list) + "[" + std::to_string(index) + "]";
    if (item.is_object()) {
        auto id = item.find("id");
        if (id != item.end() && id->is_string()) name += " «" + id->get<std::string>() + "»";
    }
    return name;
}

}  // namespace

const AchievementDefinition* AchievementCatalogue::FindAchievement(std::string_view id) const {
    for (const auto& a : achievements) {
        if (a.id == id) return &a;
    }
    return nullptr;
}

const LeaderboardDefinition* AchievementCatalogue::FindLeaderboard(std::string_view id) const {
    for (const auto& l : leaderboards) {
        if (l.id == id) return &l;
    }
    return nullptr;
}

std::variant<AchievementCatalogue, std::string> AchievementCatalogue::Parse(std::string_view json,
                                                                            std::string_view fileName) {
    const Reader r(fileName);
    try {
        const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
        if (root.is_discarded()) r.Fail("", "is not valid JSON");
        if (!root.is_object()) r.Fail("", "must hold an object at its top");

        AchievementCatalogue catalogue;
        std::set<std::string> ids;
        const Json& achievements = r.List(root, "achievements");
        for (std::size_t i = 0; i < achievements.size(); ++i) {
            const Json& item = achievements[i];
            const std::string entry = EntryName("achievements", i, item);
            if (!item.is_object()) r.Fail(entry, "must be an object");
            AchievementDefinition a;
            a.id = r.Text(item, "id", entry, false);
            a.title = r.Text(item, "title", entry, false);
            a.description = r.Text(item, "description", entry, true);
            a.incremental = r.Bool(item, "incremental", entry);
            a.hidden = r.Bool(item, "hidden", entry);
            if (a.incremental) {
                a.steps = r.Steps(item, entry);
            } else if (item.contains("steps")) {
                r.Fail(entry, "steps belongs only to incremental achievements");
            }
            if (!ids.insert(a.id).second) r.Fail(entry, "the id is used twice");
            catalogue.achievements.push_back(std::move(a));
        }
        const Json& leaderboards = r.List(root, "leaderboards");
        for (std::size_t i = 0; i < leaderboards.size(); ++i) {
            const Json& item = leaderboards[i];
            const std::string entry = EntryName("leaderboards", i, item);
            if (!item.is_object()) r.Fail(entry, "must be an object");
            LeaderboardDefinition l;
            l.id = r.Text(item, "id", entry, false);
            l.title = r.Text(item, "title", entry, false);
            l.description = r.Text(item, "description", entry, true);
            if (!ids.insert(l.id).second) r.Fail(entry, "the id is used twice");
            catalogue.leaderboards.push_back(std::move(l));
        }
        return catalogue;
    } catch (const Broken& broken) {
        return broken.text;
    }
}

std::variant<AchievementCatalogue, std::string> AchievementCatalogue::Load(const std::filesystem::path& file,
                                                                           std::string_view fileName) {
    std::string why;
    const auto text = Resources::ReadFile(file, &why);
    if (!text) return std::string(fileName) + ": cannot be read: " + why;
    return Parse(*text, fileName);
}

}  // namespace platform::gameservices
