#include "platform/automation/automation.hpp"

#include <exception>
#include <sstream>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

void Automation::Register(std::string name, Handler handler) { _handlers[std::move(name)] = std::move(handler); }

nlohmann::ordered_json Automation::Ok(nlohmann::ordered_json fields) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["ok"] = true;
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = it.value();
    }
    return out;
}

nlohmann::ordered_json Automation::Fail(std::string_view error) {
    return nlohmann::ordered_json{{"ok", false}, {"error", std::string(error)}};
}

Automation::Result Automation::Execute(std::string_view line) const {
    line = Trim(line);
    if (line.empty()) return Fail("empty command");
    const auto space = line.find_first_of(" \t");
    const std::string name(line.substr(0, space));
    auto it = _handlers.find(name);
    if (it == _handlers.end()) return Fail("unknown command '" + name + "'");
    Command command;
    if (space != std::string_view::npos) {
        command.rest = std::string(Trim(line.substr(space)));
        std::istringstream words(command.rest);
        for (std::string w; words >> w;) command.args.push_back(w);
    }
    try {
        return it->second(command);
    } catch (const std::exception& e) {
        return Fail(std::string("command '") + name + "' failed: " + e.what());
    }
}

}  // namespace platform
