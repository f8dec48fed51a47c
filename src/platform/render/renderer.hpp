#pragma once
// What the UI draws with. Two backends implement it over SDL's renderer: the
// window's accelerated one (render/sdl) and an off-screen software one
// (render/headless). Coordinates are output pixels, origin top-left, y down.
//
// Sprites are rasterised at the size the layout gives them (rasterSize), and
// cached by name and that size; the drawn quad may be larger or smaller (an
// animated scale stretches the cached texture instead of rasterising again).
// A missing or undecodable sprite, or a missing font, is logged once by name
// and drawn as a magenta box.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/color.hpp"
#include "platform/render/pixel_image.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/resources/sprite.hpp"

namespace platform {

// Where a quad goes: a box of `size` pixels centred at `center`. `rotation`
// is the direction, in degrees clockwise on screen, in which the picture's
// left-to-right axis runs. Unmirrored, its top-to-bottom axis runs a quarter
// turn clockwise from that; with `flipX` (a mirrored object, such as a scale
// of -1 on one axis) a quarter turn counter-clockwise. So a picture mirrored
// left to right arrives as rotation 180 with flipX.
struct Placement {
    Vec2 center{};
    Vec2 size{};
    float rotation = 0.0f;
    bool flipX = false;
    // What is drawn lies within the circle inscribed in the box (orbits, a
    // wheel), so turned it touches no pixel outside that circle's square.
    bool roundContent = false;
};

inline constexpr Color kMissingColor{255, 0, 255, 255};

// A sprite a frame draws, at its raster size in whole pixels.
struct SpriteRequest {
    Sprite sprite;
    int width = 0;
    int height = 0;
};

struct RendererStats {
    std::uint64_t spriteRasterisations = 0;
    std::uint64_t textRasterisations = 0;
    std::uint64_t drawCalls = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int Width() const = 0;   // output pixels
    virtual int Height() const = 0;
    // Output pixels per window point (2 on a HiDPI screen, 1 headless).
    virtual float PixelsPerPoint() const { return 1.0f; }
    // The area the game draws in: the output letterboxed to 9:16 or 16:9.
    virtual Rect Viewport() const = 0;

    // Clears the bars and fills the viewport with the stage colour.
    virtual void BeginFrame() = 0;
    // The colour the viewport is filled with before anything is drawn.
    void SetStageColor(Color color) { _stageColor = color; }
    Color StageColor() const { return _stageColor; }
    virtual void FillRect(const Placement& where, Color color) = 0;
    virtual void DrawSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint) = 0;
    // A picture whose left and right caps keep their shape while its middle,
    // the same all along, stretches (a pill-shaped plate): rasterised once at
    // its own proportions for the drawn height, whatever the drawn width.
    // `cap` is each cap's width in the picture's own units. Unless a renderer
    // knows better, drawn as a plain sprite.
    virtual void DrawSpriteCapped(const Sprite& sprite, const Placement& where, Vec2 rasterSize, float cap,
                                  Color tint) {
        (void)cap;
        DrawSprite(sprite, where, rasterSize, tint);
    }
    // `key` names the label (its owner's id); `version` changes whenever the
    // raster does, so an unchanged label reuses its texture.
    virtual void DrawText(std::uint64_t key, std::uint64_t version, const TextRaster& raster, const Placement& where,
                          std::uint8_t alpha) = 0;
    // A picture made on the CPU (a dissolve), kept in a streaming texture
    // under `key` and uploaded again only when `version` (or its size)
    // changes. The tint multiplies colour and opacity.
    virtual void DrawPixels(std::uint64_t key, std::uint64_t version, const PixelImage& pixels, const Placement& where,
                            Color tint) = 0;
    // Clips what follows to the rectangle (nothing: the viewport).
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    // The frames that follow change only the output pixels inside this
    // rectangle (nothing: all of them), clip or no clip; BeginFrame fills
    // only there. For an output that keeps its picture between frames, so
    // a frame where little moved is drawn again only where it did. A
    // renderer may ignore it and draw everything.
    virtual void LimitDrawingTo(const std::optional<Rect>& area) { (void)area; }
    // A changed frame drawn area by area runs BeginFrame to EndFrame once per
    // area; `index` of `count` says which pass comes next, so what a renderer
    // does once a frame (counting it, dropping what went unused) runs once.
    virtual void DrawingPass(int index, int count) { (void)index, (void)count; }
    // Ends the frame's drawing: textures unused for a while are dropped.
    virtual void EndFrame() = 0;
    // The sprites the coming frame draws: a renderer may rasterise the ones
    // it lacks ahead, side by side (a screen's first frame has many).
    virtual void Prepare(const std::vector<SpriteRequest>& requests) { (void)requests; }
    // A sprite a picture may switch to at this raster size (another look of
    // a plate), not drawn now: a renderer may make its raster in the
    // background, off every frame's path, and keep it while it is foreseen.
    virtual void Foresee(const Sprite& sprite, Vec2 rasterSize) {
        (void)sprite;
        (void)rasterSize;
    }
    // A label's raster made ahead under `key` (a label of the caller's own,
    // at `version`): a label drawn later with the same raster takes its
    // texture instead of rasterising it. Kept while foreseen, as a drawn one.
    virtual void ForeseeText(std::uint64_t key, std::uint64_t version, const TextRaster& raster) {
        (void)key;
        (void)version;
        (void)raster;
    }
    // A frame went by with nothing drawn (a window's still frame): a renderer
    // may start making what was foreseen and take what it made.
    virtual void FrameSkipped() {}
    // Lets every cached texture go now (a scene has gone, and what it drew
    // will not be drawn again); what is drawn next is made anew.
    virtual void DropCachedTextures() {}
    // A scene has gone and another comes: every cached texture goes but the
    // sprites the new scene's first frame draws (`firstFrame`, its dry run)
    // and those foreseen on the last frame drawn (made ahead for it); of
    // those, what the first frame neither draws nor foresees goes after it.
    virtual void DropCachedTexturesForNewScene(const std::vector<SpriteRequest>& firstFrame) {
        (void)firstFrame;
        DropCachedTextures();
    }

