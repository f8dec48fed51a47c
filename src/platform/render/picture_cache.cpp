#include "platform/render/picture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/log/log.hpp"
#include "platform/storage/folders.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'S', 'V', 'P', 'C'};
constexpr const char* kExtension = ".px";
// No picture the renderer asks for is larger (it clamps sides to 4096, and
// NanoSVG's cover may make the other side longer).
constexpr std::uint32_t kMaxSide = 16384;

struct Header {
    char magic[4];
    std::uint32_t version;
    std::uint64_t key;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t checksum;  // of the pixels
};
static_assert(sizeof(Header) == 32);

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull, kP2 = 0xC2B2AE3D27D4EB4Full, kP3 = 0x165667B19E3779F9ull,
                        kP4 = 0x85EBCA77C2B2AE63ull, kP5 = 0x27D4EB2F165667C5ull;

std::uint64_t Rotl(std::uint64_t v, int s) { return (v << s) | (v >> (64 - s)); }
std::uint64_t Round(std::uint64_t acc, std::uint64_t v) { return Rotl(acc + v * kP2, 31) * kP1; }
std::uint64_t Load64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
std::uint32_t Load32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

bool ReadAll(int fd, void* into, std::size_t size) {
    auto* p = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(fd, p, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

std::string Hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

}  // namespace

PictureCache::PictureCache(fs::path folder) : PictureCache(std::move(folder), Limits{}) {}

PictureCache::PictureCache(fs::path folder, Limits limits) : _folder(std::move(folder)), _limits(limits) {}

PictureCache::~PictureCache() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        std::move(_offered.begin(), _offered.end(), std::back_inserter(_ready));
        _offered.clear();
        if (!_running && !_ready.empty()) StartWriterLocked();
    }
    if (_writer.joinable()) _writer.join();
}

std::uint64_t PictureCache::Hash(const void* data, std::size_t size, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* const end = p + size;
    std::uint64_t h;
    if (size >= 32) {
        std::uint64_t v1 = seed + kP1 + kP2, v2 = seed + kP2, v3 = seed, v4 = seed - kP1;
        for (; end - p >= 32; p += 32) {
            v1 = Round(v1, Load64(p));
            v2 = Round(v2, Load64(p + 8));
            v3 = Round(v3, Load64(p + 16));
            v4 = Round(v4, Load64(p + 24));
        }
        h = Rotl(v1, 1) + Rotl(v2, 7) + Rotl(v3, 12) + Rotl(v4, 18);
        for (std::uint64_t v : {v1, v2, v3, v4}) h = (h ^ Round(0, v)) * kP1 + kP4;
    } else {
        h = seed + kP5;
    }
    h += size;
    for (; end - p >= 8; p += 8) h = Rotl(h ^ Round(0, Load64(p)), 27) * kP1 + kP4;
    if (end - p >= 4) {
        h = Rotl(h ^ (Load32(p) * kP1), 23) * kP2 + kP3;
        p += 4;
    }
    for (; p < end; ++p) h = Rotl(h ^ (*p * kP5), 11) * kP1;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

std::uint64_t PictureCache::Key(std::string_view content, int width, int height) {
    // A newer SDL_image may rasterise the same SVG otherwise.
    const SDL_version* image = IMG_Linked_Version();
    const std::uint64_t parts[] = {Hash(content.data(), content.size()),
                                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)),
                                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(height)),
                                   kFormatVersion,
                                   image ? (std::uint64_t(image->major) << 16 | std::uint64_t(image->minor) << 8 |
                                            image->patch)
                                         : 0};
    return Hash(parts, sizeof parts);
}

fs::path PictureCache::EntryPath(std::uint64_t key) const { return _folder / (Hex(key) + kExtension); }

SDL_Surface* PictureCache::Find(std::uint64_t key) const {
    const fs::path path = EntryPath(key);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;  // not kept yet
    SDL_Surface* surface = nullptr;
    auto refuse = [&](const std::string& why) -> SDL_Surface* {
        if (surface) SDL_FreeSurface(surface);
        ::close(fd);
        std::error_code ec;
        fs::remove(path, ec);
        log::Warning("kept picture " + path.string() + " " + why + ": removed, the picture is rasterised again");
        return nullptr;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return refuse("cannot be read");
    Header header{};
    if (!ReadAll(fd, &header, sizeof header)) return refuse("is shorter than its header");
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return refuse("is not a kept picture");
    if (header.version != kFormatVersion) return refuse("has format " + std::to_string(header.version));
    if (header.key != key) return refuse("holds another picture");
    if (header.width < 1 || header.height < 1 || header.width > kMaxSide || header.height > kMaxSide)
        return refuse("has an impossible size");
    const std::uint64_t pixelBytes = std::uint64_t(header.width) * header.height * 4;
    if (static_cast<std::uint64_t>(st.st_size) != sizeof header + pixelBytes)
        return refuse("is " + std::to_string(st.st_size) + " bytes, not " + std::to_string(sizeof header + pixelBytes));
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width), static_cast<int>(header.height), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    if (!surface || static_cast<std::uint64_t>(surface->pitch) != std::uint64_t(header.width) * 4) {
        if (surface) SDL_FreeSurface(surface);
        ::close(fd);
        return nullptr;  // no memory for it: rasterised as if not kept
    }
    if (!ReadAll(fd, surface->pixels, pixelBytes)) return refuse("cannot be read whole");
    if (Hash(surface->pixels, pixelBytes) != header.checksum) return refuse("fails its checksum");
    ::futimens(fd, nullptr);  // recently used: the bound removes others first
    ::close(fd);
    return surface;
}

