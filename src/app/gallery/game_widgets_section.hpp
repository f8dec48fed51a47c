#pragma once
// The gallery's section of the game screen's widgets: the question plate,
// the timer in a timed and an untimed game, and an answer plate in each of
// its six looks. The pressable plates answer: the pressed one waits, then
// shows its verdict (a shielded one the wrong verdict), then comes back.

namespace platform {
class SceneObject;
}

namespace sv::gallery {

void BuildGameWidgetsSection(platform::SceneObject& page);

}  // namespace sv::gallery
