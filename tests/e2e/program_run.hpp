#pragma once
// One run of the built program over automation commands, in a folder of the
// test's: its exit code, its JSON answers and what it wrote to standard error.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace e2e {

struct ProgramRun {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;
    std::string stderrText;
};

// `flags` go after --automation; the user folder is work/user.
inline ProgramRun RunProgram(const std::string& flags, const std::vector<std::string>& commands,
                             const std::filesystem::path& work) {
    const std::filesystem::path in = work / "in.txt", out = work / "out.txt", err = work / "err.txt";
    {
        std::ofstream input(in);
        for (const std::string& c : commands) input << c << "\n";
    }
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(SV_BINARY_DIR) +
                            "/sorvel-vantor --automation " + flags + " --user-dir " + (work / "user").string() +
                            " < " + in.string() + " > " + out.string() + " 2> " + err.string();
    ProgramRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream outFile(out);
    for (std::string line; std::getline(outFile, line);) {
        if (!line.empty() && line.front() == '{') run.answers.push_back(nlohmann::json::parse(line));
    }
    std::stringstream e;
    e << std::ifstream(err).rdbuf();
    run.stderrText = e.str();
    return run;
}

}  // namespace e2e
