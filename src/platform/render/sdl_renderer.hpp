#pragma once
// The drawing both backends share, over one SDL_Renderer (the window's
// accelerated renderer, or a software renderer on an off-screen surface):
// sprite textures cached by name and raster size, label textures cached by
// label and version, CPU pictures in streaming textures, magenta boxes for
// what is missing.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/streaming_textures.hpp"
#include "platform/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Texture;

namespace platform {

class SdlRenderer : public Renderer {
public:
    // The SDL renderer stays its creator's; this object frees only its textures.
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path dataDir);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override;
    int Height() const override;
    float PixelsPerPoint() const override { return _pixelsPerPoint; }
    void SetPixelsPerPoint(float ppp) { _pixelsPerPoint = ppp > 0 ? ppp : 1.0f; }
    // The stage's shape, whatever the output's (nothing: follow the output).
    void SetStagePortrait(std::optional<bool> portrait) { _stagePortrait = portrait; }
    Rect Viewport() const override;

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
    void LimitDrawingTo(const std::optional<Rect>& area) override;
    void DrawingPass(int index, int count) override { _pass = index, _passes = count; }
    void EndFrame() override;
    void DropCachedTextures() override { DropTextures(); }
    void DropCachedTexturesForNewScene(const std::vector<SpriteRequest>& firstFrame) override;
    // Rasterises the SVG sprites not yet cached on a few threads at once.
    void Prepare(const std::vector<SpriteRequest>& requests) override;
    // A foreseen SVG's raster is made on a thread of its own after the frame
    // (EndFrame) and, once made, kept as if it were drawn.
    void Foresee(const Sprite& sprite, Vec2 rasterSize) override;
    void ForeseeText(std::uint64_t key, std::uint64_t version, const TextRaster& raster) override;
    void FrameSkipped() override;
    // Off screen only (sdl_layers.cpp): a layer is drawn on the surface
    // itself, in a corner whose pixels are put aside and put back, so every
    // fast path draws it as it draws the frame; a standing picture is the
    // frame's own pixels, kept.
    bool SupportsLayers() const override { return SoftwareTarget() != nullptr; }
    bool HasLayer(std::uint64_t key, std::uint64_t version) const override;
    int LayerRowsMade(std::uint64_t key, std::uint64_t version) const override;
    std::optional<Vec2> BeginLayer(std::uint64_t key, std::uint64_t version, int width, int height, int firstRow,
                                   int rows) override;
    void EndLayer() override;
    void DrawLayer(std::uint64_t key, int x, int y) override;
    bool DrawStanding(std::uint64_t key, std::uint64_t version, const Rect& box) override;
    bool BeginStanding(std::uint64_t key, std::uint64_t version, const Rect& box) override;
    void EndStanding() override;
    std::size_t CachedLayers() const { return _layers.size(); }
    std::optional<Vec2> SpriteSize(const Sprite& sprite) override;
    std::optional<PixelImage> SpritePixels(const Sprite& sprite, int width, int height) override;
    bool SavePng(const std::filesystem::path& file, std::string& error) override;

