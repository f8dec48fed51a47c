#pragma once
// The gallery's effects section: every easing as a row of moving dots, a
// sequence, a punch, the panel carousel, a trigger drag target, particles, a
// dissolving picture and the clip player, each live and labelled.

namespace platform {
class SceneObject;
}

namespace sv::gallery {

// Adds the whole section as children of `page` (a vertical layout the gallery
// scrolls); every piece sizes itself, so the caller only has to lay out `page`.
void BuildEffectsSection(platform::SceneObject& page);

}  // namespace sv::gallery