    // Layers: a part of the frame that stays the same while it slides (a
    // still cover passing by) is drawn once into a picture of its own, `key`,
    // which later frames copy whole until its `version` changes. A renderer
    // without them says no and everything is drawn as it comes.
    virtual bool SupportsLayers() const { return false; }
    // Whether layer `key` holds the whole picture `version`.
    virtual bool HasLayer(std::uint64_t key, std::uint64_t version) const {
        (void)key;
        (void)version;
        return false;
    }
    // How many of the picture's rows, from the top, are made so far when
    // layer `key` is being made as `version` (0 otherwise). A picture may be
    // made a band of rows at a time, over several frames, while the one made
    // before stays drawable.
    virtual int LayerRowsMade(std::uint64_t key, std::uint64_t version) const {
        (void)key;
        (void)version;
        return 0;
    }
    // The draws that follow, until EndLayer, make rows [firstRow, firstRow +
    // rows) of layer `key`'s picture `version` (width x height pixels; the
    // rows above are made already, for the same version). The returned place
    // is the picture's top-left pixel in the coordinates the draws are given
    // in; the clip is the band. Nothing: no layer can be made (too large);
    // nothing is changed.
    virtual std::optional<Vec2> BeginLayer(std::uint64_t key, std::uint64_t version, int width, int height,
                                           int firstRow, int rows) {
        (void)key;
        (void)version;
        (void)width;
        (void)height;
        (void)firstRow;
        (void)rows;
        return std::nullopt;
    }
    // Ends the layer begun; the clip is then set again by the caller.
    virtual void EndLayer() {}
    // Standing pictures: the frame's pixels in a box (whole output pixels)
    // as a still subtree left them over what lay beneath, put back as they
    // were while what lies beneath is the same. DrawStanding answers whether
    // it did so; BeginStanding (true: begun) keeps what lies beneath before
    // the subtree is drawn as on any frame, and EndStanding what it left.
    virtual bool DrawStanding(std::uint64_t key, std::uint64_t version, const Rect& box) {
        (void)key;
        (void)version;
        (void)box;
        return false;
    }
    virtual bool BeginStanding(std::uint64_t key, std::uint64_t version, const Rect& box) {
        (void)key;
        (void)version;
        (void)box;
        return false;
    }
    virtual void EndStanding() {}
    // Lays layer `key`'s last whole picture over the frame with its top-left
    // pixel at (x, y), under the clip.
    virtual void DrawLayer(std::uint64_t key, int x, int y) {
        (void)key;
        (void)x;
        (void)y;
    }

    // The sprite's own size (an SVG's width and height, a PNG's pixels);
    // nothing when the file is missing or does not decode.
    virtual std::optional<Vec2> SpriteSize(const Sprite& sprite) = 0;

    // The sprite rasterised on the CPU at width × height (an SVG covering the
    // box, a PNG at its own size), for effects that work on its pixels;
    // nothing when it is missing or does not decode (logged once by name).
    virtual std::optional<PixelImage> SpritePixels(const Sprite& sprite, int width, int height) = 0;

    // Writes what has been drawn as a PNG. False with the reason on failure.
    virtual bool SavePng(const std::filesystem::path& file, std::string& error) = 0;

    const RendererStats& Stats() const { return _stats; }

protected:
    RendererStats _stats;
    Color _stageColor{0, 0, 0, 255};
};

}  // namespace platform
