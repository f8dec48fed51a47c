#pragma once
// The history collection's cover: two atlas rings turning slowly against
// each other (45 s a turn), and two stacks of pictures, left and right, whose
// top pictures change in turn: every slideShowDuration one side's top picture
// goes down to a random place in its stack, uncovering the next.

#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"
#include "platform/tween/tween.hpp"
#include "ui/menu/animated_game_cover.hpp"

namespace sv {

class HistoryGameCover : public platform::Named<HistoryGameCover, AnimatedGameCover> {
public:
    static constexpr float kAtlasTurnSeconds = 45.0f;

    // Set by the template.
    platform::WeakRef<platform::SceneObject> atlasImageTop;
    platform::WeakRef<platform::SceneObject> atlasImageBottom;
    platform::WeakRef<platform::SceneObject> leftImagesHolder;   // children stacked, the last on top
    platform::WeakRef<platform::SceneObject> rightImagesHolder;
    float slideShowDuration = 0.5f;

    void InitAnimations() override;
    void StartAnimations() override;
    void PauseAnimations() override;
    void StopAnimations() override;
    void RestartAnimations() override;

    // One step of the slideshow: the named side's top picture goes down.
    void SwitchImages();
    bool NextImageSideIsLeft() const { return _nextImageSideFlag; }
    bool SlideShowRunning() const;
    const platform::Tween& TopSpin() const { return _atlasTopRotation; }
    const platform::Tween& BottomSpin() const { return _atlasBottomRotation; }

protected:
    void OnDestroy() override;

private:
    platform::Routine PlaySlideShow();
    void StartSlideShow();

    int _leftImagesCount = 0;
    int _rightImagesCount = 0;
    bool _nextImageSideFlag = true;  // true: the left side changes next
    platform::Tween _atlasTopRotation;
    platform::Tween _atlasBottomRotation;
    platform::RoutineHandle _playSlideShow;
};

}  // namespace sv
