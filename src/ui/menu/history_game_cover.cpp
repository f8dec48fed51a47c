/*
 * Runs the cover's motion: one tween for each atlas ring and one routine that changes the picture
 * stacks. InitAnimations must come first, as it counts the pictures and creates the tweens the
 * other methods steer. Starting again after a pause or a stop keeps the side whose turn it is.
 */
#include "ui/menu/history_game_cover.hpp"

#include "platform/random/random.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/menu/cover_motion.hpp"

namespace sv {

namespace {

// The top picture (the last child) goes down to a random place among the
// others; a stack of one keeps its picture.
void SendTopDown(platform::SceneObject* holder, int count) {
    if (!holder || count < 2) return;
    platform::SceneObject* top = holder->Child(holder->ChildCount() - 1);
    // The bound comes from the count taken in InitAnimations: 4 pictures pass 0 and 3, 3 being the
    // top's own index.
    if (top) top->SetSiblingIndex(platform::EngineRandom::Range(0, count - 1));
}

}  // namespace

void HistoryGameCover::InitAnimations() {
    const platform::SceneObject* left = leftImagesHolder.Get();
    const platform::SceneObject* right = rightImagesHolder.Get();
    // Counted once; pictures added later would leave the bound in SendTopDown too low.
    _leftImagesCount = left ? static_cast<int>(left->ChildCount()) : 0;
    _rightImagesCount = right ? static_cast<int>(right->ChildCount()) : 0;
    StartSlideShow();
    if (platform::SceneObject* top = atlasImageTop.Get()) {
        _atlasTopRotation = cover_motion::Spin(*top, -360.0f, kAtlasTurnSeconds);
    }
    if (platform::SceneObject* bottom = atlasImageBottom.Get()) {
        _atlasBottomRotation = cover_motion::Spin(*bottom, 360.0f, kAtlasTurnSeconds);
    }
}

void HistoryGameCover::StartSlideShow() {
    // A new routine goes on from the side and the stacks as they stand.
    ResumeOrStartRoutine(_playSlideShow, [this] { return PlaySlideShow(); });
}

// The step comes before the wait, so a new routine changes a picture first. The loop has no end of
// its own; StopRoutine ends it.
platform::Routine HistoryGameCover::PlaySlideShow() {
    for (;;) {
        SwitchImages();
        co_await platform::Wait(slideShowDuration);
    }
}

void HistoryGameCover::SwitchImages() {
    if (_nextImageSideFlag) {
        SendTopDown(leftImagesHolder.Get(), _leftImagesCount);
    } else {
        SendTopDown(rightImagesHolder.Get(), _rightImagesCount);
    }
    // Flips even when that side had nothing to move, so at 0.5 s a step each side gets its turn
    // once a second.
    _nextImageSideFlag = !_nextImageSideFlag;
}

bool HistoryGameCover::SlideShowRunning() const { return RoutinePlays(_playSlideShow); }

void HistoryGameCover::StartAnimations() {
    StartSlideShow();
    _atlasTopRotation.Play();
    _atlasBottomRotation.Play();
}

void HistoryGameCover::PauseAnimations() {
    PauseRoutine(_playSlideShow);
    _atlasTopRotation.Pause();
    _atlasBottomRotation.Pause();
}

void HistoryGameCover::StopAnimations() {
    StopRoutine(_playSlideShow);
    _playSlideShow = {};
    _atlasTopRotation.Complete();
    _atlasBottomRotation.Complete();
}

void HistoryGameCover::RestartAnimations() {
    _atlasTopRotation.Restart();
    _atlasBottomRotation.Restart();
    StartSlideShow();
}

void HistoryGameCover::OnDestroy() {
    StopRoutine(_playSlideShow);
    _atlasTopRotation.Kill();
    _atlasBottomRotation.Kill();
    GameCover::OnDestroy();
}

}  // namespace sv
