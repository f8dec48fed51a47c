#pragma once
// The built program over automation commands in conversation: one command
// written, its JSON answer read, so a test can act on what the screen shows
// (read a question, then press its answer), as a player's tools would.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

class ProgramSession {
public:
    // `flags` go after --automation; the user folder is work/user and
    // standard error goes to work/err.txt.
    ProgramSession(const std::vector<std::string>& flags, const std::filesystem::path& work) {
        ::signal(SIGPIPE, SIG_IGN);  // a program that died is an answer, not the test's end
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("no pipes for the program");
        const std::string binary = std::string(SV_BINARY_DIR) + "/sorvel-vantor";
        const std::string user = (work / "user").string(), err = (work / "err.txt").string();
        std::vector<std::string> args = {binary, "--automation"};
        args.insert(args.end(), flags.begin(), flags.end());
        args.insert(args.end(), {"--user-dir", user});
        _pid = ::fork();
        if (_pid < 0) throw std::runtime_error("cannot start the program");
        if (_pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (errFd >= 0) ::dup2(errFd, STDERR_FILENO);
            for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _in = ::fdopen(toChild[1], "w");
        _out = ::fdopen(fromChild[0], "r");
    }
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;
    ~ProgramSession() {
        if (_in) std::fclose(_in);
        if (_out) std::fclose(_out);
        if (_pid > 0 && _exitCode < 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    // Sends one command and returns its answer; a program that ends first
    // gives {"ok":false,"error":"the program ended"}.
    nlohmann::json Send(const std::string& command) {
        if (_in) {
            std::fputs((command + "\n").c_str(), _in);
            std::fflush(_in);
        }
        for (std::string line; ReadLine(line);) {
            if (!line.empty() && line.front() == '{') return nlohmann::json::parse(line, nullptr, false);
        }
        return {{"ok", false}, {"error", "the program ended"}};
    }

    // Sends quit and waits for the program's exit code.
    int Quit() {
        Send("quit");
        std::fclose(_in);
        _in = nullptr;
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return _exitCode;
    }

private:
    bool ReadLine(std::string& line) {
        line.clear();
        if (!_out) return false;
        for (int c; (c = std::fgetc(_out)) != EOF;) {
            if (c == '\n') return true;
            line += static_cast<char>(c);
        }
        return !line.empty();
    }

    pid_t _pid = -1;
    int _exitCode = -1;
    std::FILE* _in = nullptr;
    std::FILE* _out = nullptr;
};

}  // namespace e2e
