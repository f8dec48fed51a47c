#pragma once
// The automation protocol: one command per line in, one JSON object per line
// out ({"ok":true,...} or {"ok":false,"error":"..."}). A bad command is an
// answer, never a crash. Commands are registered by name; a command that
// needs frames to pass (wait) answers later through a poll.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class Automation {
public:
    struct Pending {
        // Called once per frame until it returns the answer.
        std::function<std::optional<nlohmann::ordered_json>()> poll;
    };
    using Result = std::variant<nlohmann::ordered_json, Pending>;
    struct Command {
        std::vector<std::string> args;  // the words after the command name
        std::string rest;               // everything after the command name, trimmed
    };
    using Handler = std::function<Result(const Command&)>;

    void Register(std::string name, Handler handler);
    bool Has(std::string_view name) const { return _handlers.find(name) != _handlers.end(); }
    Result Execute(std::string_view line) const;

    static nlohmann::ordered_json Ok(nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    static nlohmann::ordered_json Fail(std::string_view error);

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace platform
