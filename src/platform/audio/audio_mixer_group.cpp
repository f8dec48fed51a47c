#include "platform/audio/audio_mixer_group.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixerGroup::AudioMixerGroup(std::string name, float volume, std::shared_ptr<const AudioMixerGroup> parent,
                                 AudioClock clock)
    : _name(std::move(name)),
      _authored(std::clamp(volume, 0.0f, 1.0f)),
      _parent(std::move(parent)),
      _clock(std::move(clock)),
      _from(_authored),
      _to(_authored) {}

float AudioMixerGroup::Volume() const {
    if (_fadeMicros <= 0) return _to;
    const std::int64_t elapsed = (_clock ? _clock() : 0) - _fadeStart;
    if (elapsed >= _fadeMicros) return _to;
    if (elapsed <= 0) return _from;
    const float t = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(_fadeMicros));
    return _from + (_to - _from) * t;
}

float AudioMixerGroup::EffectiveVolume() const {
    return Volume() * (_parent ? _parent->EffectiveVolume() : 1.0f);
}

void AudioMixerGroup::SetVolume(float volume) {
    _from = _to = std::clamp(volume, 0.0f, 1.0f);
    _fadeMicros = 0;
}

void AudioMixerGroup::FadeTo(float volume, double seconds) {
    const float target = std::clamp(volume, 0.0f, 1.0f);
    const std::int64_t micros = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * 1e6) : 0;
    if (micros <= 0) {
        SetVolume(target);
        return;
    }
    _from = Volume();
    _to = target;
    _fadeStart = _clock ? _clock() : 0;
    _fadeMicros = micros;
}

}  // namespace platform
