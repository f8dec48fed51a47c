#include "platform/render/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/render/capped_raster.hpp"
#include "platform/render/font_library.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/placement_area.hpp"
#include "platform/render/software_blit.hpp"
#include "platform/render/sprite_files.hpp"

namespace platform {
namespace {

// Textures unused this many frames are dropped (checked once a second).
constexpr std::uint64_t kEvictAfterFrames = 300;
// Threads besides the caller's that rasterise a frame's new sprites.
constexpr std::size_t kPrepareHelpers = 3;
// Pixels of foreseen rasters copied into textures after a frame (a 1080x1920
// stage's half-size background is about 0.5 M).
constexpr std::size_t kForeseenPixelsPerFrame = 400'000;
// A frame drawn in longer than this takes none of them.
constexpr std::chrono::milliseconds kLongFrame{8};

// SDL mirrors a copy left to right and then turns it; a mirrored placement
// names the direction of the picture's own left-to-right axis, which that
// mirror reverses, so the turn is half a circle more.
double SdlAngle(const Placement& p) { return p.flipX ? p.rotation + 180.0 : p.rotation; }

SDL_FRect Box(const Placement& p) {
    return {p.center.x - p.size.x * 0.5f, p.center.y - p.size.y * 0.5f, p.size.x, p.size.y};
}

// The quad touches no pixel of the area.
bool Outside(const Placement& p, const Rect& area) { return TouchedArea(p).Intersect(area).Empty(); }

bool WholePixel(float v) { return v == std::floor(v); }

// A copy of `source` (its pixel size) into `box` lands texel for texel on
// whole pixels: every pixel centre meets a texel centre, where linear
// sampling gives the texel itself.
bool TexelForTexel(int sourceWidth, int sourceHeight, const SDL_FRect& box) {
    return box.w == static_cast<float>(sourceWidth) && box.h == static_cast<float>(sourceHeight) && WholePixel(box.x) &&
           WholePixel(box.y);
}

// Lays `src` over `dst` at (x, y), both 32-bit ARGB with straight alpha,
// compositing as "over" does, so neighbouring runs of a label never cut into
// each other's glyph edges (SDL's blend would darken edges on a transparent
// block; a plain copy would erase what an overhanging glyph left there).
void CompositeOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    for (int py = y0; py < y1; ++py) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + (py - y) * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + py * dst->pitch);
        for (int px = x0; px < x1; ++px) {
            const Uint32 sp = s[px - x];
            const Uint32 sa = sp >> 24;
            if (sa == 0) continue;
            const Uint32 dp = d[px];
            const Uint32 da = dp >> 24;
            if (sa == 255 || da == 0) {
                d[px] = sp;
                continue;
            }
            // Out alpha and colours, scaled by 255 * 255 to stay in integers.
            const Uint32 keep = da * (255 - sa);
            const Uint32 oa = sa * 255 + keep;
            auto channel = [&](int shift) {
                const Uint32 sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa * 255 + dc * keep) / oa) & 0xFF;
            };
            d[px] = ((oa + 127) / 255) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
        }
    }
}

// Whether every pixel of a 32-bit ARGB surface is fully opaque.
bool Opaque(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFFu) return false;
    }
    return true;
}

// The surface in 32-bit ARGB (the same one when it already is); nullptr on failure.
SDL_Surface* AsArgb(SDL_Surface* s) {
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// An SVG raster at exactly the asked size. NanoSVG keeps the picture's
// proportions and covers the box, so a box of other proportions would be
// stretched on every copy (SDL's linear stretch, the dearest copy there is);
// stretched once here, the same way, each copy is a plain one. nullptr stays.
SDL_Surface* AtAskedSize(SDL_Surface* s, int width, int height) {
    if (!s || (s->w == width && s->h == height) || s->format->format != SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sized) return s;
    if (SDL_SoftStretchLinear(s, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        return s;
    }
    SDL_FreeSurface(s);
    return sized;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path dataDir)
    : _renderer(renderer), _dataDir(std::move(dataDir)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() { DropTextures(); }

void SdlRenderer::DropTextures() {
    if (_foreseenBatch.valid()) {
        for (RasterJob& j : _foreseenBatch.get()) SDL_FreeSurface(j.surface);
    }
    for (RasterJob& j : _foreseenMade) SDL_FreeSurface(j.surface);
    _foreseenMade.clear();
    _foreseenInFlight.clear();
    _foreseenMissing.clear();
    _carried.clear();
    _dropUnusedCarried = false;
    for (auto& [key, entry] : _sprites) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : _textTextures) SDL_DestroyTexture(entry.texture);
    _sprites.clear();
    _texts.clear();
    _textTextures.clear();
    _cpuCopies.clear();
    _opaque.clear();
    for (auto& [source, copy] : _stretched) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    }
    _stretched.clear();
    _streaming.Clear();
    DropLayers();
}

void SdlRenderer::DropCachedTexturesForNewScene(const std::vector<SpriteRequest>& firstFrame) {
    std::unordered_set<std::string> drawn;
    for (const SpriteRequest& r : firstFrame) {
        // Its key whichever file it comes from (an SVG has one per size).
        drawn.insert(SpriteKey(r.sprite.Name(), true, r.width, r.height));
        drawn.insert(SpriteKey(r.sprite.Name(), false, r.width, r.height));
    }
    _carried.clear();
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        if (drawn.count(it->first) || (it->second.foreseenFrame != 0 && it->second.foreseenFrame == _frame)) {
            _carried.push_back(it->first);
            ++it;
        } else {
            DestroyTexture(it->second.texture);
            it = _sprites.erase(it);
        }
    }
    _dropUnusedCarried = true;
    // Labels and CPU pictures belong to their scene's objects: none comes back.
    for (auto& [key, entry] : _textTextures) DestroyTexture(entry.texture);
    _texts.clear();
    _textTextures.clear();
    _streaming.Clear();
    // Foreseen again by the new scene if it wants them. Of what is being
    // made, what was foreseen on the last frame (made ahead for the new
    // scene) is kept when done; the rest was the old scene's.
    _foreseenMissing.clear();
    for (auto& [key, foreseen] : _foreseenInFlight) {
        if (foreseen != _frame) foreseen = 0;
    }
}

