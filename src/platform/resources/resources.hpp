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
    // folder.
    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) const;
    std::optional<std::string> LoadText(std::string_view resourcePath) const;
    bool Exists(std::string_view resourcePath) const { return Resolve(resourcePath).has_value(); }

    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path _dataDir;
};

}  // namespace platform