void PictureCache::Offer(std::uint64_t key, const SDL_Surface* argb) {
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(argb)) return;
    Entry entry{key, argb->w, argb->h, std::vector<std::uint32_t>(std::size_t(argb->w) * argb->h)};
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(entry.pixels.data() + std::size_t(y) * argb->w, static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                    std::size_t(argb->w) * 4);
    }
    std::lock_guard lock(_mutex);
    if (_stop) return;
    _offered.push_back(std::move(entry));
}

void PictureCache::FrameDrawn() {
    std::lock_guard lock(_mutex);
    // The first frame also starts the writer, which tidies the folder.
    if (_started && _offered.empty()) return;
    std::move(_offered.begin(), _offered.end(), std::back_inserter(_ready));
    _offered.clear();
    if (!_running) StartWriterLocked();
}

void PictureCache::Flush() {
    std::unique_lock lock(_mutex);
    std::move(_offered.begin(), _offered.end(), std::back_inserter(_ready));
    _offered.clear();
    if (!_running) StartWriterLocked();
    _idle.wait(lock, [this] { return !_running; });
}

void PictureCache::StartWriterLocked() {
    // The writer before has finished (it is not running): joining is at once.
    if (_writer.joinable()) _writer.join();
    _started = true;
    _running = true;
    _writer = std::thread([this] { Run(); });
}

void PictureCache::Run() {
    if (!_opened && !_refused && OpenFolder()) KeepWithinBound();
    std::unique_lock lock(_mutex);
    while (!_ready.empty()) {
        std::vector<Entry> batch = std::move(_ready);
        _ready.clear();
        lock.unlock();
        for (const Entry& e : batch) Write(e);
        if (!_refused) KeepWithinBound();
        batch.clear();
        lock.lock();
    }
    // Nothing waits at the quit for a writer with nothing to write.
    _running = false;
    _idle.notify_all();
}

bool PictureCache::OpenFolder() {
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec) {
        Refuse("cannot make " + _folder.string() + ": " + ec.message());
        return false;
    }
    if (const int removed = folders::RemoveStaleTemporaries(_folder); removed > 0) {
        log::Info("Removed " + std::to_string(removed) + " temporary file(s) a stopped game left in " + _folder.string());
    }
    _opened = true;
    return true;
}

void PictureCache::Write(const Entry& entry) {
    if (_refused || !_opened) return;
    const fs::path path = EntryPath(entry.key);
    std::error_code ec;
    if (fs::exists(path, ec)) return;  // kept already (made twice, or by another game)
    const std::size_t pixelBytes = entry.pixels.size() * 4;
    const std::uintmax_t bytes = sizeof(Header) + pixelBytes;
    if (bytes > _limits.maxBytes) return;
    struct statvfs disk {};
    if (::statvfs(_folder.c_str(), &disk) == 0) {
        const std::uintmax_t free = std::uintmax_t(disk.f_bavail) * disk.f_frsize;
        if (free < bytes + _limits.keepFreeBytes) {
            Refuse("the disk holding " + _folder.string() + " has " + std::to_string(free >> 20) + " MiB free");
            return;
        }
    }
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFormatVersion;
    header.key = entry.key;
    header.width = static_cast<std::uint32_t>(entry.width);
    header.height = static_cast<std::uint32_t>(entry.height);
    header.checksum = Hash(entry.pixels.data(), pixelBytes);
    std::string content(bytes, '\0');
    std::memcpy(content.data(), &header, sizeof header);
    std::memcpy(content.data() + sizeof header, entry.pixels.data(), pixelBytes);
    std::string error;
    if (!folders::WriteFileAtomically(path, content, &error)) Refuse(error);
}

void PictureCache::KeepWithinBound() {
    struct Kept {
        fs::path path;
        std::uintmax_t bytes;
        fs::file_time_type used;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(_folder, ec)) {
        std::error_code e;
        if (item.path().extension() != kExtension || !item.is_regular_file(e)) continue;
        Kept k{item.path(), item.file_size(e), item.last_write_time(e)};
        if (e) continue;
        total += k.bytes;
        kept.push_back(std::move(k));
    }
    if (total <= _limits.maxBytes) return;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& k : kept) {
        if (total <= _limits.maxBytes) break;
        std::error_code e;
        if (fs::remove(k.path, e)) total -= k.bytes;
    }
}

void PictureCache::Refuse(const std::string& why) {
    if (_refused) return;
    _refused = true;
    log::Warning("pictures are not kept between starts this time: " + why);
}

}  // namespace platform
