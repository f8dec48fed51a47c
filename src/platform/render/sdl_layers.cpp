// Layers off screen: a part of the frame drawn once into a picture of its own
// and laid over later frames whole (Renderer::BeginLayer and DrawLayer).
//
// The picture is drawn in the stage's top-left corner of the surface itself,
// whose pixels are put aside first and put back after, so sprites, labels,
// boxes and turned copies land in it through the very paths that draw them
// into the frame: an opaque pixel of the layer is the pixel those draws
// would have made on the frame.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/layer_composite.hpp"
#include "platform/render/sdl_renderer.hpp"

namespace platform {
namespace {

// Layers unused this many frames are let go when another is made.
constexpr std::uint64_t kLayerEvictAfterFrames = 120;

software_blit::Pixels View(SDL_Surface* s) {
    return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

// Copies a width x height block of `from` at (x, y) into rows of `width` (or back).
void CopyOut(SDL_Surface* from, int x, int y, int width, int height, std::uint32_t* to) {
    for (int row = 0; row < height; ++row) {
        const auto* src = static_cast<const std::uint32_t*>(from->pixels) + static_cast<std::ptrdiff_t>(y + row) * (from->pitch / 4) + x;
        std::copy(src, src + width, to + static_cast<std::ptrdiff_t>(row) * width);
    }
}
void CopyIn(const std::uint32_t* from, SDL_Surface* to, int x, int y, int width, int height) {
    for (int row = 0; row < height; ++row) {
        auto* dst = static_cast<std::uint32_t*>(to->pixels) + static_cast<std::ptrdiff_t>(y + row) * (to->pitch / 4) + x;
        std::copy(from + static_cast<std::ptrdiff_t>(row) * width, from + static_cast<std::ptrdiff_t>(row + 1) * width, dst);
    }
}

bool Usable(SDL_Surface* s) { return s && s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s); }

}  // namespace

bool SdlRenderer::HasLayer(std::uint64_t key, std::uint64_t version) const {
    const auto it = _layers.find(key);
    return it != _layers.end() && it->second.whole && it->second.whole->version == version;
}

int SdlRenderer::LayerRowsMade(std::uint64_t key, std::uint64_t version) const {
    const auto it = _layers.find(key);
    if (it == _layers.end() || !it->second.making || it->second.making->version != version) return 0;
    return it->second.making->rowsMade;
}

std::optional<Vec2> SdlRenderer::BeginLayer(std::uint64_t key, std::uint64_t version, int width, int height,
                                            int firstRow, int rows) {
    SDL_Surface* surface = SoftwareTarget();
    if (_layerInProgress || !Usable(surface) || width <= 0 || height <= 0 || firstRow < 0 || rows <= 0 ||
        firstRow + rows > height) {
        return std::nullopt;
    }
    // The band is drawn in the stage's corner: what lies outside the stage is never drawn.
    const Rect stage = Viewport();
    const int x = static_cast<int>(std::ceil(stage.x)), y = static_cast<int>(std::ceil(stage.y));
    if (x + width > static_cast<int>(std::floor(stage.xMax())) || y + rows > static_cast<int>(std::floor(stage.yMax())) ||
        x + width > surface->w || y + rows > surface->h) {
        return std::nullopt;
    }
    for (auto it = _layers.begin(); it != _layers.end();) {
        if (it->first != key && _frame - it->second.lastFrame > kLayerEvictAfterFrames) it = _layers.erase(it);
        else ++it;
    }
    Layer& layer = _layers[key];
    layer.lastFrame = _frame;
    LayerPicture& making = layer.making ? *layer.making : layer.making.emplace();
    if (making.version != version || making.width != width || making.height != height || making.rowsMade != firstRow) {
        if (firstRow != 0) return std::nullopt;  // the rows above are not this picture's
        making = LayerPicture{std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
                              width, height, version, 0};
    }
    SDL_RenderFlush(_renderer);  // the frame so far is in the surface before it is put aside
    LayerInProgress band{key, x, y, width, firstRow, rows,
                         std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows)),
                         _limit};
    CopyOut(surface, x, y, width, rows, band.underneath.data());
    // Transparent black, by hand: SDL_FillRect would keep to the surface's
    // clip, which SDL's renderer leaves set to the last clip drawn under.
    for (int row = 0; row < rows; ++row) {
        auto* line = static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y + row) * (surface->pitch / 4) + x;
        std::fill(line, line + width, 0u);
    }
    const SDL_Rect area{x, y, width, rows};
    _limit.reset();
    SDL_RenderSetClipRect(_renderer, &area);
    _layerInProgress = std::move(band);
    return Vec2{static_cast<float>(x), static_cast<float>(y - firstRow)};
}

void SdlRenderer::EndLayer() {
    if (!_layerInProgress) return;
    LayerInProgress band = std::move(*_layerInProgress);
    _layerInProgress.reset();
    SDL_Surface* surface = SoftwareTarget();
    SDL_RenderFlush(_renderer);
    Layer& layer = _layers[band.key];
    LayerPicture& making = *layer.making;
    CopyOut(surface, band.x, band.y, band.width, band.rows,
            making.pixels.data() + static_cast<std::ptrdiff_t>(band.firstRow) * making.width);
    CopyIn(band.underneath.data(), surface, band.x, band.y, band.width, band.rows);
    _limit = band.limit;
    making.rowsMade = band.firstRow + band.rows;
    if (making.rowsMade == making.height) {
        layer.whole = std::move(making);
        layer.making.reset();
    }
}

void SdlRenderer::DrawLayer(std::uint64_t key, int x, int y) {
    ++_stats.drawCalls;
    const auto it = _layers.find(key);
    SDL_Surface* surface = SoftwareTarget();
    if (it == _layers.end() || !it->second.whole || !Usable(surface)) return;
    it->second.lastFrame = _frame;
    const LayerPicture& picture = *it->second.whole;
    SDL_Rect clip{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(_renderer, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return;  // all clipped away
    }
    SDL_RenderFlush(_renderer);  // what was drawn before goes under the layer
    software_blit::Pixels target = View(surface);
    layer_composite::Over({picture.pixels.data(), picture.width, picture.height, picture.width}, target, x, y,
                          {clip.x, clip.y, clip.w, clip.h});
}

}  // namespace platform
