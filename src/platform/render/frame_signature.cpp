#include "platform/render/frame_signature.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/render/capped_raster.hpp"
#include "platform/render/placement_area.hpp"

namespace platform {
namespace {

constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

// Tags keep a fill from hashing like a sprite drawn with the same numbers.
enum Call : std::uint64_t { kFill = 1, kSprite, kText, kPixels, kClip, kNoClip };

void Fold(std::uint64_t& hash, std::uint64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= kPrime;
    }
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

}  // namespace

// Changed areas this close are drawn as one: each rectangle costs a pass
// over the frame's calls and a present of its own.
constexpr float kMergeGap = 48.0f;

std::vector<Rect> MergeNearby(std::vector<Rect> areas, float gap) {
    std::erase_if(areas, [](const Rect& r) { return r.Empty(); });
    auto near = [gap](const Rect& a, const Rect& b) {
        return a.x <= b.xMax() + gap && b.x <= a.xMax() + gap && a.y <= b.yMax() + gap && b.y <= a.yMax() + gap;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (!near(areas[i], areas[j])) continue;
                areas[i] = Union(areas[i], areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    return areas;
}

std::optional<std::vector<Rect>> ChangedAreas(const std::vector<DrawnCall>& before,
                                              const std::vector<DrawnCall>& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head].signature == after[head].signature) ++head;
    if (head == before.size() && head == after.size()) return std::nullopt;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail].signature == after[after.size() - 1 - tail].signature) {
        ++tail;
    }
    std::vector<Rect> areas;
    const std::size_t beforeEnd = before.size() - tail, afterEnd = after.size() - tail;
    if (beforeEnd - head == afterEnd - head) {
        // As many calls between the ends: the same call in each place, or a changed one.
        for (std::size_t i = head; i < beforeEnd; ++i) {
            if (before[i].signature == after[i].signature) continue;
            areas.push_back(before[i].area);
            areas.push_back(after[i].area);
        }
    } else {
        for (std::size_t i = head; i < beforeEnd; ++i) areas.push_back(before[i].area);
        for (std::size_t i = head; i < afterEnd; ++i) areas.push_back(after[i].area);
    }
    return MergeNearby(std::move(areas), kMergeGap);
}

void FrameSignature::Mix(std::uint64_t value) { Fold(_call, value); }

void FrameSignature::EndCall(const Rect& area) {
    Fold(_call, _clipHash);
    Fold(_hash, _call);
    _calls.push_back({_call, _clip ? area.Intersect(*_clip) : area});
    _call = kOffset;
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
    _call = kOffset;
    _calls.clear();
    _sprites.clear();
    _clip.reset();
    _clipHash = kNoClip;
    _frame = kOffset;
    Fold(_frame, static_cast<std::uint64_t>(static_cast<std::uint32_t>(Width())) << 32 |
                     static_cast<std::uint32_t>(Height()));
    const Rect v = Viewport();
    for (float f : {v.x, v.y, v.width, v.height}) Fold(_frame, std::bit_cast<std::uint32_t>(f));
    Fold(_hash, _frame);
}

void FrameSignature::FillRect(const Placement& where, Color color) {
    Mix(std::uint64_t{kFill});
    Mix(where);
    Mix(color);
    EndCall(color.a == 0 ? Rect{} : TouchedArea(where));
}

void FrameSignature::MixSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint) {
    Mix(std::uint64_t{kSprite});
    Mix(static_cast<std::uint64_t>(std::hash<std::string_view>{}(sprite.Name())));
    Mix(where);
    Mix(rasterSize.x);
    Mix(rasterSize.y);
    Mix(tint);
    EndCall(TouchedArea(where));
}

void FrameSignature::DrawSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint) {
    MixSprite(sprite, where, rasterSize, tint);
    // Rounded as a renderer rounds its raster sizes.
    if (!sprite.Empty()) {
        _sprites.push_back({sprite, std::clamp(static_cast<int>(std::lround(rasterSize.x)), 1, 4096),
                            std::clamp(static_cast<int>(std::lround(rasterSize.y)), 1, 4096)});
    }
}

void FrameSignature::DrawSpriteCapped(const Sprite& sprite, const Placement& where, Vec2 rasterSize, float cap,
                                      Color tint) {
    const std::optional<CappedRaster> capped =
        sprite.Empty() ? std::nullopt : CappedRasterOf(_real.SpriteSize(sprite), where, rasterSize, cap);
    if (!capped) {
        DrawSprite(sprite, where, rasterSize, tint);
        return;
    }
    MixSprite(sprite, where, rasterSize, tint);
    // The raster the real renderer makes for it: the sprite at its own
    // proportions for the drawn height, not stretched to the drawn width.
    _sprites.push_back({sprite, capped->width, capped->height});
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
    EndCall(TouchedArea(where));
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
    EndCall(TouchedArea(where));
}

void FrameSignature::SetClip(const std::optional<Rect>& clip) {
    // A clip changes nothing by itself: it joins each call drawn under it.
    _clip = clip;
    _clipHash = kOffset;
    if (!clip) {
        Fold(_clipHash, std::uint64_t{kNoClip});
        return;
    }
    Fold(_clipHash, std::uint64_t{kClip});
    for (float v : {clip->x, clip->y, clip->width, clip->height}) {
        Fold(_clipHash, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
    }
}

}  // namespace platform
