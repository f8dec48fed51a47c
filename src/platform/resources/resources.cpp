#include "platform/resources/resources.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A resource path is relative and stays inside the data folder.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(path)};
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Resolve(std::string_view resourcePath) const {
    if (!SafeRelative(resourcePath)) return std::nullopt;
    std::error_code ec;
    for (const char* ext : {".xml", ".json", ".txt", ""}) {
        std::filesystem::path candidate = _dataDir / (std::string(resourcePath) + ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    for (const char* ext : {".xml", ".json", ".txt"}) {
        std::filesystem::path candidate = _dataDir / (std::string(resourcePath) + ext);
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file, std::string* why) {
    // Plain system calls: banks are read on every question, and this is the
    // shortest way to a file's bytes.
    const auto fail = [why](int error) -> std::optional<std::string> {
        if (why) *why = error == EISDIR ? "it is a folder, not a file" : std::strerror(error);
        return std::nullopt;
    };
    const auto notPlain = [why]() -> std::optional<std::string> {
        if (why) *why = "it is not a plain file";
        return std::nullopt;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode) ? fail(EISDIR) : notPlain();
    }
    std::string text;
    char buffer[16384];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    ::close(fd);
    if (error != 0) return fail(error);
    return text;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) const {
    auto file = Resolve(resourcePath);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

}  // namespace platform
