// Start-up time: from process start to the menu scene's first frame in
// --headless, measured as the time until the program answers its first
// automation command (it reads commands only once that frame has shown).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

void BM_StartupToMenuFirstFrame(benchmark::State& state) {
    std::string binary = std::string(SV_BINARY_DIR) + "/sorvel-vantor";
    const std::filesystem::path userDir = std::filesystem::temp_directory_path() / "sv-bench-startup";
    std::filesystem::remove_all(userDir);
    for (auto _ : state) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        std::string user = userDir.string();
        char* argv[] = {binary.data(), const_cast<char*>("--headless"), const_cast<char*>("--automation"),
                        const_cast<char*>("--user-dir"), user.data(), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        const char command[] = "scene\n";
        (void)!write(toChild[1], command, sizeof command - 1);
        char buffer[256];
        (void)!read(fromChild[0], buffer, sizeof buffer);  // the first answer
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        const char quit[] = "quit\n";
        (void)!write(toChild[1], quit, sizeof quit - 1);
        close(toChild[1]);
        close(fromChild[0]);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    std::filesystem::remove_all(userDir);
}
BENCHMARK(BM_StartupToMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