void SdlRenderer::Retarget(SDL_Renderer* renderer) {
    DropTextures();
    _renderer = renderer;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

Rect SdlRenderer::Viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return _stagePortrait ? LetterboxViewport(w, h, *_stagePortrait) : LetterboxViewport(w, h);
}

void SdlRenderer::BeginFrame() {
    if (_pass == 0) {
        ++_frame;
        _frameBegan = std::chrono::steady_clock::now();
    }
    // The whole output, as it is now: SDL keeps its own viewport from the
    // last resize event it saw, and a fullscreen switch may bring none.
    SDL_RenderSetViewport(_renderer, nullptr);
    if (_limit) {
        // SDL takes an empty clip for none: an empty limit parks it on one off-screen pixel.
        const SDL_Rect r = _limit->Empty() ? SDL_Rect{-2, -2, 1, 1}
                                           : SDL_Rect{static_cast<int>(_limit->x), static_cast<int>(_limit->y),
                                                      static_cast<int>(_limit->width), static_cast<int>(_limit->height)};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    // Opaque fills need no blending (the software renderer pays per pixel for it).
    FillBars();
    // The stage's colour waits for the first draw, which may cover it.
    _stageFillPending = true;
    SetClip(std::nullopt);
}

void SdlRenderer::FillBars() {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    const Rect v = Viewport();
    // Black bars around the stage, the stage inside them: each pixel is filled once.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const SDL_FRect bars[4] = {{0, 0, fw, v.y},
                               {0, v.yMax(), fw, fh - v.yMax()},
                               {0, v.y, v.x, v.height},
                               {v.xMax(), v.y, fw - v.xMax(), v.height}};
    for (const SDL_FRect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(_renderer, &bar);
    }
}

void SdlRenderer::FillStage() {
    if (!std::exchange(_stageFillPending, false)) return;
    // Over the frame's whole area, whatever clip the first draw has set.
    const bool clipped = SDL_RenderIsClipEnabled(_renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    SetClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const Color bg = _stageColor;
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (!_limit || (_limit->x <= 0 && _limit->y <= 0 && _limit->xMax() >= static_cast<float>(w) &&
                    _limit->yMax() >= static_cast<float>(h))) {
        // The whole output is drawn again: a clear (which ignores the clip)
        // costs a software GL a quarter of a filled box; the bars go back on.
        SDL_RenderClear(_renderer);
        SDL_RenderSetClipRect(_renderer, nullptr);
        FillBars();
    } else {
        const Rect v = Viewport();
        const SDL_FRect box{v.x, v.y, v.width, v.height};
        SDL_RenderFillRectF(_renderer, &box);
    }
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
}

bool SdlRenderer::CoversStage(SDL_Texture* texture, const Placement& where) const {
    if (std::fabs(where.rotation) >= 0.01f || where.flipX) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 alpha = 0;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureAlphaMod(texture, &alpha);
    if (mode != SDL_BLENDMODE_NONE || alpha != 255) return false;  // what is beneath would show
    // The frame's area in whole pixels, and the clip must be all of it.
    Rect area = Viewport();
    if (_limit) area = area.Intersect(*_limit);
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    const int x1 = static_cast<int>(std::ceil(area.xMax())), y1 = static_cast<int>(std::ceil(area.yMax()));
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(_renderer, &clip);
        if (clip.x > x0 || clip.y > y0 || clip.x + clip.w < x1 || clip.y + clip.h < y1) return false;
    }
    // GL fills the pixels whose centres the box holds, SDL's software renderer
    // the box's whole pixels by truncation: on whole pixels or with two to
    // spare each way, both fill all of the area.
    const SDL_FRect box = Box(where);
    const bool whole = WholePixel(box.x) && WholePixel(box.y) && WholePixel(box.w) && WholePixel(box.h);
    const float spare = whole ? 0.0f : 2.0f;
    return box.x <= static_cast<float>(x0) - spare && box.y <= static_cast<float>(y0) - spare &&
           box.x + box.w >= static_cast<float>(x1) + spare && box.y + box.h >= static_cast<float>(y1) + spare;
}

