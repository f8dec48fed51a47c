// The kept rasters of SVG pictures: a kept picture draws the same pixels as
// a fresh raster, a changed SVG is rasterised again, a damaged entry is
// refused and replaced, and a folder that cannot be written still draws.

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/render/picture_cache.hpp"
#include "platform/render/sprite_files.hpp"

namespace {

namespace fs = std::filesystem;
using platform::PictureCache;
using platform::SpriteFiles;
using platform::log::Level;

const char* const kMedal = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 64 48">
  <rect width="64" height="48" fill="#0b1a3c"/>
  <circle cx="32" cy="24" r="18" fill="#d9a93a" fill-opacity="0.8"/>
</svg>)";

std::vector<std::uint32_t> Pixels(SDL_Surface* s) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("sv-picture-cache-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        svg = _dir / "medal.svg";
        WriteSvg(kMedal);
    }
    void TearDown() override {
        SpriteFiles::UseCache(nullptr);
        fs::remove_all(_dir);
    }

    void WriteSvg(const std::string& text) { std::ofstream(svg, std::ios::binary) << text; }
    std::shared_ptr<PictureCache> Use(const fs::path& folder, PictureCache::Limits limits = {}) {
        limits.keepFreeBytes = 0;
        auto cache = std::make_shared<PictureCache>(folder, limits);
        SpriteFiles::UseCache(cache);
        return cache;
    }
    fs::path Folder() const { return _dir / "cache" / "pictures"; }
    // The pixels SpriteFiles gives for the SVG at width × height.
    std::vector<std::uint32_t> Drawn(int width, int height) {
        std::string error;
        SDL_Surface* s = SpriteFiles::Load(svg, width, height, error);
        EXPECT_NE(s, nullptr) << error;
        if (!s) return {};
        auto pixels = Pixels(s);
        SDL_FreeSurface(s);
        return pixels;
    }
    // What NanoSVG makes of the SVG, with no cache in use.
    std::vector<std::uint32_t> Rasterised(int width, int height) {
        SpriteFiles::UseCache(nullptr);
        auto pixels = Drawn(width, height);
        return pixels;
    }
    std::size_t Entries() const {
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Folder(), ec)) n += e.path().extension() == ".px";
        return n;
    }
    fs::path EntryOf(const PictureCache& cache, int width, int height) const {
        std::ifstream in(svg, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return cache.EntryPath(PictureCache::Key(content, width, height));
    }

    fs::path svg;

private:
    fs::path _dir;
};

TEST_F(PictureCacheTest, AKeptPictureIsReadWithTheRastersPixelsAndOnlyAfterItsFrame) {
    const auto fresh = Rasterised(120, 90);
    auto cache = Use(Folder());
    EXPECT_EQ(Drawn(120, 90), fresh);
    const fs::path entry = EntryOf(*cache, 120, 90);
    EXPECT_FALSE(fs::exists(entry)) << "written before its frame was drawn";
    cache->FrameDrawn();
    cache->Flush();
    ASSERT_TRUE(fs::exists(entry));

    // The kept one is what is drawn now: it gives the raster's pixels.
    SDL_Surface* kept = cache->Find(PictureCache::Key(kMedal, 120, 90));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(Pixels(kept), fresh);
    SDL_FreeSurface(kept);
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(Drawn(120, 90), fresh);
    EXPECT_TRUE(log.Entries().empty());
    // Another size is another picture.
    EXPECT_EQ(Drawn(60, 45), Rasterised(60, 45));
}

TEST_F(PictureCacheTest, AChangedSvgIsRasterisedAgainNotReadFromTheOldEntry) {
    auto cache = Use(Folder());
    const auto before = Drawn(64, 48);
    cache->FrameDrawn();
    cache->Flush();
    std::string changed = kMedal;
    changed.replace(changed.find("#d9a93a"), 7, "#3ad9a9");
    WriteSvg(changed);
    const auto fresh = Rasterised(64, 48);
    ASSERT_NE(fresh, before);
    Use(Folder());
    EXPECT_EQ(Drawn(64, 48), fresh);
}

