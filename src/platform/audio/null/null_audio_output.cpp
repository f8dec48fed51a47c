#include "platform/audio/null/null_audio_output.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.hpp"

namespace platform {

VoiceId NullAudioOutput::Play(const AudioClip& clip, bool loop, float volume) {
    if (clip.IsSilent()) return 0;
    // Forget voices that are over, so a long run keeps a short list.
    std::erase_if(_voices, [this](const auto& entry) { return entry.second.stopped || Ended(entry.second); });
    const VoiceId id = NextVoiceId();
    Record r;
    r.clip = clip.Name();
    r.length = clip.Length();
    r.loop = loop;
    r.volume = std::clamp(volume, 0.0f, 1.0f);
    r.since = audio::NowMicros();
    _voices.emplace(id, r);
    if (_started.size() >= 2 * kStartedHistory) {
        _started.erase(_started.begin(), _started.begin() + static_cast<std::ptrdiff_t>(kStartedHistory));
    }
    _started.push_back(clip.Name());
    return id;
}

double NullAudioOutput::Position(const Record& r) const {
    std::int64_t played = r.playedMicros;
    if (!r.paused && !r.stopped) played += std::max<std::int64_t>(0, audio::NowMicros() - r.since);
    const double seconds = static_cast<double>(played) / 1e6;
    if (r.loop && r.length > 0.0) return std::fmod(seconds, r.length);
    return std::min(seconds, r.length);
}

bool NullAudioOutput::Ended(const Record& r) const {
    if (r.loop && r.length > 0.0) return false;
    std::int64_t played = r.playedMicros;
    if (!r.paused) played += std::max<std::int64_t>(0, audio::NowMicros() - r.since);
    return static_cast<double>(played) / 1e6 >= r.length;
}

void NullAudioOutput::Pause(VoiceId voice) {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    Record& r = found->second;
    if (r.paused || r.stopped || Ended(r)) return;
    r.playedMicros += std::max<std::int64_t>(0, audio::NowMicros() - r.since);
    r.paused = true;
}

void NullAudioOutput::Resume(VoiceId voice) {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    Record& r = found->second;
    if (!r.paused || r.stopped) return;
    r.paused = false;
    r.since = audio::NowMicros();
}

void NullAudioOutput::Stop(VoiceId voice) {
    auto found = _voices.find(voice);
    if (found != _voices.end()) found->second.stopped = true;
}

void NullAudioOutput::SetVolume(VoiceId voice, float volume) {
    auto found = _voices.find(voice);
    if (found != _voices.end()) found->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

VoiceState NullAudioOutput::State(VoiceId voice) const {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return VoiceState::Stopped;
    const Record& r = found->second;
    if (r.stopped || Ended(r)) return VoiceState::Stopped;
    return r.paused ? VoiceState::Paused : VoiceState::Playing;
}

NullAudioOutput::Voice NullAudioOutput::Describe(VoiceId id, const Record& r) const {
    return Voice{id, r.clip, r.loop, r.volume, State(id), Position(r)};
}

std::vector<NullAudioOutput::Voice> NullAudioOutput::Voices() const {
    std::vector<Voice> out;
    for (const auto& [id, r] : _voices) {
        if (State(id) != VoiceState::Stopped) out.push_back(Describe(id, r));
    }
    return out;
}

int NullAudioOutput::CountPlaying(std::string_view clip) const {
    int count = 0;
    for (const auto& [id, r] : _voices) {
        if (r.clip == clip && State(id) == VoiceState::Playing) ++count;
    }
    return count;
}

std::optional<NullAudioOutput::Voice> NullAudioOutput::Find(VoiceId voice) const {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return std::nullopt;
    return Describe(voice, found->second);
}

}  // namespace platform
