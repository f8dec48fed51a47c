#pragma once
// Rasterised pictures kept between starts in a folder of the user's (e.g.
// <user-dir>/cache/pictures), so a start after the first reads its SVGs'
// pixels instead of rasterising them again.
//
// An entry is one file per picture, named by its key: what makes its pixels
// (the SVG's bytes, the size asked for, the rasteriser's version and this
// format's). It starts with a header (magic, version, key, width, height, a
// checksum of the pixels) followed by the pixels, 32-bit ARGB, row by row.
// An entry is checked whole before it is used: a short, damaged or
// mismatched one is removed with one log line and the picture made again.
//
// Entries are written after the frame that needed them (FrameDrawn), on the
// cache's own thread, through a temporary file renamed into place, and only
// while the disk keeps room; the folder is kept under a bound by removing the
// least recently used. A folder that cannot be written means no new entries,
// one log line, and nothing else changes.
//
// Every size is kept: reading an entry beats NanoSVG even on a 32 × 32 icon
// (about 6 µs against 65; a 540 × 960 backdrop 0.2-0.4 ms against 13-22 ms;
// bench/picture_cache_bench.cpp).

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace platform {

class PictureCache {
public:
    struct Limits {
        std::uintmax_t maxBytes = 64u << 20;     // the folder's bound
        std::uintmax_t keepFreeBytes = 64u << 20;  // room left on the disk after a write
    };
    // The format of the entries; bumped when it or the way pictures are made changes.
    static constexpr std::uint32_t kFormatVersion = 1;

    explicit PictureCache(std::filesystem::path folder);
    PictureCache(std::filesystem::path folder, Limits limits);
    // Writes what is waiting, then stops the writer.
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The key of the picture `content` (an SVG's bytes) makes at width × height.
    static std::uint64_t Key(std::string_view content, int width, int height);
    // A fast 64-bit hash of bytes (the keys and the pixels' checksum).
    static std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed = 0);

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path EntryPath(std::uint64_t key) const;

    // The kept raster of `key` as a 32-bit ARGB surface the caller frees,
    // or nullptr when there is none or it fails its checks (then it is
    // removed and logged). Safe from any thread.
    SDL_Surface* Find(std::uint64_t key) const;
    // Keeps a copy of a 32-bit ARGB raster to be written after this frame.
    // Safe from any thread.
    void Offer(std::uint64_t key, const SDL_Surface* argb);
    // The frame that needed the offered rasters is drawn: write them now.
    void FrameDrawn();
    // Waits until everything offered so far is written or refused (tests).
    void Flush();

private:
    struct Entry {
        std::uint64_t key = 0;
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };
    // A writer: the folder's first tidying, then the batches until none is left.
    void Run();
    void StartWriterLocked();
    // The writer's first pass: the folder made, stale temporaries removed.
    bool OpenFolder();
    void Write(const Entry& entry);
    void KeepWithinBound();
    void Refuse(const std::string& why);  // no more writing this run, said once

    const std::filesystem::path _folder;
    const Limits _limits;
    mutable std::mutex _mutex;
    std::condition_variable _idle;
    std::vector<Entry> _offered;  // during the frame
    std::vector<Entry> _ready;    // its frame drawn: the writer's
    bool _started = false;        // a writer has been started (the folder tidied)
    bool _running = false;        // a writer is at work; it ends when nothing is left
    bool _stop = false;
    // The writers' own (one at a time):
    bool _refused = false;  // nothing more is written
    bool _opened = false;   // the folder made, stale temporaries removed
    std::thread _writer;
};

}  // namespace platform
