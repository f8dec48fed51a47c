#include "platform/audio/audio_source.hpp"

#include <algorithm>

namespace platform {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (_main) {
        AudioOutput::Current().Stop(_main);
        _main = 0;
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group) {
    _group = std::move(group);
    ApplyVolume();
}

float AudioSource::Gain(float scale) const {
    return std::clamp(_volume * scale * (_group ? _group->EffectiveVolume() : 1.0f), 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    auto& output = AudioOutput::Current();
    _groupVolume = _group ? _group->EffectiveVolume() : 1.0f;
    if (_main) output.SetVolume(_main, Gain(1.0f));
    for (const Voice& v : _oneShots) output.SetVolume(v.id, Gain(v.scale));
}

void AudioSource::ForgetFinished() {
    auto& output = AudioOutput::Current();
    std::erase_if(_oneShots, [&output](const Voice& v) { return output.State(v.id) == VoiceState::Stopped; });
}

void AudioSource::Play() {
    auto& output = AudioOutput::Current();
    if (_main) output.Stop(_main);
    _main = _clip ? output.Play(*_clip, _loop, Gain(1.0f)) : 0;
    _groupVolume = _group ? _group->EffectiveVolume() : 1.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    ForgetFinished();
    const float scale = std::max(0.0f, volumeScale);
    const VoiceId id = AudioOutput::Current().Play(*clip, false, Gain(scale));
    if (id) _oneShots.push_back(Voice{id, scale, std::move(clip)});
}

void AudioSource::Pause() {
    auto& output = AudioOutput::Current();
    if (_main) output.Pause(_main);
    for (const Voice& v : _oneShots) output.Pause(v.id);
}

void AudioSource::UnPause() {
    auto& output = AudioOutput::Current();
    if (_main) output.Resume(_main);
    for (const Voice& v : _oneShots) output.Resume(v.id);
}

void AudioSource::Stop() {
    auto& output = AudioOutput::Current();
    if (_main) output.Stop(_main);
    _main = 0;
    for (const Voice& v : _oneShots) output.Stop(v.id);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const auto& output = AudioOutput::Current();
    if (_main && output.State(_main) == VoiceState::Playing) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&output](const Voice& v) { return output.State(v.id) == VoiceState::Playing; });
}

bool AudioSource::IsPaused() const {
    const auto& output = AudioOutput::Current();
    if (_main && output.State(_main) == VoiceState::Paused) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&output](const Voice& v) { return output.State(v.id) == VoiceState::Paused; });
}

void AudioSource::Update() {
    // A fading snapshot moves the group's volume; follow it.
    if (_group && _group->EffectiveVolume() != _groupVolume) ApplyVolume();
}

}  // namespace platform
