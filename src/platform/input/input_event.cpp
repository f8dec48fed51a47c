#include "platform/input/input_event.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 19> kNames{{
    {Key::Escape, "Escape"},
    {Key::Return, "Return"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::C, "C"},
    {Key::D, "D"},
    {Key::L, "L"},
    {Key::Num1, "1"},
    {Key::Num2, "2"},
    {Key::Num3, "3"},
    {Key::Num4, "4"},
    {Key::F11, "F11"},
    {Key::Space, "Space"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Tab, "Tab"},
    {Key::BackTab, "Shift+Tab"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (SameIgnoringCase(name, "Enter")) return Key::Return;
    if (SameIgnoringCase(name, "Esc")) return Key::Escape;
    for (const auto& [key, keyName] : kNames) {
        if (SameIgnoringCase(name, keyName)) return key;
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    for (const auto& [k, keyName] : kNames) {
        if (k == key) return keyName;
    }
    return "Unknown";
}

}  // namespace platform
