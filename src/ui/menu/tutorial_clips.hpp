#pragma once
// The tutorials' little films: a miniature of the screen and a hand that
// shows what to do, played by a clip player as a looping video.
//
// The collections film: the hand swipes the carousel one cover on, taps the
// centred cover, and the wheel beneath it opens with the cover's miniature.
// The lifelines film: the hand taps three of the five lifelines, each flies up
// into the next free socket; the difficulty token lights up, and the hand
// drags it onto "Рискованная игра".
//
// Each film comes in a portrait and a landscape miniature; the stage is
// built here with the parts its clip moves, and the clip names those parts.

#include <memory>

#include "platform/geometry/vec2.hpp"

namespace platform {
class AnimationClip;
class SceneObject;
}  // namespace platform

namespace sv {

enum class TutorialFilm { Collections, Lifelines };
enum class TutorialShape { Portrait, Landscape };

// The miniature screen's own size (the stage is scaled to fit its dialog).
platform::Vec2 TutorialStageSize(TutorialShape shape);

// Builds the miniature's parts under `stage` (which is as big as TutorialStageSize).
void BuildTutorialStage(platform::SceneObject& stage, TutorialFilm film, TutorialShape shape);
// The clip that plays on that stage: it loops, starting and ending faded out.
std::shared_ptr<const platform::AnimationClip> TutorialClip(TutorialFilm film, TutorialShape shape);

}  // namespace sv
