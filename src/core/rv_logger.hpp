#pragma once
// The development log facade. Lines sent through it are dropped in the
// shipped build; compile with SV_RVLOGGER_VERBOSE defined to see them in the
// engine log while developing. Lines that must reach the log in every build
// go to platform::log directly.
//
//   RvLogger::Log("GameHost", "question ", number, " asked");

#include <sstream>
#include <string>
#include <string_view>

#include "platform/log/log.hpp"

namespace sv {

#ifdef SV_RVLOGGER_VERBOSE
inline constexpr bool kRvLoggerVerbose = true;
#else
inline constexpr bool kRvLoggerVerbose = false;
#endif

class RvLogger {
public:
    RvLogger() = delete;

    // "<color=" + color + ">" + str + "</color>": rich-text colour markup.
    static std::string Color(std::string_view str, std::string_view color);

    // senderName names the object on whose behalf the line is logged;
    // messages are any values that can be written with <<.
    template <typename... Messages>
    static void Log(std::string_view senderName, const Messages&... messages) {
        DoLog(&platform::log::Info, Prefix::None, senderName, messages...);
    }

    template <typename... Messages>
    static void LogError(std::string_view senderName, const Messages&... messages) {
        DoLog(&platform::log::Error, Prefix::Error, senderName, messages...);
    }

    template <typename... Messages>
    static void LogWarning(std::string_view senderName, const Messages&... messages) {
        DoLog(&platform::log::Warning, Prefix::Warning, senderName, messages...);
    }

    template <typename... Messages>
    static void LogSuccess(std::string_view senderName, const Messages&... messages) {
        DoLog(&platform::log::Info, Prefix::Success, senderName, messages...);
    }

private:
    enum class Prefix { None, Error, Warning, Success };
    using LogFunction = void (*)(std::string_view);

    // The coloured mark in front of a line: "<!>" in red, the warning sign in
    // yellow, a smiley in green, nothing for plain lines.
    static std::string PrefixText(Prefix prefix);
    // "prefix [sender] message": the prefix and the message with their
    // separating spaces only when they are there.
    static std::string ComposeLine(Prefix prefix, std::string_view senderName, std::string_view message);

    template <typename... Messages>
    static void DoLog(LogFunction logFunction, Prefix prefix, std::string_view senderName,
                      const Messages&... messages) {
        if constexpr (kRvLoggerVerbose) {
            std::ostringstream text;
            ((text << messages), ...);
            logFunction(ComposeLine(prefix, senderName, text.str()));
        } else {
            (void)logFunction;
            (void)prefix;
            (void)senderName;
            ((void)messages, ...);
        }
    }
};

}  // namespace sv
