#include "platform/storage/folders.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#ifndef SV_INSTALLED_DATA_FROM_BINARY
#define SV_INSTALLED_DATA_FROM_BINARY "../share/sorvel-vantor"
#endif

namespace platform::folders {

std::optional<std::filesystem::path> DefaultUserDir() {
    char* path = SDL_GetPrefPath("sorvel", "sorvel-vantor");
    if (!path) return std::nullopt;
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

std::optional<std::string> PrepareUserDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create the user folder " + dir.string() + ": " + ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return "the user folder " + dir.string() + " is not a folder";
    const std::filesystem::path probe = dir / ".write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        out.flush();
        if (!out) return "cannot write in the user folder " + dir.string();
    }
    std::filesystem::remove(probe, ec);
    return std::nullopt;
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path p(base);
        SDL_free(base);
        return p;
    }
    return std::filesystem::current_path();
}

std::optional<std::filesystem::path> FindDataDir(const std::filesystem::path& executableDir) {
    // Both places are relative to the binary, so an installed game keeps
    // finding its data when its whole prefix is moved.
    const std::filesystem::path candidates[] = {
        executableDir / "data",
        (executableDir / SV_INSTALLED_DATA_FROM_BINARY).lexically_normal(),
    };
    std::error_code ec;
    for (const auto& c : candidates) {
        if (std::filesystem::is_directory(c / "records", ec)) return c;
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

// The process id a temporary file's name ends in, if it ends in one.
std::optional<pid_t> WriterOf(std::string_view name) {
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        const auto writer = WriterOf(entry.path().filename().string());
        if (!writer || *writer == ::getpid() || Running(*writer)) continue;
        if (std::filesystem::remove(entry.path(), entryError)) ++removed;
    }
    return removed;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error) {
    // The process id keeps two running games from writing the same temporary file.
    static const std::string suffix = std::string(kTemporaryMark) + std::to_string(::getpid());
    std::filesystem::path temp = file;
    temp += suffix;
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + temp.string() + ": " + std::strerror(errno));
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const std::string why = std::strerror(put < 0 ? errno : ENOSPC);
            ::close(fd);
            return fail("cannot write " + temp.string() + ": " + why);
        }
        done += static_cast<std::size_t>(put);
    }
    // A full disk may only show when the file is closed.
    if (::close(fd) != 0) return fail("cannot write " + temp.string() + ": " + std::strerror(errno));
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) return fail("cannot replace " + file.string() + ": " + ec.message());
    return true;
}

std::filesystem::path DamagedAsidePath(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path base = file;
    base += ".damaged-";
    base += stamp;
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int i = 1; std::filesystem::exists(candidate, ec); ++i) {
        candidate = base;
        std::string suffix = "-";
        suffix += std::to_string(i);
        candidate += suffix;
    }
    return candidate;
}

std::filesystem::path MoveDatabaseAside(const std::filesystem::path& file, std::error_code& ec) {
    const std::filesystem::path aside = DamagedAsidePath(file);
    std::filesystem::rename(file, aside, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::error_code sideError;
        if (std::filesystem::exists(side, sideError)) {
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, sideError);
        }
    }
    return aside;
}

}  // namespace platform::folders
