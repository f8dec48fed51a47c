#pragma once
// A renderer that draws nothing: it folds every draw call of a frame (what,
// where, how tinted, which version of a label or a CPU picture) into one
// 64-bit signature. Two frames with the same signature look the same, so a
// window need not draw and present the second one. Sizes and sprite pixels
// are asked of the real renderer it stands beside.

#include <cstdint>

#include "platform/render/renderer.hpp"

namespace platform {

class FrameSignature : public Renderer {
public:
    explicit FrameSignature(Renderer& real) : _real(real) {}

    // The signature of the frame drawn since the last BeginFrame.
    std::uint64_t Value() const { return _hash; }

    int Width() const override { return _real.Width(); }
    int Height() const override { return _real.Height(); }
    float PixelsPerPoint() const override { return _real.PixelsPerPoint(); }
    Rect Viewport() const override { return _real.Viewport(); }

    void BeginFrame() override;
    void FillRect(const Placement& where, Color color) override;
    void DrawSprite(const Sprite& sprite, const Placement& where, Vec2 rasterSize, Color tint) override;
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

    Renderer& _real;
    std::uint64_t _hash = 0;
};

}  // namespace platform
