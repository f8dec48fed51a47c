#include "ui/menu/vantor_game_cover.hpp"

#include "platform/scene/scene_object.hpp"
#include "ui/menu/cover_motion.hpp"

namespace sv {

void VantorGameCover::Enable() {
    SetRaysShown(true);
    AnimatedGameCover::Enable();
}

void VantorGameCover::Disable() {
    SetRaysShown(false);
    AnimatedGameCover::Disable();
}

void VantorGameCover::InitAnimations() {
    if (platform::SceneObject* ovals = _ovals.Get()) {
        _ovalsRotation = cover_motion::Spin(*ovals, -360.0f, kOvalsTurnSeconds);
    }
    if (platform::SceneObject* sign = _classicSign.Get()) {
        _classicSignRotation = cover_motion::Rock(*sign, kSignAngle, kSignSeconds);
    }
}

void VantorGameCover::StartAnimations() {
    _ovalsRotation.Play();
    _classicSignRotation.Play();
}

void VantorGameCover::PauseAnimations() {
    _ovalsRotation.Pause();
    _classicSignRotation.Pause();
}

void VantorGameCover::StopAnimations() {
    _ovalsRotation.Complete();
    _classicSignRotation.Complete();
}

void VantorGameCover::RestartAnimations() {
    _ovalsRotation.Restart();
    _classicSignRotation.Restart();
}

void VantorGameCover::SetRaysShown(bool shown) {
    if (platform::SceneObject* rays = _rays.Get()) rays->SetActive(shown);
}

void VantorGameCover::OnDisable() {
    SetRaysShown(false);
    AnimatedGameCover::OnDisable();
}

void VantorGameCover::OnDestroy() {
    _ovalsRotation.Kill();
    _classicSignRotation.Kill();
    GameCover::OnDestroy();
}

}  // namespace sv
