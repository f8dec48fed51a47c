#pragma once
// The classic collection's cover: gold rays behind, orbit ovals turning once
// in 15 s, and the classic sign rocking gently. The rays show only while the
// cover is centred.

#include "platform/scene/handle.hpp"
#include "platform/tween/tween.hpp"
#include "ui/menu/animated_game_cover.hpp"

namespace sv {

class VantorGameCover : public platform::Named<VantorGameCover, AnimatedGameCover> {
public:
    static constexpr float kOvalsTurnSeconds = 15.0f;
    static constexpr float kSignAngle = 6.0f;
    static constexpr float kSignSeconds = 0.5f;  // each way

    // Set by the template.
    platform::WeakRef<platform::SceneObject> _rays;
    platform::WeakRef<platform::SceneObject> _ovals;
    platform::WeakRef<platform::SceneObject> _classicSign;

    void Enable() override;
    void Disable() override;

    void InitAnimations() override;
    void StartAnimations() override;
    void PauseAnimations() override;
    void StopAnimations() override;
    void RestartAnimations() override;

    const platform::Tween& OvalsSpin() const { return _ovalsRotation; }
    const platform::Tween& SignRocking() const { return _classicSignRotation; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetRaysShown(bool shown);

    platform::Tween _ovalsRotation;
    platform::Tween _classicSignRotation;
};

}  // namespace sv
