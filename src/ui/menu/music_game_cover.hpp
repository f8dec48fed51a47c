#pragma once
// The music collection's cover: a vinyl record rocking on its turntable, its
// sheen turning once in 3 s and its label once in 2.3 s.

#include "platform/scene/handle.hpp"
#include "platform/tween/tween.hpp"
#include "ui/menu/animated_game_cover.hpp"

namespace sv {

class MusicGameCover : public platform::Named<MusicGameCover, AnimatedGameCover> {
public:
    static constexpr float kLabelTurnSeconds = 2.3f;
    static constexpr float kVinylAngle = 2.0f;
    static constexpr float kVinylSeconds = 0.4f;  // each way
    static constexpr float kSheenTurnSeconds = 3.0f;

    // Set by the template.
    platform::WeakRef<platform::SceneObject> _vynil100percent;  // the record
    platform::WeakRef<platform::SceneObject> _vynil8percent;    // its faint sheen
    platform::WeakRef<platform::SceneObject> _label;

    void InitAnimations() override;
    void StartAnimations() override;
    void PauseAnimations() override;
    void StopAnimations() override;
    void RestartAnimations() override;

    const platform::Tween& LabelSpin() const { return _labelRotation; }
    const platform::Tween& VinylRocking() const { return _vynil100percentRotation; }
    const platform::Tween& SheenSpin() const { return _vynil8percentRotation; }

protected:
    void OnDestroy() override;

private:
    platform::Tween _labelRotation;
    platform::Tween _vynil100percentRotation;
    platform::Tween _vynil8percentRotation;
};

}  // namespace sv
