// A kept raster against rasterising: SpriteFiles::Load of shipped SVGs at
// the sizes the start screen asks for, once with no picture cache (NanoSVG)
// and once with the picture kept (a file read and its checksum).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/picture_cache.hpp"
#include "platform/render/sprite_files.hpp"

namespace {

namespace fs = std::filesystem;
using platform::PictureCache;
using platform::SpriteFiles;

struct Case {
    const char* file;
    int width, height;
};
const Case kCases[] = {
    {"menu/start_icon_settings", 32, 32},  {"menu/start_icon_settings", 64, 64},
    {"menu/start_icon_settings", 128, 128}, {"menu/logo_emblem", 128, 128},
    {"menu/logo_emblem", 256, 256},         {"menu/logo_emblem", 512, 512},
    {"menu/start_rays", 540, 960},          {"menu/start_backdrop", 540, 960},
    {"menu/start_rays", 1080, 1920},
};

fs::path File(const Case& c) { return fs::path(SV_TEST_DATA_DIR) / "art" / (std::string(c.file) + ".svg"); }

void Load(benchmark::State& state, const Case& c) {
    for (auto _ : state) {
        std::string error;
        SDL_Surface* s = SpriteFiles::Load(File(c), c.width, c.height, error);
        if (!s) {
            state.SkipWithError(error.c_str());
            return;
        }
        SDL_FreeSurface(s);
    }
}

void BM_PictureRasterised(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    state.SetLabel(std::string(c.file) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    SpriteFiles::UseCache(nullptr);
    Load(state, c);
}

void BM_PictureReadKept(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    state.SetLabel(std::string(c.file) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    const fs::path folder = fs::temp_directory_path() / ("sv-bench-pictures-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    auto cache = std::make_shared<PictureCache>(folder);
    SpriteFiles::UseCache(cache);
    std::string error;
    SDL_FreeSurface(SpriteFiles::Load(File(c), c.width, c.height, error));  // made once and kept
    cache->Flush();
    Load(state, c);
    SpriteFiles::UseCache(nullptr);
    cache.reset();
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_PictureRasterised)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureReadKept)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);
