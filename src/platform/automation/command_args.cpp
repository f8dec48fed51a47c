#include "platform/automation/command_args.hpp"

#include <charconv>
#include <cmath>

namespace platform::command_args {

std::optional<double> FiniteNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars takes only '-'
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::variant<double, std::string> WaitSeconds(const Automation::Command& command) {
    const std::string usage = "wait needs seconds between 0 and 3600, as one finite number";
    if (command.args.size() != 1) return usage;
    const auto seconds = FiniteNumber(command.args[0]);
    if (!seconds || *seconds < 0 || *seconds > 3600) return usage;
    return *seconds;
}

std::variant<DragRequest, std::string> Drag(const Automation::Command& command) {
    if (command.args.size() < 3) return std::string("drag needs a selector and a window point: drag SELECTOR X Y");
    const auto x = FiniteNumber(command.args[command.args.size() - 2]);
    const auto y = FiniteNumber(command.args[command.args.size() - 1]);
    // Window points: far beyond any window, but scaled to pixels still a
    // finite float.
    constexpr double kLargest = 1e6;
    if (!x || !y || std::fabs(*x) > kLargest || std::fabs(*y) > kLargest) {
        return std::string("drag needs the window point as two finite numbers, each within a million");
    }
    // The selector is everything before the point (a text may hold spaces).
    std::string selector = command.rest;
    for (int i = 0; i < 2; ++i) {
        const auto cut = selector.find_last_of(" \t");
        selector = cut == std::string::npos ? std::string() : selector.substr(0, cut);
        while (!selector.empty() && (selector.back() == ' ' || selector.back() == '\t')) selector.pop_back();
    }
    return DragRequest{std::move(selector), static_cast<float>(*x), static_cast<float>(*y)};
}

std::variant<SetRequest, std::string> Set(const Automation::Command& command) {
    const std::string usage = "set needs a key, int or text, and the value: set KEY int|text VALUE";
    if (command.args.size() < 2) return usage;
    SetRequest request{command.args[0], std::nullopt, {}};
    const std::string& kind = command.args[1];
    // The value is what follows the kind, as written (a text keeps its inner spaces).
    std::string_view rest = command.rest;
    for (int word = 0; word < 2; ++word) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        rest.remove_prefix(std::min(rest.find_first_of(" \t"), rest.size()));
    }
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (kind == "int") {
        int value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) {
            return std::string("set KEY int needs a whole number within 32 bits");
        }
        request.number = value;
    } else if (kind == "text") {
        request.text = std::string(rest);
    } else {
        return usage;
    }
    return request;
}

}  // namespace platform::command_args
