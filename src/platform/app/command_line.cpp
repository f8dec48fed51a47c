#include "platform/app/command_line.hpp"

#include <charconv>

namespace platform {
namespace {

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    auto r1 = std::from_chars(text.data(), text.data() + x, w);
    auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (r1.ec != std::errc{} || r1.ptr != text.data() + x || r2.ec != std::errc{} ||
        r2.ptr != text.data() + text.size())
        return std::nullopt;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(w, h);
}

}  // namespace

std::string UsageText() {
    return "Usage: sorvel-vantor [options]\n"
           "\n"
           "  --headless          run without a window, on a virtual clock\n"
           "  --automation        read commands from standard input, answer in JSON lines\n"
           "  --user-dir DIR      keep settings and progress in DIR\n"
           "  --data-dir DIR      read the game's data from DIR\n"
           "  --window WxH        window (or headless screen) size, e.g. 540x960\n"
           "  --fullscreen        start in fullscreen\n"
           "  --seed N            seed the random numbers\n"
           "  --ads local|offline the local house ads, or no ads at all\n"
           "  --gallery           show the toolkit gallery\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n";
}

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            (void)what;
            return args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--automation") {
            cl.automation = true;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--gallery") {
            cl.gallery = true;
        } else if (a == "--version") {
            cl.showVersion = true;
        } else if (a == "--help" || a == "-h") {
            cl.showHelp = true;
        } else if (a == "--user-dir" || a == "--data-dir") {
            auto v = value("DIR");
            if (!v || v->empty()) return a + " needs a folder";
            (a == "--user-dir" ? cl.userDir : cl.dataDir) = *v;
        } else if (a == "--window") {
            auto v = value("WxH");
            if (!v) return "--window needs a size such as 540x960";
            auto size = ParseSize(*v);
            if (!size) return "--window: '" + *v + "' is not a size such as 540x960";
            cl.window = size;
        } else if (a == "--seed") {
            auto v = value("N");
            if (!v) return "--seed needs a number";
            std::uint64_t seed = 0;
            auto r = std::from_chars(v->data(), v->data() + v->size(), seed);
            if (r.ec != std::errc{} || r.ptr != v->data() + v->size()) return "--seed: '" + *v + "' is not a number";
            cl.seed = seed;
        } else if (a == "--ads") {
            auto v = value("MODE");
            if (!v || (*v != "local" && *v != "offline")) return "--ads takes local or offline";
            cl.ads = *v;
        } else {
            return "unknown option '" + a + "' (see --help)";
        }
    }
    return cl;
}

}  // namespace platform
