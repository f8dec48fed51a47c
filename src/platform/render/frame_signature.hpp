#pragma once
// A renderer that draws nothing: it folds every draw call of a frame (what,
// where, how tinted, which version of a label or a CPU picture) into one
// 64-bit signature. Two frames with the same signature look the same, so a
// window need not draw and present the second one. It also keeps each call's
// own signature with the pixels it may touch, so a window that keeps its
// picture can draw again only the area that changed (ChangedArea). Sizes and
// sprite pixels are asked of the real renderer it stands beside.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/renderer.hpp"

namespace platform {

// One draw call of a frame: its signature (the clip it is drawn under
// included) and the output pixels it may touch.
struct DrawnCall {
    std::uint64_t signature = 0;
    Rect area;
};

class FrameSignature : public Renderer {
public:
    explicit FrameSignature(Renderer& real) : _real(real) {}

    // The signature of the frame drawn since the last BeginFrame.
    std::uint64_t Value() const { return _hash; }
    // Its draw calls in order (the output's size and viewport excluded: a
    // frame of another size differs everywhere).
    const std::vector<DrawnCall>& Calls() const { return _calls; }
    // The output's size and viewport when the frame began.
    std::uint64_t Frame() const { return _frame; }
    // The sprites it draws, at their raster sizes (for Renderer::Prepare).
    const std::vector<SpriteRequest>& SpritesDrawn() const { return _sprites; }

    int Width() const override { return _real.Width(); }
    int Height() const override { return _real.Height(); }
    float PixelsPerPoint() const override { return _real.PixelsPerPoint(); }
    Rect Viewport() const override { return _real.Viewport(); }

    void BeginFrame() override;
    void FillRect(const Placement& where, Color color) override;
    void DrawSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint) override;
    void DrawSpriteCapped(const Sprite& sprite, const Placement& where, Vec2 rasterSize, float cap,
                          Color tint) override;
    void DrawText(std::uint64_t key, std::uint64_t version, const TextRaster& raster, const Placement& where,
                  std::uint8_t alpha) override;
    void DrawPixels(std::uint64_t key, std::uint64_t version, const PixelImage& pixels, const Placement& where,
                    Color tint) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void EndFrame() override {}

    std::optional<Vec2> SpriteSize(const Sprite& sprite) override { return _real.SpriteSize(sprite); }
    std::optional<PixelImage> SpritePixels(const Sprite& sprite, int width, int height) override {
        return _real.SpritePixels(sprite, width, height);
    }
    bool SavePng(const std::filesystem::path& file, std::string& error) override {
        return _real.SavePng(file, error);
    }

private:
    void Mix(std::uint64_t value);
    void Mix(float value);
    void Mix(const Placement& where);
    void Mix(Color color);
    // Ends one call: its signature joins the frame's, with its area.
    void EndCall(const Rect& area);
    // One sprite call: its name, place, raster size and tint, and the area it touches.
    void MixSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint);

    Renderer& _real;
    std::uint64_t _hash = 0;
    std::uint64_t _frame = 0;       // the output's size and viewport
    std::uint64_t _call = 0;        // the call being folded
    std::uint64_t _clipHash = 0;    // the clip the calls are drawn under
    std::optional<Rect> _clip;
    std::vector<DrawnCall> _calls;
    std::vector<SpriteRequest> _sprites;
};

// Where two frames of the same size differ: the calls that are not the same
// at both ends of the two lists (a call moved, changed, added or taken away)
// and, between those ends, when both frames have as many calls there, only
// the calls that differ from the one in their place. What each touched
// before and after, as a few rectangles: those that overlap or nearly touch
// are merged, so a cover and a wheel far apart are two small rectangles,
// not one spanning both and the gap. Nothing when the frames are the same;
// no rectangle when only calls that touch no pixel differ.
std::optional<std::vector<Rect>> ChangedAreas(const std::vector<DrawnCall>& before,
                                              const std::vector<DrawnCall>& after);

// Rectangles that overlap or lie within `gap` pixels of each other merged
// into the rectangle holding both, until none are; empty ones dropped.
std::vector<Rect> MergeNearby(std::vector<Rect> areas, float gap);

}  // namespace platform
