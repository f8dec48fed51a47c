#include "ui/menu/music_game_cover.hpp"

#include "platform/scene/scene_object.hpp"
#include "ui/menu/cover_motion.hpp"

namespace sv {

void MusicGameCover::InitAnimations() {
    if (platform::SceneObject* label = _label.Get()) {
        _labelRotation = cover_motion::Spin(*label, -360.0f, kLabelTurnSeconds);
    }
    if (platform::SceneObject* vinyl = _vynil100percent.Get()) {
        _vynil100percentRotation = cover_motion::Rock(*vinyl, kVinylAngle, kVinylSeconds);
    }
    if (platform::SceneObject* sheen = _vynil8percent.Get()) {
        _vynil8percentRotation = cover_motion::Spin(*sheen, -360.0f, kSheenTurnSeconds);
    }
}

void MusicGameCover::StartAnimations() {
    _labelRotation.Play();
    _vynil100percentRotation.Play();
    _vynil8percentRotation.Play();
}

void MusicGameCover::PauseAnimations() {
    _labelRotation.Pause();
    _vynil100percentRotation.Pause();
    _vynil8percentRotation.Pause();
}

void MusicGameCover::StopAnimations() {
    _labelRotation.Complete();
    _vynil100percentRotation.Complete();
    _vynil8percentRotation.Complete();
}

void MusicGameCover::RestartAnimations() {
    _labelRotation.Restart();
    _vynil100percentRotation.Restart();
    _vynil8percentRotation.Restart();
}

void MusicGameCover::OnDestroy() {
    _labelRotation.Kill();
    _vynil100percentRotation.Kill();
    _vynil8percentRotation.Kill();
    GameCover::OnDestroy();
}

}  // namespace sv
