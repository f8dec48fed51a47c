#pragma once
// The program's command line:
// sorvel-vantor [--headless] [--automation] [--user-dir DIR] [--data-dir DIR]
//               [--window WxH] [--fullscreen] [--seed N] [--ads local|offline]
//               [--gallery] [--version] [--help]

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct CommandLine {
    bool headless = false;
    bool automation = false;
    bool fullscreen = false;
    bool gallery = false;
    bool showVersion = false;
    bool showHelp = false;
    std::optional<std::string> userDir;
    std::optional<std::string> dataDir;
    std::optional<std::pair<int, int>> window;
    std::optional<std::uint64_t> seed;
    std::string ads = "local";
};

// A parsed command line, or the error text for a bad one.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace platform
