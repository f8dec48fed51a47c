#pragma once
// The gallery's section of the game screen's side dialogs: the audience vote,
// the friend chat and the ladder of sums with sample content, and the game's
// signals that move the ladder (a question shown, the fireproof rungs fixed,
// the game stopped), sent on a bus of the gallery's own.

namespace platform {
class SceneObject;
}

namespace sv::gallery {

void BuildInGameDialogsSection(platform::SceneObject& page);

}  // namespace sv::gallery
