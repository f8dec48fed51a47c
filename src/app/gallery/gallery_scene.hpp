#pragma once
// The toolkit gallery (`sorvel-vantor --gallery`): every widget, text
// feature, picture look, easing and effect on one scrollable page in the
// game's navy and gold, each live, so the engine can be seen at work.

namespace platform {
class Runtime;
class World;
}  // namespace platform

namespace sv::gallery {

inline constexpr const char* kGalleryScene = "Gallery";

void RegisterGalleryScene(platform::Runtime& runtime);
void BuildGallery(platform::World& world);

}  // namespace sv::gallery
