#pragma once
// Picks a tutorial's text layout by the screen's shape when the tutorial is
// made: on a screen at least 9:16 wide (width / height 0.56 or more) the
// by-width layout shows; on a narrower one both stay as the template has
// them (the by-height layout shown).

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class TutorialSwitch : public platform::Named<TutorialSwitch, platform::Component> {
public:
    static constexpr float kByWidthAspect = 0.56f;

    // Set by the template.
    platform::WeakRef<platform::SceneObject> _tutorialByWidth;
    platform::WeakRef<platform::SceneObject> _tutorialByHeight;

    // Applies the rule for a screen of this size (Awake uses the screen's).
    void Choose(int width, int height);

protected:
    void Awake() override;
};

}  // namespace sv
