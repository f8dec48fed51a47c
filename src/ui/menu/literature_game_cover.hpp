#pragma once
// The literature collection's cover: a stack of pictures whose top one
// dissolves every so often, uncovering the next, and then goes to the bottom
// of the stack whole again. The pictures are the children of `slides`, the
// first at the bottom; the last child is the frame over them, so the top
// picture is the second-to-last child. Each picture is a Dissolve.
//
// The slideshow continues where it stopped: paused while the cover is not
// centred (a page dissolving then finishes at once and goes to the back),
// and picked up in the same step when it is again (also after the view was
// hidden, which ends the routine itself).

#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"
#include "platform/tween/tween.hpp"
#include "ui/menu/animated_game_cover.hpp"

namespace platform {
class Dissolve;
}

namespace sv {

class LiteratureGameCover : public platform::Named<LiteratureGameCover, AnimatedGameCover> {
public:
    // Set by the template.
    platform::WeakRef<platform::SceneObject> slides;
    float slideShowDuration = 1.0f;
    float slideSwitchAnimationDuration = 1.4f;

    // Where the slideshow stands.
    enum class Step { FirstWait, Switch, Dissolving, MoveToBack, Showing };

    void InitAnimations() override { DrawOnlyUncoveredPages(); }
    void StartAnimations() override;
    void PauseAnimations() override;
    void StopAnimations() override;
    void RestartAnimations() override;

    // The top picture starts to dissolve.
    void SwitchImages();
    // The dissolved picture goes to the bottom, whole again.
    void MoveImageToBack();
    // The pages are opaque and of one size: only the top one and the one
    // under it (which shows while the top dissolves) are drawn.
    void DrawOnlyUncoveredPages();

    platform::Dissolve* TopPicture() const;
    Step CurrentStep() const { return _step; }
    bool SlideShowRunning() const;

protected:
    void OnDestroy() override;

private:
    platform::Routine PlaySlideShow();

    Step _step = Step::FirstWait;
    platform::Tween _dissolve;  // the top picture's factor, 0 to 1
    platform::RoutineHandle _playSlideShow;
};

}  // namespace sv
