#pragma once
// Text resources by resource path, read from the data folder. A resource path
// has no extension: "questions/history/q5" is data/questions/history/q5.xml.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Resources {
public:
    explicit Resources(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

    const std::filesystem::path& DataDir() const { return _dataDir; }

    // The file behind a resource path (tries .xml, .json, .txt, then the path
    // itself). Nothing when no such file exists or the path leaves the data
    // folder. When none is a file but one with an extension is a folder,
    // that one is given, so that reading it says why it cannot be read
    // instead of calling it missing.
    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) const;
    std::optional<std::string> LoadText(std::string_view resourcePath) const;
    bool Exists(std::string_view resourcePath) const { return Resolve(resourcePath).has_value(); }

    // The whole file, or nothing with the reason in *why ("it is a folder,
    // not a file", or the system's words).
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* why = nullptr);

private:
    std::filesystem::path _dataDir;
};

}  // namespace platform