TEST_F(PictureCacheTest, ADamagedEntryIsRefusedWithOneLineNamingItAndReplaced) {
    using Damage = std::function<void(const fs::path&)>;
    auto patch = [](std::size_t at, char byte) {
        return [at, byte](const fs::path& file) {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(at));
            f.put(byte);
        };
    };
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 5); }},
        {"longer", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "extra"; }},
        {"wrong magic", patch(0, 'X')},
        {"another format", patch(4, 9)},
        {"another key", patch(8, 0x55)},
        {"impossible width", patch(19, 0x7F)},
        {"a changed pixel", patch(32 + 4 * 100 + 1, 0x13)},
    };
    const auto fresh = Rasterised(64, 48);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cache = Use(Folder());
        Drawn(64, 48);
        cache->FrameDrawn();
        cache->Flush();
        const fs::path entry = EntryOf(*cache, 64, 48);
        ASSERT_TRUE(fs::exists(entry));
        c.damage(entry);

        platform::log::ScopedLogCapture log;
        EXPECT_EQ(Drawn(64, 48), fresh);
        EXPECT_EQ(log.Count(Level::Warning), 1);
        EXPECT_TRUE(log.Contains(Level::Warning, entry.string()));
        EXPECT_FALSE(fs::exists(entry));
        cache->FrameDrawn();
        cache->Flush();
        SDL_Surface* kept = cache->Find(PictureCache::Key(kMedal, 64, 48));
        ASSERT_NE(kept, nullptr) << "not replaced";
        EXPECT_EQ(Pixels(kept), fresh);
        SDL_FreeSurface(kept);
    }
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenStillDrawsAndSaysSoOnce) {
    const auto fresh = Rasterised(64, 48);
    std::ofstream(svg.parent_path() / "cache") << "a file where the folder would be";
    auto cache = Use(Folder());
    platform::log::ScopedLogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Drawn(64, 48), fresh);
        cache->FrameDrawn();
        cache->Flush();
    }
    EXPECT_EQ(log.Count(Level::Warning), 1);
    EXPECT_TRUE(log.Contains(Level::Warning, "not kept"));
}

TEST_F(PictureCacheTest, AFullDiskKeepsNothingAndSaysSoOnce) {
    auto cache = std::make_shared<PictureCache>(
        Folder(), PictureCache::Limits{.keepFreeBytes = std::uintmax_t(1) << 62});  // more than any disk has
    SpriteFiles::UseCache(cache);
    platform::log::ScopedLogCapture log;
    for (int size : {40, 50}) {
        Drawn(size, size);
        cache->FrameDrawn();
        cache->Flush();
    }
    EXPECT_EQ(Entries(), 0u);
    EXPECT_EQ(log.Count(Level::Warning), 1);
    EXPECT_TRUE(log.Contains(Level::Warning, "MiB free"));
}

TEST_F(PictureCacheTest, TheFolderStaysWithinItsBoundDroppingTheLeastRecentlyUsed) {
    // 64 × 48 is 12 KiB of pixels: room for two such entries.
    auto cache = Use(Folder(), {.maxBytes = 2 * (32 + 64 * 48 * 4) + 100});
    const int widths[] = {64, 63, 62};
    for (int w : widths) {
        Drawn(w, 48);
        cache->FrameDrawn();
        cache->Flush();
        // Each older by a minute than the one after it.
        for (int older : widths) {
            const fs::path e = EntryOf(*cache, older, 48);
            if (older != w && fs::exists(e)) fs::last_write_time(e, fs::last_write_time(e) - std::chrono::minutes(1));
        }
    }
    EXPECT_EQ(Entries(), 2u);
    EXPECT_FALSE(fs::exists(EntryOf(*cache, 64, 48)));
    EXPECT_TRUE(fs::exists(EntryOf(*cache, 62, 48)));
}

TEST_F(PictureCacheTest, TemporariesAStoppedGameLeftAreRemovedAtStart) {
    fs::create_directories(Folder());
    // No process has so high an id.
    const fs::path stale = Folder() / "0123456789abcdef.px.tmp-2147483646";
    std::ofstream(stale) << "half a picture";
    auto cache = Use(Folder());
    cache->FrameDrawn();
    cache->Flush();
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(PictureCacheTest, WhatIsOfferedIsWrittenWhenTheCacheCloses) {
    auto cache = Use(Folder());
    Drawn(64, 48);
    const fs::path entry = EntryOf(*cache, 64, 48);
    SpriteFiles::UseCache(nullptr);
    cache.reset();  // a run that quits right after its first frame
    EXPECT_TRUE(fs::exists(entry));
}

}  // namespace
