#pragma once
// Plays an animation clip on the player's object tree, the way a video
// player plays a video: a length, the time played so far, playing or not,
// looping, and an event when the end is reached. The tutorial dialogs show
// their progress bar from Time() / Length().

#include <memory>
#include <set>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/named.hpp"
#include "platform/video/animation_clip.hpp"

namespace platform {

class ClipPlayer : public Named<ClipPlayer, Component> {
public:
    std::shared_ptr<const AnimationClip> clip;
    bool isLooping = false;
    bool playOnAwake = true;
    float playbackSpeed = 1.0f;

    // Raised each time the end is reached (every loop, when looping).
    Event<> onLoopPointReached;

    void Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Time() const { return _time; }  // seconds into the clip
    void SetTime(float seconds);
    float Length() const { return clip ? clip->Length() : 0.0f; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();

    float _time = 0.0f;
    bool _playing = false;
    bool _resumeOnEnable = false;
    bool _waitingForClip = false;  // to play on awake once a clip is given
    std::set<std::string> _reported;  // missing parts, logged once each
};

}  // namespace platform
