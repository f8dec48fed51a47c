#pragma once
// PT Sans (fonts/PTS55F.ttf regular, fonts/PTS75F.ttf bold in the data
// folder). Each open face costs about 350 KiB (its tables and shaping data)
// and text fitting asks for many sizes, so a style keeps a few faces and the
// least recently used one is set to a new size when another is asked for. Measuring needs no window, so layout
// works in headless runs and tests. A missing font file is logged once by
// name; text then measures with rough metrics and draws as a magenta box.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/text_raster.hpp"

namespace platform {

struct FontMetrics {
    int ascent = 0;   // pixels above the baseline
    int descent = 0;  // pixels below it (positive)
    int lineSkip = 0;
};

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path dataDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // One library per data folder for the whole process.
    static FontLibrary& ForDataDir(const std::filesystem::path& dataDir);

    bool Available(FontStyle style) const;
    FontMetrics Metrics(FontStyle style, int pixelSize) const;
    // Shaping is the dearest part of a layout, and an auto-fitted label lays
    // the same words out at several sizes: a width depends only on the style,
    // the size and the letters, so each is measured once (the table is emptied
    // when it grows large).
    int MeasureWidth(FontStyle style, int pixelSize, std::string_view utf8) const;
    // The TTF_Font* behind a style and size (nullptr when missing), for the
    // renderer; good until the library is next asked for a size.
    void* NativeFont(FontStyle style, int pixelSize) const;

    static std::string_view FileName(FontStyle style);

private:
    struct Font;
    Font* Get(FontStyle style, int pixelSize) const;

    std::filesystem::path _dataDir;
    mutable std::map<int, std::vector<std::unique_ptr<Font>>> _faces;  // by style
    mutable std::uint64_t _uses = 0;
    mutable std::set<int> _missing;  // styles whose file did not open
    mutable std::unordered_map<std::string, int> _widths;  // by style, size and letters
};

}  // namespace platform
