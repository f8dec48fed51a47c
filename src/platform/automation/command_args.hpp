#pragma once
// The numbers and arguments of the built-in automation commands, read with
// checks: a command with a bad argument is refused with a clear error rather
// than carried out with a value no caller meant.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/automation/automation.hpp"

namespace platform::command_args {

// A finite number written as a whole word: "2", "-0.5", "1e3". "nan", "inf",
// a number out of range or anything after the number is not one.
std::optional<double> FiniteNumber(std::string_view text);

// wait SECONDS: 0 to 3600 seconds, or the error to answer.
std::variant<double, std::string> WaitSeconds(const Automation::Command& command);

// drag SELECTOR X Y: the selector (which may hold spaces) and the window
// point (each within a million points), or the error to answer.
struct DragRequest {
    std::string selector;
    float x = 0;
    float y = 0;
};
std::variant<DragRequest, std::string> Drag(const Automation::Command& command);

// set KEY int|text VALUE: a whole number within 32 bits, or a text (which may
// hold spaces, and may be empty), or the error to answer.
struct SetRequest {
    std::string key;
    std::optional<int> number;  // set KEY int VALUE
    std::string text;           // set KEY text VALUE
};
std::variant<SetRequest, std::string> Set(const Automation::Command& command);

}  // namespace platform::command_args
