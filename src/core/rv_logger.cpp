#include "core/rv_logger.hpp"

namespace sv {

std::string RvLogger::Color(std::string_view str, std::string_view color) {
    std::string out;
    out.reserve(str.size() + color.size() + 16);
    out += "<color=";
    out += color;
    out += '>';
    out += str;
    out += "</color>";
    return out;
}

std::string RvLogger::PrefixText(Prefix prefix) {
    switch (prefix) {
        case Prefix::None: return {};
        case Prefix::Error: return Color("<!>", "red");
        case Prefix::Warning: return Color("\u26A0\uFE0F", "yellow");
        case Prefix::Success: return Color("\u263B", "green");
    }
    return {};
}

std::string RvLogger::ComposeLine(Prefix prefix, std::string_view senderName, std::string_view message) {
    std::string line = PrefixText(prefix);
    if (!line.empty()) line += ' ';
    line += '[';
    line += senderName;
    line += ']';
    if (!message.empty()) {
        line += ' ';
        line += message;
    }
    return line;
}

}  // namespace sv
