#pragma once
// A picture that can dissolve: every pixel has a noise value, and as the
// dissolve factor goes from 0 (whole) to 1 (gone) the pixels whose value lies
// below it vanish, with a thin glowing edge on the border. The noise is
// evened out so that the share of pixels gone follows the factor exactly;
// a dissolve at 0.3 has taken 30 % of the picture.
//
// The work is done on the CPU (SDL's renderer has no shaders) into a picture
// that is uploaded to a streaming texture only when the factor changes.
//
//   auto& pic = cover.AddComponent<Dissolve>(Sprite("covers/literature/page1"));
//   pic.duration = 1.4f;
//   pic.Play();          // 0 → 1 over the duration
//   pic.SetFactor(0.0f); // whole again
//
// With preserveAspect the picture is fitted inside the rect, as an Image
// fits it, whole and while it dissolves alike.

#include <cstdint>
#include <optional>

#include "platform/render/pixel_image.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/image.hpp"

namespace platform {

class Dissolve : public Named<Dissolve, Image> {
public:
    using Named::Named;

    float duration = 1.0f;    // seconds from whole to gone
    float edgeWidth = 0.06f;  // the glowing border, as a share of the noise range
    Color edgeColor{255, 221, 140, 255};
    float grain = 14.0f;      // size of the noise's blotches, in pixels of the picture
    std::uint32_t seed = 7;

    Event<> onComplete;  // the picture is gone

    // From whole to gone, starting over.
    void Play();
    void Pause() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    float Factor() const { return _factor; }
    // Sets the factor (0 whole ... 1 gone) and stops a playing dissolve.
    void SetFactor(float factor);

    // The picture to dissolve, instead of the sprite (a downloaded one, a test's).
    void SetSource(PixelImage source);
    // The picture as it shows now at this size (made again only when needed).
    // Empty when the sprite does not load.
    const PixelImage& Render(int width, int height);
    std::uint64_t Version() const { return _version; }

    void Draw(const UiDrawContext& context) override;
    // The picture given by SetSource has its own size; otherwise the sprite's.
    std::optional<Vec2> NativeSize() const override;

protected:
    void Update() override;

private:
    bool LoadSource(int width, int height);
    // The proportions the picture is fitted by (nothing: stretched).
    std::optional<Vec2> PictureSize(Renderer& renderer) const;
    void MakeNoise(int width, int height);

    float _factor = 0.0f;
    bool _playing = false;
    float _elapsed = 0.0f;
    bool _ownSource = false;  // SetSource was used: the sprite is not loaded
    PixelImage _source;
    Sprite _sourceSprite;      // what _source was loaded from
    std::vector<float> _noise;  // one value per pixel of _source, evenly spread over [0, 1)
    int _noiseWidth = 0, _noiseHeight = 0;
    PixelImage _out;
    float _outFactor = -1.0f;
    std::uint64_t _version = 1;
    std::uint64_t _outVersion = 0;
    bool _loadFailed = false;
};

}  // namespace platform
