#pragma once
// The SDL side of DrawPixels: one streaming texture per key, refilled from the
// PixelImage only when its version (or size) changes. A renderer built on an
// SDL_Renderer keeps one of these and forwards DrawPixels to it.

#include <cstdint>
#include <unordered_map>

#include "platform/render/pixel_image.hpp"
#include "platform/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class StreamingTextures {
public:
    StreamingTextures() = default;
    ~StreamingTextures();
    StreamingTextures(const StreamingTextures&) = delete;
    StreamingTextures& operator=(const StreamingTextures&) = delete;

    // Uploads when needed and copies the texture to `where`. False when SDL
    // cannot make the texture (nothing is drawn then).
    bool Draw(SDL_Renderer* renderer, std::uint64_t key, std::uint64_t version, const PixelImage& image,
              const Placement& where, Color tint);
    // Drops the textures not drawn in the last `frames` calls of EndFrame.
    void EndFrame(std::uint64_t keepFrames = 120);
    void Clear();
    std::size_t Count() const { return _textures.size(); }
    std::uint64_t Uploads() const { return _uploads; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::uint64_t, Entry> _textures;
    std::uint64_t _frame = 0;
    std::uint64_t _uploads = 0;
};

}  // namespace platform