    std::size_t CachedSpriteTextures() const { return _sprites.size(); }
    std::size_t CachedTextTextures() const { return _textTextures.size(); }
    std::size_t CachedPixelTextures() const { return _streaming.Count(); }
    std::uint64_t PixelUploads() const { return _streaming.Uploads(); }

protected:
    // Draws with another SDL renderer from now on (the old one's textures are
    // freed first; the caller frees the old renderer afterwards).
    void Retarget(SDL_Renderer* renderer);
    // The surface drawn into when it is the CPU's own (off screen), else null:
    // a translucent box is then blended straight into it, which SDL's software
    // renderer does many times slower (a screen-wide dimming layer took ~9 ms).
    virtual SDL_Surface* SoftwareTarget() const { return nullptr; }

private:
    bool BlendIntoSurface(const SDL_FRect& box, Color color);
    // A turned or mirrored copy drawn straight into the software target from
    // the texture's CPU copy (false where there is none: SDL draws it).
    bool CopyIntoSurface(SDL_Texture* texture, const SDL_FRect& box, double angle, bool flipX);
    // Off screen, a texture's pixels are kept beside it for CopyIntoSurface.
    void KeepCpuCopy(SDL_Texture* texture, SDL_Surface* argb);
    void SetBlending(SDL_Texture* texture, std::uint8_t alpha, bool turned);
    // In a window, a copy that lands texel for texel on whole pixels is
    // sampled nearest (the same pixels as linear sampling there, and a much
    // cheaper shader under a software GL); any other copy linearly.
    void SampleNearest(SDL_Texture* texture, bool nearest);
    // An opaque picture drawn upright at another size than its raster, at
    // full opacity and untinted (in a window: on whole pixels), is stretched
    // once (by SDL, as it would each frame) and kept at the drawn size: later
    // frames copy it pixel for pixel. Null where that does not apply (SDL
    // stretches it).
    SDL_Texture* Stretched(SDL_Texture* texture, const SDL_FRect& box);
    void DestroyTexture(SDL_Texture* texture);
    void DropTextures();
    // The stage's colour under the frame's area, filled before the frame's
    // first draw unless that draw covers it (CoversStage): a full-screen
    // background is then not laid over a full-screen fill.
    void FillStage();
    // Black over the output outside the stage.
    void FillBars();
    // The copy is upright, opaque and fills the frame's whole area.
    bool CoversStage(SDL_Texture* texture, const Placement& where) const;

    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        std::uint64_t foreseenFrame = 0;  // when it was last foreseen
    };
    // Sprite keys kept across a scene change, to be let go after the new
    // scene's first frame unless it drew or foresaw them.
    std::vector<std::string> _carried;
    bool _dropUnusedCarried = false;
    SDL_Texture* SpriteTexture(const Sprite& sprite, int width, int height);
    // The cache key of an SVG sprite's raster (a PNG has one whatever its size).
    static std::string SpriteKey(const std::string& name, bool svg, int width, int height);
    SDL_Texture* CacheSprite(const std::string& key, const std::string& name, SDL_Surface* surface);
    // One SVG raster to make: its cache key, file and size, and what came of it.
    struct RasterJob {
        std::string key, name;
        std::filesystem::path file;
        int width = 0, height = 0;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    // The job for an SVG sprite at a size not cached yet (nothing otherwise).
    std::optional<RasterJob> JobFor(const Sprite& sprite, int width, int height);
    // Caches what the background made: after a frame a few, or (`wait`,
    // a draw needs one being made) all of it, waiting for the batch.
    void CollectForeseen(bool wait);
    SDL_Texture* RasteriseText(const TextRaster& raster);
    void Copy(SDL_Texture* texture, const Placement& where);
    void ReportMissing(const std::string& name, const std::string& why);

    SDL_Renderer* _renderer;
    std::filesystem::path _dataDir;
    float _pixelsPerPoint = 1.0f;
    std::optional<bool> _stagePortrait;
    std::optional<Rect> _limit;  // in whole output pixels (LimitDrawingTo)
    bool _stageFillPending = false;  // FillStage has not run this frame
    std::uint64_t _frame = 0;
    int _pass = 0, _passes = 1;  // the area of the frame being drawn (DrawingPass)
    std::unordered_map<std::string, CachedTexture> _sprites;
    // Label textures are kept by everything that makes their pixels (the
    // letters, faces, sizes, colours, places and inline pictures), so a label
    // that comes back as it was (a dialog built again, the same caption on
    // another button) reuses the texture instead of being rasterised and
    // uploaded again. A texture goes when no label entry holds it any more.
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        std::size_t labels = 0;  // label entries holding it
    };
    struct LabelTexture {
        TextTexture* shared = nullptr;  // an element of _textTextures
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    // The pixels' whole description as bytes (the key of _textTextures).
    static std::string TextKey(const TextRaster& raster);
    void Release(LabelTexture& label);
    // The label's entry holding its texture (rasterised if no label has it); null on failure.
    LabelTexture* TakeText(std::uint64_t key, std::uint64_t version, const TextRaster& raster);
    // Starts the background batch of the foreseen sprites missing (one at a time).
    void StartForeseen();
    std::unordered_map<std::uint64_t, LabelTexture> _texts;        // by label and its version
    std::unordered_map<std::string, TextTexture> _textTextures;  // by TextKey
    StreamingTextures _streaming;  // CPU pictures
    std::unordered_map<std::string, std::optional<Vec2>> _sizes;
    std::set<std::string> _refused;  // sprites logged once as missing or undecodable
    struct CpuCopy {
        std::vector<std::uint32_t> pixels;  // ARGB8888, rows of `width`
        int width = 0;
        int height = 0;
    };
    std::unordered_map<SDL_Texture*, CpuCopy> _cpuCopies;
    // Sprites with no transparent pixel: drawn upright and at full opacity they
    // need no blending, which SDL's software renderer stretches much faster.
    std::unordered_set<SDL_Texture*> _opaque;
    // Stretched copies of opaque sprites, by the sprite's texture (Stretched).
    // Made when a frame asks for the size the one before asked for, so a
    // picture whose size is being animated is not stretched twice a frame.
    struct StretchedCopy {
        SDL_Texture* texture = nullptr;  // at width x height, or none yet
        int width = 0;
        int height = 0;
        std::uint64_t askedFrame = 0;  // when this size was last asked for
    };
    std::unordered_map<SDL_Texture*, StretchedCopy> _stretched;
    // Foreseen sprites missing from the cache this frame, and the batch being
    // made in the background (one at a time) with the keys it holds.
    std::vector<RasterJob> _foreseenMissing;
    std::future<std::vector<RasterJob>> _foreseenBatch;
    std::deque<RasterJob> _foreseenMade;  // made, not yet in textures
    std::chrono::steady_clock::time_point _frameBegan;
    // By key, the frame it was last foreseen on (0: the scene that wanted it
    // has gone, and it is let go when made).
    std::unordered_map<std::string, std::uint64_t> _foreseenInFlight;
    // Layers (sdl_layers.cpp): premultiplied ARGB pictures by key, the last
    // whole one and the one being made.
    struct LayerPicture {
        std::vector<std::uint32_t> pixels;  // rows of `width`
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        int rowsMade = 0;
    };
    struct Layer {
        std::optional<LayerPicture> whole, making;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::uint64_t, Layer> _layers;
    // The band being drawn: its layer, its place on the surface, the
    // surface's pixels it covers put aside meanwhile, and the limit it suspends.
    struct LayerInProgress {
        std::uint64_t key = 0;
        int x = 0, y = 0, width = 0, firstRow = 0, rows = 0;
        std::vector<std::uint32_t> underneath;
        std::optional<Rect> limit;
    };
    std::optional<LayerInProgress> _layerInProgress;
    struct Standing {
        std::uint64_t version = 0;
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint32_t> beneath, drawn;  // rows of `width`
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::uint64_t, Standing> _standing;
    std::optional<std::uint64_t> _standingInProgress;
    void DropLayers();
};

}  // namespace platform