void SdlRenderer::LimitDrawingTo(const std::optional<Rect>& area) {
    if (!area) {
        _limit.reset();
        return;
    }
    // Whole pixels holding the area (nothing at all: an empty one).
    const float x0 = std::floor(area->x), y0 = std::floor(area->y);
    const float x1 = std::ceil(area->xMax()), y1 = std::ceil(area->yMax());
    _limit = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    Rect area = Viewport();
    if (clip) area = area.Intersect(*clip);
    if (_limit) area = area.Intersect(*_limit);
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    const int x1 = static_cast<int>(std::ceil(area.xMax())), y1 = static_cast<int>(std::ceil(area.yMax()));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as "no clip": park it on one off-screen pixel instead.
        const SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(_renderer, &none);
        return;
    }
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlRenderer::FillRect(const Placement& where, Color color) {
    ++_stats.drawCalls;
    if (color.a == 0 || (_limit && Outside(where, *_limit))) return;
    FillStage();
    SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (std::fabs(where.rotation) < 0.01f) {
        const SDL_FRect box = Box(where);
        if (color.a != 255 && BlendIntoSurface(box, color)) return;
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(_renderer, &box);
        return;
    }
    const float r = where.rotation * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    const float hx = where.size.x * 0.5f, hy = where.size.y * 0.5f;
    const SDL_Color c{color.r, color.g, color.b, color.a};
    SDL_Vertex v[4];
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
        // Clockwise on screen (y down), as SDL turns its copies.
        v[i].position = {where.center.x + corners[i][0] * cs - corners[i][1] * sn,
                         where.center.y + corners[i][0] * sn + corners[i][1] * cs};
        v[i].color = c;
        v[i].tex_coord = {0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

bool SdlRenderer::BlendIntoSurface(const SDL_FRect& box, Color color) {
    SDL_Surface* surface = SoftwareTarget();
    // It keeps the target's opacity, right for the frame but not for a layer's clear pixels.
    if (_layerInProgress) return false;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) return false;
    SDL_Rect area{0, 0, surface->w, surface->h};
    SDL_Rect clip;
    SDL_RenderGetClipRect(_renderer, &clip);
    if (SDL_RenderIsClipEnabled(_renderer) && !SDL_IntersectRect(&area, &clip, &area)) return true;  // all clipped away
    // The pixels whose centres the box covers, as SDL's own fill takes them.
    const int x0 = std::max(area.x, static_cast<int>(std::lround(box.x)));
    const int y0 = std::max(area.y, static_cast<int>(std::lround(box.y)));
    const int x1 = std::min(area.x + area.w, static_cast<int>(std::lround(box.x + box.w)));
    const int y1 = std::min(area.y + area.h, static_cast<int>(std::lround(box.y + box.h)));
    if (x0 >= x1 || y0 >= y1) return true;
    SDL_RenderFlush(_renderer);  // what was drawn before goes under the box
    const Uint32 a = color.a, keep = 255 - a;
    // Red and blue side by side in 16-bit lanes, green alone, each channel as
    // (c * keep + colour * a) / 255, rounded: (v + 128 + ((v + 128) >> 8)) >> 8
    // divides by 255 exactly for v < 65536, and no lane carries into the next.
    const Uint32 rb = (Uint32{color.r} << 16 | color.b) * a + 0x00800080u, g = color.g * a + 0x80u;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 p = row[x];
            Uint32 vrb = (p & 0x00FF00FFu) * keep + rb;
            vrb = ((vrb + ((vrb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            Uint32 vg = ((p >> 8) & 0xFFu) * keep + g;
            vg = (vg + (vg >> 8)) >> 8;
            row[x] = (p & 0xFF000000u) | vrb | vg << 8;
        }
    }
    return true;
}

void SdlRenderer::Copy(SDL_Texture* texture, const Placement& where) {
    ++_stats.drawCalls;
    if (_limit && Outside(where, *_limit)) return;  // the texture stays in use, undrawn
    // An opaque picture over the whole frame hides the stage: no need to fill it.
    if (_stageFillPending && CoversStage(texture, where)) _stageFillPending = false;
    FillStage();
    const SDL_FRect box = Box(where);
    if (std::fabs(where.rotation) < 0.01f && !where.flipX) {
        if (SDL_Texture* stretched = Stretched(texture, box)) texture = stretched;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SampleNearest(texture, TexelForTexel(tw, th, box));
        SDL_RenderCopyF(_renderer, texture, nullptr, &box);
        return;
    }
    // Turned or mirrored: off screen, straight into the surface (SDL's own
    // stretches upright copies faster than this does).
    if (CopyIntoSurface(texture, box, SdlAngle(where), where.flipX)) return;
    const SDL_FPoint centre{box.w * 0.5f, box.h * 0.5f};
    SampleNearest(texture, false);
    SDL_RenderCopyExF(_renderer, texture, nullptr, &box, SdlAngle(where), &centre,
                      where.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::SampleNearest(SDL_Texture* texture, bool nearest) {
    if (SoftwareTarget()) return;  // SDL's software renderer copies such a box pixel for pixel anyway
    const SDL_ScaleMode want = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == want) return;
    // SDL hands the mode to GL at once: copies queued before keep theirs.
    SDL_RenderFlush(_renderer);
    SDL_SetTextureScaleMode(texture, want);
}

void SdlRenderer::SetBlending(SDL_Texture* texture, std::uint8_t alpha, bool turned) {
    const bool plain = alpha == 255 && !turned && _opaque.count(texture);
    SDL_SetTextureBlendMode(texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlRenderer::KeepCpuCopy(SDL_Texture* texture, SDL_Surface* argb) {
    if (!SoftwareTarget() || argb->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(argb)) return;
    CpuCopy copy{std::vector<std::uint32_t>(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h)),
                 argb->w, argb->h};
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, copy.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    _cpuCopies.insert_or_assign(texture, std::move(copy));
}

void SdlRenderer::DestroyTexture(SDL_Texture* texture) {
    _cpuCopies.erase(texture);
    _opaque.erase(texture);
    if (auto it = _stretched.find(texture); it != _stretched.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        _stretched.erase(it);
    }
    SDL_DestroyTexture(texture);
}

SDL_Texture* SdlRenderer::Stretched(SDL_Texture* texture, const SDL_FRect& box) {
    SDL_Surface* surface = SoftwareTarget();
    if (!_opaque.count(texture)) return nullptr;
    // In a window only a box on whole pixels, where the kept copy is then
    // drawn texel for texel as the stretch would have drawn it.
    if (!surface && !(WholePixel(box.x) && WholePixel(box.y) && WholePixel(box.w) && WholePixel(box.h))) return nullptr;
    // SDL's software renderer takes the whole pixels of the box by truncation.
    const int x = static_cast<int>(box.x), y = static_cast<int>(box.y);
    const int w = static_cast<int>(box.w), h = static_cast<int>(box.h);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (w <= 0 || h <= 0 || (w == tw && h == th)) return nullptr;
    // Only where SDL would stretch it plainly: untinted, opaque, and wholly
    // inside the target and the clip (a cut stretch maps its pixels otherwise).
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &mode);
    if (r != 255 || g != 255 || b != 255 || a != 255 || mode != SDL_BLENDMODE_NONE) return nullptr;
    if (surface && (x < 0 || y < 0 || x + w > surface->w || y + h > surface->h)) return nullptr;
    if (surface && SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(_renderer, &clip);
        if (x < clip.x || y < clip.y || x + w > clip.x + clip.w || y + h > clip.y + clip.h) return nullptr;
    }
    StretchedCopy& copy = _stretched[texture];
    const bool sameSize = copy.width == w && copy.height == h;
    if (sameSize && copy.texture) return copy.texture;
    const bool askedBefore = sameSize && copy.askedFrame != 0 && _frame - copy.askedFrame <= 1;
    if (copy.texture) {  // made at another size
        SDL_DestroyTexture(copy.texture);
        copy.texture = nullptr;
    }
    copy.width = w;
    copy.height = h;
    copy.askedFrame = _frame;
    if (!askedBefore) return nullptr;
    SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    SampleNearest(texture, false);  // stretched as a copy of it is drawn
    SDL_Texture* before = SDL_GetRenderTarget(_renderer);
    // A texture target comes back without its clip: the frame's is put back.
    const bool clipped = SDL_RenderIsClipEnabled(_renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    const SDL_Rect whole{0, 0, w, h};
    const bool ok = SDL_SetRenderTarget(_renderer, made) == 0 && SDL_RenderCopy(_renderer, texture, nullptr, &whole) == 0;
    SDL_SetRenderTarget(_renderer, before);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    if (!ok) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    copy.texture = made;
    return made;
}

bool SdlRenderer::CopyIntoSurface(SDL_Texture* texture, const SDL_FRect& box, double angle, bool flipX) {
    const auto found = _cpuCopies.find(texture);
    if (found == _cpuCopies.end()) return false;
    SDL_Surface* surface = SoftwareTarget();
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) return false;
    SDL_Rect clip{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(_renderer, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return true;  // all clipped away
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_RenderFlush(_renderer);  // what was drawn before goes under the copy
    const CpuCopy& cpu = found->second;
    software_blit::Pixels target{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                                 surface->pitch / 4};
    software_blit::Draw({cpu.pixels.data(), cpu.width, cpu.height, cpu.width}, target,
                        {.x = box.x, .y = box.y, .w = box.w, .h = box.h, .angle = static_cast<float>(angle), .flipX = flipX},
                        {clip.x, clip.y, clip.w, clip.h}, {.r = r, .g = g, .b = b, .a = a});
    return true;
}

void SdlRenderer::ReportMissing(const std::string& name, const std::string& why) {
    if (_refused.insert(name).second) log::Error("sprite '" + name + "' " + why);
}

std::optional<Vec2> SdlRenderer::SpriteSize(const Sprite& sprite) {
    auto it = _sizes.find(sprite.Name());
    if (it != _sizes.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = SpriteFiles::Resolve(_dataDir, sprite)) size = SpriteFiles::NaturalSize(*file);
    _sizes.emplace(sprite.Name(), size);
    return size;
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite& sprite, int width, int height) {
    const std::string& name = sprite.Name();
    if (_refused.count(name)) return nullptr;
    auto file = SpriteFiles::Resolve(_dataDir, sprite);
    if (!file) {
        ReportMissing(name, "is missing: no art/" + name + ".svg or .png");
        return nullptr;
    }
    const std::string key = SpriteKey(name, file->extension() == ".svg", width, height);
    if (_foreseenInFlight.count(key)) CollectForeseen(true);  // being made: wait for it
    auto it = _sprites.find(key);
    if (it != _sprites.end()) {
        it->second.lastFrame = _frame;
        return it->second.texture;
    }
    std::string error;
    const bool svg = file->extension() == ".svg";
    SDL_Surface* surface = SpriteFiles::Load(*file, width, height, error);
    if (!surface) {
        ReportMissing(name, "refused (" + file->filename().string() + " " + error + ")");
        return nullptr;
    }
    return CacheSprite(key, name, svg ? AtAskedSize(surface, width, height) : surface);
}

std::string SdlRenderer::SpriteKey(const std::string& name, bool svg, int width, int height) {
    return svg ? name + "|" + std::to_string(width) + "x" + std::to_string(height) : name + "|png";
}

SDL_Texture* SdlRenderer::CacheSprite(const std::string& key, const std::string& name, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (texture) {
        KeepCpuCopy(texture, surface);
        if (Opaque(surface)) _opaque.insert(texture);
    }
    SDL_FreeSurface(surface);
    if (!texture) {
        log::Error("cannot make a texture for sprite '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++_stats.spriteRasterisations;
    _sprites[key] = {texture, 0, _frame};
    return texture;
}

void SdlRenderer::Prepare(const std::vector<SpriteRequest>& requests) {
    // What the background is making for this frame is waited for, not made twice.
    if (!_foreseenInFlight.empty() && std::any_of(requests.begin(), requests.end(), [this](const SpriteRequest& r) {
            return _foreseenInFlight.count(SpriteKey(r.sprite.Name(), true, r.width, r.height)) != 0;
        }))
        CollectForeseen(true);
    std::vector<RasterJob> jobs;
    for (const SpriteRequest& r : requests) {
        std::optional<RasterJob> job = JobFor(r.sprite, r.width, r.height);
        if (!job) continue;
        if (std::any_of(jobs.begin(), jobs.end(), [&job](const RasterJob& j) { return j.key == job->key; })) continue;
        jobs.push_back(std::move(*job));
    }
    if (jobs.size() < 2) return;  // nothing to share out
    // NanoSVG keeps no state between calls: each thread parses and fills its own.
    std::atomic<std::size_t> next{0};
    auto work = [&jobs, &next] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            jobs[i].surface = AtAskedSize(SpriteFiles::Load(jobs[i].file, jobs[i].width, jobs[i].height, jobs[i].error),
                                          jobs[i].width, jobs[i].height);
        }
    };
    const std::size_t helpers = std::min<std::size_t>(jobs.size() - 1, kPrepareHelpers);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (RasterJob& j : jobs) {
        if (!j.surface) {
            ReportMissing(j.name, "refused (" + j.file.filename().string() + " " + j.error + ")");
            continue;
        }
        CacheSprite(j.key, j.name, j.surface);
    }
}

void SdlRenderer::Foresee(const Sprite& sprite, Vec2 rasterSize) {
    if (sprite.Empty()) return;
    const int w = std::clamp(static_cast<int>(std::lround(rasterSize.x)), 1, 4096);
    const int h = std::clamp(static_cast<int>(std::lround(rasterSize.y)), 1, 4096);
    // Only an SVG has a raster per size (and only an SVG is made ahead).
    const std::string key = SpriteKey(sprite.Name(), true, w, h);
    if (auto it = _sprites.find(key); it != _sprites.end()) {
        it->second.lastFrame = _frame;
        it->second.foreseenFrame = _frame;
        return;
    }
    if (auto it = _foreseenInFlight.find(key); it != _foreseenInFlight.end()) {
        it->second = _frame;
        return;
    }
    if (_foreseenMissing.size() >= 64) return;  // the rest when these are made
    std::optional<RasterJob> job = JobFor(sprite, w, h);
    if (!job) return;
    if (std::any_of(_foreseenMissing.begin(), _foreseenMissing.end(), [&](const RasterJob& j) { return j.key == job->key; }))
        return;
    _foreseenMissing.push_back(std::move(*job));
}

std::optional<SdlRenderer::RasterJob> SdlRenderer::JobFor(const Sprite& sprite, int width, int height) {
    const std::string& name = sprite.Name();
    if (_refused.count(name)) return std::nullopt;
    auto file = SpriteFiles::Resolve(_dataDir, sprite);
    if (!file || file->extension() != ".svg") return std::nullopt;  // drawn (or reported) as they come
    std::string key = SpriteKey(name, true, width, height);
    if (_sprites.count(key)) return std::nullopt;
    return RasterJob{std::move(key), name, *file, width, height, nullptr, {}};
}

void SdlRenderer::CollectForeseen(bool wait) {
    if (_foreseenBatch.valid() && (wait || _foreseenBatch.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        for (RasterJob& j : _foreseenBatch.get()) _foreseenMade.push_back(std::move(j));
    }
    // Uploaded a few at a time after a frame, so a big batch (a coming
    // scene's art) is not all copied into textures during one frame; a draw
    // that needs one takes them all at once.
    std::size_t pixels = 0;
    while (!_foreseenMade.empty() && (wait || pixels < kForeseenPixelsPerFrame)) {
        RasterJob j = std::move(_foreseenMade.front());
        _foreseenMade.pop_front();
        const auto flight = _foreseenInFlight.find(j.key);
        const bool wanted = flight != _foreseenInFlight.end() && flight->second != 0;
        if (flight != _foreseenInFlight.end()) _foreseenInFlight.erase(flight);
        if (!j.surface) {
            ReportMissing(j.name, "refused (" + j.file.filename().string() + " " + j.error + ")");
            continue;
        }
        pixels += static_cast<std::size_t>(j.surface->w) * static_cast<std::size_t>(j.surface->h);
        if (!wanted || _sprites.count(j.key)) {
            SDL_FreeSurface(j.surface);  // for a scene that has gone, or drawn (and made) meanwhile
        } else if (CacheSprite(j.key, j.name, j.surface)) {
            _sprites[j.key].foreseenFrame = _frame;
        }
    }
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint) {
    if (Outside(where, Viewport())) {  // off the stage (a panel not slid in yet): nothing to make
        ++_stats.drawCalls;
        return;
    }
    const int w = std::clamp(static_cast<int>(std::lround(rasterSize.x)), 1, 4096);
    const int h = std::clamp(static_cast<int>(std::lround(rasterSize.y)), 1, 4096);
    SDL_Texture* texture = sprite.Empty() ? nullptr : SpriteTexture(sprite, w, h);
    if (!texture) {
        FillRect(where, Color{kMissingColor.r, kMissingColor.g, kMissingColor.b, tint.a});
        return;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SetBlending(texture, tint.a, std::fabs(where.rotation) >= 0.01f);
    Copy(texture, where);
}

void SdlRenderer::DrawSpriteCapped(const Sprite& sprite, const Placement& where, Vec2 rasterSize, float cap,
                                   Color tint) {
    const std::optional<Vec2> native = sprite.Empty() ? std::nullopt : SpriteSize(sprite);
    const std::optional<CappedRaster> capped = CappedRasterOf(native, where, rasterSize, cap);
    if (!capped) {
        DrawSprite(sprite, where, rasterSize, tint);
        return;
    }
    const int rw = capped->width, rh = capped->height, capPx = capped->cap;
    const float capDrawn = capped->capDrawn;
    const SDL_FRect box = Box(where);
    if (Outside(where, Viewport())) return;  // off the stage: nothing to make
    SDL_Texture* texture = SpriteTexture(sprite, rw, rh);
    if (!texture) {
        FillRect(where, Color{kMissingColor.r, kMissingColor.g, kMissingColor.b, tint.a});
        return;
    }
    if (_limit && Outside(where, *_limit)) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SetBlending(texture, tint.a, false);
    const SDL_Rect src[3] = {{0, 0, capPx, rh}, {capPx, 0, rw - 2 * capPx, rh}, {rw - capPx, 0, capPx, rh}};
    const SDL_FRect dst[3] = {{box.x, box.y, capDrawn, box.h},
                              {box.x + capDrawn, box.y, box.w - 2 * capDrawn, box.h},
                              {box.x + box.w - capDrawn, box.y, capDrawn, box.h}};
    FillStage();
    bool exact = true;
    for (int i = 0; i < 3; ++i) exact = exact && TexelForTexel(src[i].w, src[i].h, dst[i]);
    SampleNearest(texture, exact);
    for (int i = 0; i < 3; ++i) {
        ++_stats.drawCalls;
        SDL_RenderCopyF(_renderer, texture, &src[i], &dst[i]);
    }
}

SDL_Texture* SdlRenderer::RasteriseText(const TextRaster& raster) {
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, raster.width, raster.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    for (const TextRun& run : raster.runs) {
        auto* font = static_cast<TTF_Font*>(raster.fonts ? raster.fonts->NativeFont(run.style, run.pixelSize) : nullptr);
        if (!font || run.utf8.empty()) continue;
        const SDL_Color c{run.color.r, run.color.g, run.color.b, 255};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), c);
        if (!glyphs || !(glyphs = AsArgb(glyphs))) continue;
        if (run.color.a != 255) {
            // A translucent colour: the glyphs' coverage times its alpha.
            for (int y = 0; y < glyphs->h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(glyphs->pixels) + y * glyphs->pitch);
                for (int x = 0; x < glyphs->w; ++x) {
                    const Uint32 a = ((row[x] >> 24) * run.color.a + 127) / 255;
                    row[x] = (row[x] & 0x00FFFFFFu) | a << 24;
                }
            }
        }
        CompositeOver(glyphs, block, run.x, run.y);
        SDL_FreeSurface(glyphs);
    }
    for (const TextSprite& item : raster.sprites) {
        SDL_Rect at{item.x, item.y, std::max(1, item.width), std::max(1, item.height)};
        auto file = SpriteFiles::Resolve(_dataDir, item.sprite);
        std::string error;
        SDL_Surface* picture = file ? SpriteFiles::Load(*file, at.w, at.h, error) : nullptr;
        if (!picture) {
            ReportMissing(item.sprite.Name(), file ? "refused (" + error + ")" : "is missing: no art/" +
                                                                                  item.sprite.Name() + ".svg or .png");
            SDL_FillRect(block, &at, SDL_MapRGBA(block->format, 255, 0, 255, 255));
            continue;
        }
        if (item.tinted) {
            SDL_SetSurfaceColorMod(picture, item.tint.r, item.tint.g, item.tint.b);
            SDL_SetSurfaceAlphaMod(picture, item.tint.a);
        }
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        // Scaled (and tinted) on its own first, then laid over the letters.
        if (SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_Rect whole{0, 0, at.w, at.h};
            SDL_BlitScaled(picture, nullptr, sized, &whole);
            CompositeOver(sized, block, at.x, at.y);
            SDL_FreeSurface(sized);
        }
        SDL_FreeSurface(picture);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, block);
    if (texture) KeepCpuCopy(texture, block);
    SDL_FreeSurface(block);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++_stats.textRasterisations;
    return texture;
}

std::string SdlRenderer::TextKey(const TextRaster& raster) {
    std::string key;
    auto put = [&key](const auto& value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    auto putText = [&](const std::string& text) {
        put(text.size());
        key += text;
    };
    auto putColor = [&](Color c) {
        for (std::uint8_t channel : {c.r, c.g, c.b, c.a}) put(channel);
    };
    put(raster.fonts);
    put(raster.width);
    put(raster.height);
    put(raster.runs.size());
    for (const TextRun& run : raster.runs) {
        putText(run.utf8);
        put(static_cast<int>(run.style));
        put(run.pixelSize);
        putColor(run.color);
        put(run.x);
        put(run.y);
    }
    put(raster.sprites.size());
    for (const TextSprite& item : raster.sprites) {
        putText(item.sprite.Name());
        put(item.x);
        put(item.y);
        put(item.width);
        put(item.height);
        put(item.tinted);
        putColor(item.tint);
    }
    return key;
}

void SdlRenderer::Release(LabelTexture& label) {
    TextTexture* shared = std::exchange(label.shared, nullptr);
    if (!shared || --shared->labels > 0) return;
    DestroyTexture(shared->texture);
    std::erase_if(_textTextures, [shared](const auto& entry) { return &entry.second == shared; });
}

void SdlRenderer::DrawText(std::uint64_t key, std::uint64_t version, const TextRaster& raster, const Placement& where,
                           std::uint8_t alpha) {
    if (raster.width <= 0 || raster.height <= 0) return;
    if (raster.fontMissing) {
        FillRect(where, Color{kMissingColor.r, kMissingColor.g, kMissingColor.b, alpha});
        return;
    }
    if (Outside(where, Viewport())) {  // off the stage: its raster waits until it comes on
        ++_stats.drawCalls;
        return;
    }
    LabelTexture* label = TakeText(key, version, raster);
    if (!label) return;
    SDL_Texture* texture = label->shared->texture;
    SDL_SetTextureAlphaMod(texture, alpha);
    Copy(texture, where);
}

SdlRenderer::LabelTexture* SdlRenderer::TakeText(std::uint64_t key, std::uint64_t version, const TextRaster& raster) {
    auto it = _texts.find(key);
    if (it == _texts.end() || it->second.version != version) {
        std::string textKey = TextKey(raster);
        auto shared = _textTextures.find(textKey);
        if (shared == _textTextures.end()) {
            SDL_Texture* texture = RasteriseText(raster);
            if (!texture) {
                if (it != _texts.end()) {
                    Release(it->second);
                    _texts.erase(it);
                }
                return nullptr;
            }
            shared = _textTextures.emplace(std::move(textKey), TextTexture{texture, 0}).first;
        }
        ++shared->second.labels;  // taken before the old one goes: it may be the same
        if (it != _texts.end()) {
            Release(it->second);
            it->second = LabelTexture{&shared->second, version, _frame};
        } else {
            it = _texts.emplace(key, LabelTexture{&shared->second, version, _frame}).first;
        }
    }
    it->second.lastFrame = _frame;
    return &it->second;
}

void SdlRenderer::ForeseeText(std::uint64_t key, std::uint64_t version, const TextRaster& raster) {
    if (raster.width <= 0 || raster.height <= 0 || raster.fontMissing) return;
    TakeText(key, version, raster);
}

void SdlRenderer::FrameSkipped() {
    CollectForeseen(false);
    StartForeseen();
}

void SdlRenderer::DrawPixels(std::uint64_t key, std::uint64_t version, const PixelImage& pixels,
                             const Placement& where, Color tint) {
    // The streaming textures hand the angle to SDL as it is.
    const Placement sdl{where.center, where.size, static_cast<float>(SdlAngle(where)), where.flipX};
    FillStage();
    if (_streaming.Draw(_renderer, key, version, pixels, sdl, tint)) {
        ++_stats.drawCalls;
    } else if (!pixels.Empty()) {
        log::Error(std::string("cannot make a streaming texture: ") + SDL_GetError());
    }
}

std::optional<PixelImage> SdlRenderer::SpritePixels(const Sprite& sprite, int width, int height) {
    const std::string& name = sprite.Name();
    if (sprite.Empty() || _refused.count(name)) return std::nullopt;
    auto file = SpriteFiles::Resolve(_dataDir, sprite);
    if (!file) {
        ReportMissing(name, "is missing: no art/" + name + ".svg or .png");
        return std::nullopt;
    }
    std::string error;
    SDL_Surface* surface = SpriteFiles::Load(*file, std::clamp(width, 1, 4096), std::clamp(height, 1, 4096), error);
    if (!surface) {
        ReportMissing(name, "refused (" + file->filename().string() + " " + error + ")");
        return std::nullopt;
    }
    PixelImage image(surface->w, surface->h);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];  // ARGB8888
            image.Set(x, y, Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                  static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

void SdlRenderer::EndFrame() {
    FillStage();  // nothing covered it
    if (_pass + 1 < _passes) return;  // more of the frame follows
    _streaming.EndFrame(kEvictAfterFrames);
    if (std::exchange(_dropUnusedCarried, false)) {
        for (const std::string& key : _carried) {
            auto it = _sprites.find(key);
            if (it == _sprites.end() || it->second.lastFrame == _frame) continue;
            DestroyTexture(it->second.texture);
            _sprites.erase(it);
        }
        _carried.clear();
    }
    // A frame that was already long (a screen coming in) is not made longer
    // by copying what the background made: the next one takes it.
    if (std::chrono::steady_clock::now() - _frameBegan < kLongFrame) CollectForeseen(false);
    SpriteFiles::FrameDrawn();  // the rasters this frame made may be kept now
    StartForeseen();
    if (_frame % 60 != 0) return;
    auto stale = [this](const CachedTexture& e) { return _frame - e.lastFrame > kEvictAfterFrames; };
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        if (stale(it->second)) {
            DestroyTexture(it->second.texture);
            it = _sprites.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frame - it->second.lastFrame > kEvictAfterFrames) {
            Release(it->second);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::StartForeseen() {
    if (!_foreseenBatch.valid() && !_foreseenMissing.empty()) {
        // Off the frame's path: NanoSVG keeps no state, so a thread of its own may fill them.
        std::vector<RasterJob> jobs = std::move(_foreseenMissing);
        _foreseenMissing.clear();
        for (const RasterJob& j : jobs) _foreseenInFlight.insert_or_assign(j.key, _frame);
        _foreseenBatch = std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
            for (RasterJob& j : jobs)
                j.surface = AtAskedSize(SpriteFiles::Load(j.file, j.width, j.height, j.error), j.width, j.height);
            return std::move(jobs);
        });
    }
}

bool SdlRenderer::SavePng(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("nothing to capture: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
    } else {
        // The frame is opaque: drop whatever alpha the target kept.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, file.c_str()) == 0;
        if (!ok) error = "cannot write " + file.string() + ": " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
