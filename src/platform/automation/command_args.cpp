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

}  // namespace platform::command_args
