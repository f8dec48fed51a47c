// sorvel-vantor-sim: plays whole games headless with a bot and prints one
// JSON summary. Our balance tool and our soak test.

#include <cstdio>
#include <string>
#include <vector>

#include "sim_options.hpp"
#include "simulation.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = sim::ParseSimOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "sorvel-vantor-sim: %s (see --help)\n", error->c_str());
        return 2;
    }
    const sim::SimOptions& options = std::get<sim::SimOptions>(parsed);
    if (options.showHelp) {
        std::fputs(sim::SimUsageText().c_str(), stdout);
        return 0;
    }
    try {
        const nlohmann::ordered_json summary = sim::RunSimulation(options);
        const std::string text = summary.dump(2);
        std::printf("%s\n", text.c_str());
        return 0;
    } catch (const sim::OptionError& e) {
        std::fprintf(stderr, "sorvel-vantor-sim: %s (see --help)\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sorvel-vantor-sim: %s\n", e.what());
        return 1;
    }
}
