#include "platform/render/streaming_textures.hpp"

#include <SDL.h>

namespace platform {

StreamingTextures::~StreamingTextures() { Clear(); }

void StreamingTextures::Clear() {
    for (auto& [key, e] : _textures) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    _textures.clear();
}

bool StreamingTextures::Draw(SDL_Renderer* renderer, std::uint64_t key, std::uint64_t version, const PixelImage& image,
                             const Placement& where, Color tint) {
    if (!renderer || image.Empty()) return false;
    Entry& e = _textures[key];
    const bool fresh = !e.texture || e.width != image.width || e.height != image.height;
    if (fresh) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        // RGBA32 names the byte order in memory (R, G, B, A), whatever the machine.
        e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width,
                                      image.height);
        if (!e.texture) {
            _textures.erase(key);
            return false;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = image.width;
        e.height = image.height;
    }
    if (fresh || e.version != version) {
        SDL_UpdateTexture(e.texture, nullptr, image.rgba.data(), image.width * 4);
        e.version = version;
        ++_uploads;
    }
    e.lastFrame = _frame;
    SDL_SetTextureColorMod(e.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(e.texture, tint.a);
    const SDL_FRect dst{where.center.x - where.size.x * 0.5f, where.center.y - where.size.y * 0.5f, where.size.x,
                        where.size.y};
    SDL_RenderCopyExF(renderer, e.texture, nullptr, &dst, where.rotation, nullptr,
                      where.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

void StreamingTextures::EndFrame(std::uint64_t keepFrames) {
    ++_frame;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastFrame > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
