#include "platform/video/clip_player.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

namespace platform {

void ClipPlayer::Awake() {
    // A player made in code gets its clip just after it is added: it starts then.
    if (playOnAwake && clip) {
        Play();
    } else if (playOnAwake) {
        _waitingForClip = true;
    }
}

void ClipPlayer::Play() {
    _waitingForClip = false;
    if (!clip) {
        log::Warning("ClipPlayer on '" + Name() + "': no clip to play");
        return;
    }
    if (_time >= Length()) _time = 0.0f;  // a finished clip plays again from its start
    _playing = true;
    Show();
}

void ClipPlayer::Pause() {
    _playing = false;
    _waitingForClip = false;
}

void ClipPlayer::Stop() {
    _playing = false;
    _waitingForClip = false;
    _time = 0.0f;
    Show();
}

void ClipPlayer::SetTime(float seconds) {
    _time = std::clamp(seconds, 0.0f, Length());
    Show();
}

void ClipPlayer::OnDisable() {
    // A hidden player holds its place; it goes on when shown again.
    _resumeOnEnable = _playing;
    _playing = false;
}

void ClipPlayer::OnEnable() {
    if (_resumeOnEnable) {
        _resumeOnEnable = false;
        _playing = true;
    }
}

void ClipPlayer::Update() {
    if (_waitingForClip && clip) {
        Play();
        return;  // the first frame shows the clip's start
    }
    if (!_playing || !clip) return;
    const float length = Length();
    _time += Runtime::Current().DeltaTime() * playbackSpeed;
    if (length <= 0.0f) {
        _time = 0.0f;
        _playing = isLooping;
        onLoopPointReached.Invoke();
        Show();
        return;
    }
    if (_time >= length) {
        if (isLooping) {
            _time = std::fmod(_time, length);
        } else {
            _time = length;
            _playing = false;
        }
        Show();
        onLoopPointReached.Invoke();
        return;
    }
    Show();
}

void ClipPlayer::Show() {
    if (!clip) return;
    std::vector<std::string> missing;
    clip->Apply(Object(), _time, &missing);
    for (const std::string& path : missing) {
        if (_reported.insert(path).second) {
            log::Warning("ClipPlayer on '" + Name() + "': clip '" + clip->name + "' names no part '" + path + "'");
        }
    }
}

}  // namespace platform
