// Layers off screen: a part of the frame drawn once into a picture of its own
// and laid over later frames whole (Renderer::BeginLayer and DrawLayer).
//
// The picture is drawn on the surface itself, in the stage's top-left corner,
// whose pixels are put aside first and put back after, so sprites, labels,
// boxes and turned copies land in it through the very paths that draw them
// into the frame (each part's place moved by whole pixels, which may round a
// part a pixel over).
//
// A standing picture is exact: the frame's own pixels in a box as the
// subtree left them, and what lay beneath before it was drawn; a later frame
// whose pixels beneath are the same gets the same pixels back.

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
    // The band is drawn inside the stage: what lies outside it is never drawn.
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
    LayerPicture& making = layer.making ? *layer.making : layer.making.emplace(LayerPicture{});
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

void SdlRenderer::DropLayers() {
    _layers.clear();
    _standing.clear();
}

namespace {

// The box in whole pixels, when it lies inside the surface.
std::optional<SDL_Rect> Inside(SDL_Surface* s, const Rect& box) {
    const SDL_Rect r{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                     static_cast<int>(box.height)};
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > s->w || r.y + r.h > s->h) return std::nullopt;
    return r;
}

bool SameAs(SDL_Surface* s, const SDL_Rect& r, const std::vector<std::uint32_t>& rows) {
    for (int row = 0; row < r.h; ++row) {
        const auto* line = static_cast<const std::uint32_t*>(s->pixels) + static_cast<std::ptrdiff_t>(r.y + row) * (s->pitch / 4) + r.x;
        if (!std::equal(line, line + r.w, rows.begin() + static_cast<std::ptrdiff_t>(row) * r.w)) return false;
    }
    return true;
}

}  // namespace

bool SdlRenderer::DrawStanding(std::uint64_t key, std::uint64_t version, const Rect& box) {
    SDL_Surface* surface = SoftwareTarget();
    const auto it = _standing.find(key);
    // A limited frame keeps last frame's pixels outside the limit: nothing to compare with.
    if (it == _standing.end() || _limit || _standingInProgress || !Usable(surface)) return false;
    Standing& standing = it->second;
    const std::optional<SDL_Rect> r = Inside(surface, box);
    if (standing.version != version || !r || r->x != standing.x || r->y != standing.y || r->w != standing.width ||
        r->h != standing.height) {
        return false;
    }
    SDL_RenderFlush(_renderer);  // the frame so far is what lies beneath
    if (!SameAs(surface, *r, standing.beneath)) return false;
    ++_stats.drawCalls;
    standing.lastFrame = _frame;
    CopyIn(standing.drawn.data(), surface, r->x, r->y, r->w, r->h);
    return true;
}

bool SdlRenderer::BeginStanding(std::uint64_t key, std::uint64_t version, const Rect& box) {
    SDL_Surface* surface = SoftwareTarget();
    if (_limit || _standingInProgress || _layerInProgress || !Usable(surface)) return false;
    const std::optional<SDL_Rect> r = Inside(surface, box);
    if (!r) return false;
    for (auto it = _standing.begin(); it != _standing.end();) {
        if (it->first != key && _frame - it->second.lastFrame > kLayerEvictAfterFrames) it = _standing.erase(it);
        else ++it;
    }
    SDL_RenderFlush(_renderer);
    Standing& standing = _standing[key];
    const auto size = static_cast<std::size_t>(r->w) * static_cast<std::size_t>(r->h);
    standing = Standing{version, r->x, r->y, r->w, r->h, std::vector<std::uint32_t>(size), std::vector<std::uint32_t>(size),
                        _frame};
    CopyOut(surface, r->x, r->y, r->w, r->h, standing.beneath.data());
    _standingInProgress = key;
    return true;
}

void SdlRenderer::EndStanding() {
    if (!_standingInProgress) return;
    Standing& standing = _standing[*_standingInProgress];
    _standingInProgress.reset();
    SDL_RenderFlush(_renderer);
    CopyOut(SoftwareTarget(), standing.x, standing.y, standing.width, standing.height, standing.drawn.data());
}

}  // namespace platform
