#include "platform/audio/audio_source.hpp"

#include <algorithm>

namespace platform {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (_main) {
        AudioOutput::Current().Stop(_main);
        _main = 0;
    }
    _mainWaiting = false;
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
    output.Collect();
    if (_main) output.Stop(_main);
    _main = 0;
    _mainWaiting = false;
    if (_waitingShots.empty()) _waitingPaused = false;
    if (_clip && _clip->Ready()) {
        _main = output.Play(*_clip, _loop, Gain(1.0f));
    } else if (_clip) {
        _mainWaiting = true;
        output.Prioritise(*_clip);
    }
    _groupVolume = _group ? _group->EffectiveVolume() : 1.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    auto& output = AudioOutput::Current();
    output.Collect();
    ForgetFinished();
    const float scale = std::max(0.0f, volumeScale);
    if (!clip->Ready()) {
        output.Prioritise(*clip);
        _waitingShots.push_back(Waiting{std::move(clip), scale});
        return;
    }
    const VoiceId id = output.Play(*clip, false, Gain(scale));
    if (id) _oneShots.push_back(Voice{id, scale, std::move(clip)});
}

void AudioSource::StartWhatIsReady() {
    auto& output = AudioOutput::Current();
    output.Collect();
    if (_waitingPaused) return;
    if (_mainWaiting && _clip->Ready()) {
        _mainWaiting = false;
        _main = output.Play(*_clip, _loop, Gain(1.0f));
    }
    std::erase_if(_waitingShots, [&](Waiting& w) {
        if (!w.clip->Ready()) return false;
        const VoiceId id = output.Play(*w.clip, false, Gain(w.scale));
        if (id) _oneShots.push_back(Voice{id, w.scale, std::move(w.clip)});
        return true;
    });
}

void AudioSource::Pause() {
    auto& output = AudioOutput::Current();
    if (_main) output.Pause(_main);
    for (const Voice& v : _oneShots) output.Pause(v.id);
    if (HasWaiting()) _waitingPaused = true;
}

void AudioSource::UnPause() {
    auto& output = AudioOutput::Current();
    if (_main) output.Resume(_main);
    for (const Voice& v : _oneShots) output.Resume(v.id);
    _waitingPaused = false;
}

void AudioSource::Stop() {
    auto& output = AudioOutput::Current();
    if (_main) output.Stop(_main);
    _main = 0;
    for (const Voice& v : _oneShots) output.Stop(v.id);
    _oneShots.clear();
    _mainWaiting = false;
    _waitingShots.clear();
    _waitingPaused = false;
}

bool AudioSource::IsPlaying() const {
    const auto& output = AudioOutput::Current();
    if (HasWaiting() && !_waitingPaused) return true;
    if (_main && output.State(_main) == VoiceState::Playing) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&output](const Voice& v) { return output.State(v.id) == VoiceState::Playing; });
}

bool AudioSource::IsPaused() const {
    const auto& output = AudioOutput::Current();
    if (HasWaiting() && _waitingPaused) return true;
    if (_main && output.State(_main) == VoiceState::Paused) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&output](const Voice& v) { return output.State(v.id) == VoiceState::Paused; });
}

void AudioSource::Update() {
    if (HasWaiting()) StartWhatIsReady();
    // A fading snapshot moves the group's volume; follow it.
    if (_group && _group->EffectiveVolume() != _groupVolume) ApplyVolume();
}

}  // namespace platform
