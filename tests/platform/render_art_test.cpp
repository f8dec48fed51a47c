// Every picture the game ships: each SVG uses only what SDL_image's
// rasteriser draws and comes out with something on it; each PNG decodes.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/render/sprite_files.hpp"
#include "platform/resources/resources.hpp"

namespace {

namespace fs = std::filesystem;
using platform::SpriteFiles;

std::vector<fs::path> ArtFiles(const char* extension) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SV_SOURCE_DATA_DIR) / "art")) {
        if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
    }
    return out;
}

// What NanoSVG drops or draws wrong, by the text that gives it away.
std::vector<std::string> Unsupported(const std::string& svg) {
    std::vector<std::string> found;
    for (const char* tag : {"<text", "<use", "<style", "<filter", "<mask", "<clipPath", "<pattern", "<image"}) {
        if (svg.find(tag) != std::string::npos) found.push_back(tag);
    }
    if (svg.find("filter=") != std::string::npos || svg.find("clip-path=") != std::string::npos ||
        svg.find("mask=") != std::string::npos)
        found.push_back("filter, clip-path or mask attribute");
    // Gradient coordinates in bounding-box units must be percentages.
    static const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
    static const std::regex coordinate(R"re(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="([^"]*)")re");
    for (auto g = std::sregex_iterator(svg.begin(), svg.end(), gradient); g != std::sregex_iterator(); ++g) {
        const std::string tag = g->str();
        if (tag.find("userSpaceOnUse") != std::string::npos) continue;
        for (auto c = std::sregex_iterator(tag.begin(), tag.end(), coordinate); c != std::sregex_iterator(); ++c) {
            const std::string value = (*c)[2];
            if (value.find('%') == std::string::npos && value != "0")
                found.push_back("gradient " + (*c)[1].str() + "=\"" + value + "\" (use a percentage)");
        }
    }
    return found;
}

TEST(ShippedArt, ThereIsArtToCheck) {
    EXPECT_GT(ArtFiles(".svg").size(), 10u);
}

TEST(ShippedArt, EverySvgUsesOnlyWhatTheRasteriserDraws) {
    for (const fs::path& file : ArtFiles(".svg")) {
        auto text = platform::Resources::ReadFile(file);
        ASSERT_TRUE(text) << file;
        for (const std::string& what : Unsupported(*text)) ADD_FAILURE() << file << " uses " << what;
    }
}

TEST(ShippedArt, EveryPictureComesOutWithSomethingOnItAtItsOwnSizeAndSmall) {
    std::vector<fs::path> files = ArtFiles(".svg");
    for (const fs::path& png : ArtFiles(".png")) files.push_back(png);
    for (const fs::path& file : files) {
        auto size = SpriteFiles::NaturalSize(file);
        ASSERT_TRUE(size) << file << " has no size";
        for (float scale : {1.0f, 0.25f}) {
            std::string error;
            SDL_Surface* s = SpriteFiles::Load(file, static_cast<int>(size->x * scale), static_cast<int>(size->y * scale),
                                               error);
            EXPECT_NE(s, nullptr) << file << " at " << scale << ": " << error;
            SDL_FreeSurface(s);
        }
    }
}

TEST(ShippedArt, TheCheckSpotsWhatTheRasteriserWouldDrop) {
    EXPECT_TRUE(Unsupported(R"(<svg><linearGradient x1="0%" x2="100%"/><rect fill="#fff"/></svg>)").empty());
    EXPECT_TRUE(Unsupported(R"(<svg><linearGradient gradientUnits="userSpaceOnUse" x2="64"/></svg>)").empty());
    EXPECT_EQ(Unsupported(R"(<svg><linearGradient x1="0" x2="1"/></svg>)").size(), 1u);
    EXPECT_EQ(Unsupported(R"(<svg><text>1</text><use href="#a"/></svg>)").size(), 2u);
    EXPECT_EQ(Unsupported(R"x(<svg><g clip-path="url(#c)"/></svg>)x").size(), 1u);
}

}  // namespace
