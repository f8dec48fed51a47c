#pragma once
// The menu scene opened straight on the lifeline and difficulty selection
// (`load GallerySelectLifelines` in the automation), to look at that screen
// without walking the menu to it.

namespace platform {
class Runtime;
}

namespace sv::gallery {

inline constexpr const char* kSelectLifelinesPreviewScene = "GallerySelectLifelines";

void RegisterSelectLifelinesPreview(platform::Runtime& runtime);

}  // namespace sv::gallery
