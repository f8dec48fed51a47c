// Automation input, one command a line, through the command table with the
// real argument checks of wait and drag. Every answer is a JSON object that
// says ok or gives an error, and whatever a command accepts is finite.

#include <cmath>
#include <string>

#include "fuzz_targets.hpp"
#include "platform/automation/automation.hpp"
#include "platform/automation/command_args.hpp"

namespace sv::fuzz {
namespace {

using platform::Automation;
namespace args = platform::command_args;

const Automation& Commands() {
    static const Automation automation = [] {
        Automation a;
        a.Register("wait", [](const Automation::Command& c) -> Automation::Result {
            const auto parsed = args::WaitSeconds(c);
            if (const auto* error = std::get_if<std::string>(&parsed)) return Automation::Fail(*error);
            const double seconds = std::get<double>(parsed);
            Expect(std::isfinite(seconds) && seconds >= 0 && seconds <= 3600, "wait takes 0 to 3600 seconds");
            return Automation::Ok({{"time", seconds}});
        });
        a.Register("drag", [](const Automation::Command& c) -> Automation::Result {
            const auto parsed = args::Drag(c);
            if (const auto* error = std::get_if<std::string>(&parsed)) return Automation::Fail(*error);
            const auto& drag = std::get<args::DragRequest>(parsed);
            Expect(std::isfinite(drag.x * 4.0f) && std::isfinite(drag.y * 4.0f), "a drag goes to a finite point");
            Expect(c.rest.compare(0, drag.selector.size(), drag.selector) == 0, "the selector begins the command");
            return Automation::Ok({{"selector", drag.selector}});
        });
        a.Register("echo", [](const Automation::Command& c) -> Automation::Result {
            return Automation::Ok({{"rest", c.rest}, {"words", c.args.size()}});
        });
        return a;
    }();
    return automation;
}

}  // namespace

int AutomationCommands(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    std::string_view input = Text(data, size);
    while (!input.empty()) {
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        const Automation::Result result = Commands().Execute(line);
        const auto* answer = std::get_if<nlohmann::ordered_json>(&result);
        Expect(answer && answer->is_object() && answer->contains("ok"), "every command is answered");
        if (!answer->at("ok").get<bool>()) Expect(answer->at("error").is_string(), "a refusal says why");
        // The answer goes out as one line of JSON, whatever bytes it holds.
        (void)answer->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    return 0;
}

}  // namespace sv::fuzz
