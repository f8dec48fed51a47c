#include "platform/fx/dissolve.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/fx/pixel_drawing.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/render/sprite_files.hpp"

namespace platform {
namespace {
// Pictures are dissolved at most this many pixels a side (the texture is
// stretched beyond): the work per frame stays small on a phone.
constexpr int kMaxSide = 512;

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}
}  // namespace

void Dissolve::Play() {
    _elapsed = 0.0f;
    _playing = true;
    _factor = 0.0f;
    ++_version;
}

void Dissolve::SetFactor(float factor) {
    _playing = false;
    const float f = std::clamp(factor, 0.0f, 1.0f);
    if (f != _factor) ++_version;
    _factor = f;
    _elapsed = f * duration;
}

void Dissolve::Update() {
    if (!_playing) return;
    _elapsed += Runtime::Current().DeltaTime();
    const float f = duration > 0.0f ? std::min(1.0f, _elapsed / duration) : 1.0f;
    if (f != _factor) ++_version;
    _factor = f;
    if (f >= 1.0f) {
        _playing = false;
        onComplete.Invoke();
    }
}

void Dissolve::SetSource(PixelImage source) {
    _source = std::move(source);
    _ownSource = true;
    _loadFailed = _source.Empty();
    _noise.clear();
    ++_version;
}

bool Dissolve::LoadSource(int width, int height) {
    if (_ownSource) return !_source.Empty();
    const Sprite& sprite = ActiveSprite();
    if (sprite == _sourceSprite && !_source.Empty() && _source.width == width && _source.height == height) return true;
    if (sprite == _sourceSprite && _loadFailed) return false;
    _sourceSprite = sprite;
    _loadFailed = true;
    _noise.clear();
    ++_version;
    if (sprite.Empty() || !Runtime::HasCurrent()) return false;
    auto file = SpriteFiles::Resolve(Runtime::Current().DataDir(), sprite);
    if (!file) {
        log::Warning("Dissolve: no picture '" + sprite.Name() + "'");
        return false;
    }
    std::string error;
    SDL_Surface* loaded = SpriteFiles::Load(*file, width, height, error);
    if (!loaded) {
        log::Warning("Dissolve: picture '" + sprite.Name() + "' does not load: " + error);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    // The picture covers the rect, as a sprite is stretched over it.
    PixelImage img(width, height);
    SDL_Surface* scaled = rgba;
    if (rgba->w != width || rgba->h != height) {
        scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (scaled) {
            SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(rgba, nullptr, scaled, nullptr);
        }
    }
    if (scaled) {
        SDL_LockSurface(scaled);
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(scaled->pixels) + static_cast<std::ptrdiff_t>(y) * scaled->pitch;
            std::copy(row, row + width * 4, img.rgba.begin() + static_cast<std::ptrdiff_t>(img.Offset(0, y)));
        }
        SDL_UnlockSurface(scaled);
        if (scaled != rgba) SDL_FreeSurface(scaled);
    }
    SDL_FreeSurface(rgba);
    _source = std::move(img);
    _loadFailed = false;
    return true;
}

void Dissolve::MakeNoise(int width, int height) {
    // Value noise: random values on a coarse grid, smoothly blended, two
    // octaves; then every pixel is given its rank, so the values spread evenly.
    Random random(seed);
    const float cell = std::max(2.0f, grain);
    auto layer = [&](float size) {
        const int gw = static_cast<int>(std::ceil(static_cast<float>(width) / size)) + 2;
        const int gh = static_cast<int>(std::ceil(static_cast<float>(height) / size)) + 2;
        std::vector<float> grid(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh));
        for (float& v : grid) v = random.NextFloat();
        return [grid = std::move(grid), gw, size](float x, float y) {
            const float gx = x / size, gy = y / size;
            const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
            float fx = gx - static_cast<float>(ix), fy = gy - static_cast<float>(iy);
            fx = fx * fx * (3 - 2 * fx);
            fy = fy * fy * (3 - 2 * fy);
            auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(j) * static_cast<std::size_t>(gw) + static_cast<std::size_t>(i)]; };
            const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx;
            const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx;
            return top + (bottom - top) * fy;
        };
    };
    auto coarse = layer(cell);
    auto fine = layer(cell / 3.0f);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<float> raw(count);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            raw[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                coarse(static_cast<float>(x), static_cast<float>(y)) * 0.7f + fine(static_cast<float>(x), static_cast<float>(y)) * 0.3f;
        }
    }
    // Ranks by a counting sort over fine bins (linear time: no hitch when a
    // picture first dissolves); within a bin, in pixel order.
    constexpr std::size_t kBins = 1u << 16;
    float lo = raw.empty() ? 0.0f : raw[0], hi = lo;
    for (float v : raw) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const float span = hi > lo ? hi - lo : 1.0f;
    auto bin = [&](float v) {
        return std::min(kBins - 1, static_cast<std::size_t>((v - lo) / span * static_cast<float>(kBins)));
    };
    std::vector<std::uint32_t> next(kBins, 0u);
    for (float v : raw) ++next[bin(v)];
    std::uint32_t running = 0;
    for (std::uint32_t& n : next) {
        const std::uint32_t here = n;
        n = running;
        running += here;
    }
    _noise.assign(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        _noise[i] = static_cast<float>(next[bin(raw[i])]++) / static_cast<float>(count);
    }
    _noiseWidth = width;
    _noiseHeight = height;
}

