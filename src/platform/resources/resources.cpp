#include "platform/resources/resources.hpp"

#include <fstream>
#include <sstream>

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
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) const {
    auto file = Resolve(resourcePath);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

}  // namespace platform
