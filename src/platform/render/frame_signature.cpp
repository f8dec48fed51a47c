#include "platform/render/frame_signature.hpp"

#include <bit>
#include <functional>
#include <string_view>

namespace platform {
namespace {

constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

// Tags keep a fill from hashing like a sprite drawn with the same numbers.
enum Call : std::uint64_t { kFill = 1, kSprite, kText, kPixels, kClip, kNoClip };

}  // namespace

void FrameSignature::Mix(std::uint64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        _hash ^= (value >> (8 * i)) & 0xFF;
        _hash *= kPrime;
    }
}

void FrameSignature::Mix(float value) { Mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }

void FrameSignature::Mix(const Placement& where) {
    Mix(where.center.x);
    Mix(where.center.y);
    Mix(where.size.x);
    Mix(where.size.y);
    Mix(where.rotation);
    Mix(static_cast<std::uint64_t>(where.flipX));
}

void FrameSignature::Mix(Color c) {
    Mix(static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 8 | static_cast<std::uint64_t>(c.b) << 16 |
        static_cast<std::uint64_t>(c.a) << 24);
}

void FrameSignature::BeginFrame() {
    _hash = kOffset;
    Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(Width())) << 32 |
        static_cast<std::uint32_t>(Height()));
}

void FrameSignature::FillRect(const Placement& where, Color color) {
    Mix(std::uint64_t{kFill});
    Mix(where);
    Mix(color);
}

void FrameSignature::DrawSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint) {
    Mix(std::uint64_t{kSprite});
    Mix(static_cast<std::uint64_t>(std::hash<std::string_view>{}(sprite.Name())));
    Mix(where);
    Mix(rasterSize.x);
    Mix(rasterSize.y);
    Mix(tint);
}

void FrameSignature::DrawText(std::uint64_t key, std::uint64_t version, const TextRaster& raster,
                              const Placement& where, std::uint8_t alpha) {
    Mix(std::uint64_t{kText});
    Mix(key);
    Mix(version);
    Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(raster.width)) << 32 |
        static_cast<std::uint32_t>(raster.height));
    Mix(where);
    Mix(std::uint64_t{alpha});
}

void FrameSignature::DrawPixels(std::uint64_t key, std::uint64_t version, const PixelImage& pixels,
                                const Placement& where, Color tint) {
    Mix(std::uint64_t{kPixels});
    Mix(key);
    Mix(version);
    Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixels.width)) << 32 |
        static_cast<std::uint32_t>(pixels.height));
    Mix(where);
    Mix(tint);
}

void FrameSignature::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        Mix(std::uint64_t{kNoClip});
        return;
    }
    Mix(std::uint64_t{kClip});
    Mix(clip->x);
    Mix(clip->y);
    Mix(clip->width);
    Mix(clip->height);
}

}  // namespace platform
