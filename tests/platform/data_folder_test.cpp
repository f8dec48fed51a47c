// Where the game finds its data from its own binary: data/ beside it in a
// build, the prefix's share folder when installed, wherever that prefix is.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/folders.hpp"
#include "support/test_runtime.hpp"

namespace {

namespace fs = std::filesystem;
using platform::folders::FindDataDir;

struct Layout {
    const char* name;
    std::vector<std::string> dataFolders;   // with records/, relative to the root; the binary is in root/bin
    std::vector<std::string> otherFolders;  // without
    std::optional<std::string> found;      // relative to the root
};

TEST(DataFolder, IsFoundFromTheBinarysOwnFolder) {
    const std::string installed = (fs::path("bin") / SV_INSTALLED_DATA_FROM_BINARY).lexically_normal().string();
    const Layout layouts[] = {
        {"a build: data beside the binary", {"bin/data"}, {}, "bin/data"},
        {"installed: the prefix's share folder", {installed}, {}, installed},
        {"a build inside a prefix: the build's own data first", {"bin/data", installed}, {}, "bin/data"},
        {"a folder without records is not the game's data", {installed}, {"bin/data/art"}, installed},
        {"nothing near the binary", {}, {"bin/data/art", installed + "/art"}, std::nullopt},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        testing_support::TempDir root;
        fs::create_directories(root.Path() / "bin");
        for (const auto& folder : layout.dataFolders) fs::create_directories(root.Path() / folder / "records");
        for (const auto& folder : layout.otherFolders) fs::create_directories(root.Path() / folder);
        const auto found = FindDataDir(root.Path() / "bin");
        if (layout.found) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->lexically_normal(), (root.Path() / *layout.found).lexically_normal());
        } else {
            EXPECT_FALSE(found.has_value()) << *found;
        }
    }
}

}  // namespace
