#include "platform/resources/resources.hpp"

#include <cerrno>

#include <fcntl.h>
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
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    // Plain system calls: banks are read on every question, and this is the
    // shortest way to a file's bytes.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[16384];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) const {
    auto file = Resolve(resourcePath);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

}  // namespace platform
