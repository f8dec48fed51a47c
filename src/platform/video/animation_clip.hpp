#pragma once
// An animation clip: keyed tracks that move parts of an object tree over
// time (positions, scale, turn, opacity, visibility). The tutorials are clips
// like these, played on their own little scene of pictures.
//
//   AnimationClip clip;
//   clip.Key("Hand", ClipProperty::AnchorX, 0.0f, -300.0f)
//       .Key("Hand", ClipProperty::AnchorX, 1.5f, 300.0f, Ease::InOutSine)
//       .Key("Hand", ClipProperty::Alpha, 1.8f, 1.0f).Key("Hand", ClipProperty::Alpha, 2.0f, 0.0f);

#include <string>
#include <vector>

#include "platform/tween/ease.hpp"

namespace platform {

class SceneObject;

enum class ClipProperty {
    AnchorX,
    AnchorY,
    Scale,     // both axes
    Rotation,  // degrees
    Alpha,     // the object's canvas group, or else its picture's or label's colour
    Active,    // shown when the value is 0.5 or more
};

struct ClipKey {
    float time = 0.0f;
    float value = 0.0f;
    Ease ease = Ease::Linear;  // how the value gets here from the key before
};

struct ClipTrack {
    std::string path;  // child names from the player's object, joined by '/'; empty: the object itself
    ClipProperty property = ClipProperty::AnchorX;
    std::vector<ClipKey> keys;  // by time

    // The value at a time: held before the first key and after the last;
    // Active tracks step from key to key.
    float Sample(float time) const;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;  // seconds; 0: up to the last key

    AnimationClip& Key(const std::string& path, ClipProperty property, float time, float value, Ease ease = Ease::Linear);
    float Length() const;
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }

    // Puts every track's value at `time` onto the tree under `root`. A path
    // that names nothing is skipped (and reported once by the player).
    void Apply(SceneObject& root, float time, std::vector<std::string>* missing = nullptr) const;

private:
    std::vector<ClipTrack> _tracks;
};

}  // namespace platform
