#include "platform/audio/audio_mixer.hpp"

#include "platform/audio/audio_system.hpp"

namespace platform {
namespace {
bool InRange(float volume) { return volume >= 0.0f && volume <= 1.0f; }
}  // namespace

AudioMixer::AudioMixer(AudioClock clock) : _clock(clock ? std::move(clock) : AudioClock(&audio::NowMicros)) {}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, float volume, std::string_view parent) {
    if (name.empty()) throw std::invalid_argument("a mixer group needs a name");
    if (FindGroup(name)) throw std::invalid_argument("the mixer group " + name + " exists already");
    if (!InRange(volume)) throw std::invalid_argument("the volume of mixer group " + name + " must be 0 to 1");
    std::shared_ptr<AudioMixerGroup> up;
    if (!parent.empty()) {
        up = FindGroup(parent);
        if (!up) throw std::invalid_argument("the parent " + std::string(parent) + " of mixer group " + name +
                                             " is not a group made before it");
    }
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), volume, std::move(up), _clock);
    _groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups) {
        if (g->Name() == name) return g;
    }
    return nullptr;
}

std::shared_ptr<const AudioMixerSnapshot> AudioMixer::AddSnapshot(AudioMixerSnapshot snapshot) {
    if (snapshot.Name().empty()) throw std::invalid_argument("a mixer snapshot needs a name");
    if (FindSnapshot(snapshot.Name())) {
        throw std::invalid_argument("the mixer snapshot " + snapshot.Name() + " exists already");
    }
    for (const auto& [group, volume] : snapshot.Volumes()) {
        if (!FindGroup(group)) {
            throw std::invalid_argument("the mixer snapshot " + snapshot.Name() + " names the unknown group " + group);
        }
        if (!InRange(volume)) {
            throw std::invalid_argument("the mixer snapshot " + snapshot.Name() + " gives " + group +
                                        " a volume outside 0 to 1");
        }
    }
    auto stored = std::make_shared<const AudioMixerSnapshot>(std::move(snapshot));
    _snapshots.push_back(stored);
    return stored;
}

std::shared_ptr<const AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& s : _snapshots) {
        if (s->Name() == name) return s;
    }
    return nullptr;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, double seconds) {
    for (const auto& group : _groups) {
        group->FadeTo(snapshot.VolumeOf(group->Name()).value_or(group->AuthoredVolume()), seconds);
    }
}

}  // namespace platform