const PixelImage& Dissolve::Render(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    if (!LoadSource(width, height)) {
        _out = PixelImage();
        return _out;
    }
    const int w = _source.width, h = _source.height;
    if (_noise.empty() || _noiseWidth != w || _noiseHeight != h) {
        MakeNoise(w, h);
        _outFactor = -1.0f;
    }
    if (_out.width == w && _out.height == h && _outFactor == _factor && _outVersion == _version) return _out;
    if (_out.width != w || _out.height != h) _out = PixelImage(w, h);

    // Gone below the threshold; glowing just above it. The threshold runs
    // from below 0 (nothing gone) to 1 (all gone), so the edge has room at
    // both ends.
    const float e = std::max(0.0f, edgeWidth);
    const float threshold = _factor * (1.0f + e) - e;
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h); i < n; ++i) {
        const float v = _noise[i];
        const std::uint8_t* src = &_source.rgba[i * 4];
        std::uint8_t* dst = &_out.rgba[i * 4];
        if (v < threshold) {
            dst[0] = dst[1] = dst[2] = dst[3] = 0;
            continue;
        }
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        dst[3] = src[3];
        if (e > 0.0f && _factor > 0.0f && v < threshold + e) {
            const float glow = 1.0f - (v - threshold) / e;
            dst[0] = Mix(src[0], edgeColor.r, glow);
            dst[1] = Mix(src[1], edgeColor.g, glow);
            dst[2] = Mix(src[2], edgeColor.b, glow);
        }
    }
    _outFactor = _factor;
    _outVersion = _version;
    return _out;
}

std::optional<Vec2> Dissolve::NativeSize() const {
    if (_ownSource) {
        if (_source.Empty()) return std::nullopt;
        return Vec2{static_cast<float>(_source.width), static_cast<float>(_source.height)};
    }
    return Image::NativeSize();
}

std::optional<Vec2> Dissolve::PictureSize(Renderer& renderer) const {
    if (_ownSource) return NativeSize();
    const Sprite& s = ActiveSprite();
    if (s.Empty()) return std::nullopt;
    return renderer.SpriteSize(s);  // what Image::Draw fits the whole picture by
}

void Dissolve::Draw(const UiDrawContext& ctx) {
    // A whole sprite is drawn as any image; a picture of its own has no
    // sprite to draw, so it goes through the pixels at every factor.
    if (_factor <= 0.0f && !_ownSource) {
        Image::Draw(ctx);
        return;
    }
    if (_factor >= 1.0f) return;
    const Color c = FinalColor(ctx.alpha);
    if (c.a == 0 || ctx.rect.Empty()) return;
    Rect r = ctx.rect;
    if (preserveAspect) {
        if (auto size = PictureSize(ctx.renderer)) r = FitInside(r, *size);
    }
    const int w = static_cast<int>(std::lround(r.width * ctx.canvasScale));
    const int h = static_cast<int>(std::lround(r.height * ctx.canvasScale));
    const PixelImage& shown = Render(w, h);
    if (shown.Empty()) {
        // The renderer shows a missing sprite in its own way; an empty
        // picture of its own shows nothing.
        if (!_ownSource) Image::Draw(ctx);
        return;
    }
    DrawPixelImage(ctx.renderer, PixelKey(this), _version, shown, PlacementOf(ctx.toPixels, r), c);
}

}  // namespace platform
