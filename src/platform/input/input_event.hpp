#pragma once
// One input event in the form every source gives it: the window's mouse,
// touch and keyboard, and the automation's synthetic clicks, drags and keys.
// Positions are output pixels of the renderer (origin top-left, y down).

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry/vec2.hpp"

namespace platform {

enum class Key {
    Unknown,
    Escape,
    Return,
    A,
    B,
    C,
    D,
    L,
    Num1,
    Num2,
    Num3,
    Num4,
    F11,
    Space,
    Up,
    Down,
    Left,
    Right,
    Tab,
    BackTab,  // Shift+Tab
};

// "Escape", "Return" (or "Enter"), "A"–"D", "L", "1"–"4", "F11", "Space", the arrows, "Tab" and
// "Shift+Tab".
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Scroll, KeyDown };

    Type type = Type::PointerMove;
    int pointerId = 0;  // 0 is the mouse; touches count from 1
    Vec2 position{};    // output pixels (pointer and scroll events)
    Vec2 scroll{};      // wheel steps, y positive away from the player (scroll events)
    Key key = Key::Unknown;

    static InputEvent PointerDown(Vec2 at, int pointer = 0) { return {Type::PointerDown, pointer, at, {}, Key::Unknown}; }
    static InputEvent PointerMove(Vec2 at, int pointer = 0) { return {Type::PointerMove, pointer, at, {}, Key::Unknown}; }
    static InputEvent PointerUp(Vec2 at, int pointer = 0) { return {Type::PointerUp, pointer, at, {}, Key::Unknown}; }
    static InputEvent Scroll(Vec2 at, Vec2 steps) { return {Type::Scroll, 0, at, steps, Key::Unknown}; }
    static InputEvent KeyDown(Key k) { return {Type::KeyDown, 0, {}, {}, k}; }
};

}  // namespace platform
