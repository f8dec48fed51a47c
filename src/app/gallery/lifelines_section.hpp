#pragma once
// The gallery's section of the lifeline buttons: each of the five beside its
// used look. A press uses the lifeline (its signal is named under the rows)
// and the button stays used until "Вернуть подсказки".

namespace platform {
class SceneObject;
}

namespace sv::gallery {

void BuildLifelinesSection(platform::SceneObject& page);

}  // namespace sv::gallery
