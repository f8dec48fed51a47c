#pragma once
// A picture shown from pixels in memory rather than from a sprite file: a
// downloaded profile photo, a picture made by code. Stretched over the rect,
// or fitted inside it with preserveAspect; with no pixels it draws nothing.
//
//   request->OnDone([ref = WeakRef<PixelPicture>(photo)](WebRequest& r) {
//       if (PixelPicture* p = ref.Get(); p && r.GetResult() == WebRequest::Result::Success) p->SetImage(r.Image());
//   });

#include <cstdint>

#include "platform/render/pixel_image.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

class PixelPicture : public Named<PixelPicture, Graphic> {
public:
    bool preserveAspect = false;

    void SetImage(PixelImage image) {
        _image = std::move(image);
        ++_version;
    }
    const PixelImage& GetImage() const { return _image; }
    void Clear() { SetImage(PixelImage()); }

    // The part of `rect` the picture covers (all of it unless preserveAspect).
    Rect Fitted(const Rect& rect) const;
    void Draw(const UiDrawContext& context) override;

private:
    PixelImage _image;
    std::uint64_t _version = 1;
};

}  // namespace platform
