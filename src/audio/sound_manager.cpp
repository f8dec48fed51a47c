#include "audio/sound_manager.hpp"

#include <cstdio>
#include <set>

#include "audio/audio_entity.hpp"
#include "audio/sounds_record.hpp"
#include "content/content_error.hpp"
#include "core/convert_utils.hpp"
#include "core/event_bus.hpp"
#include "core/rv_logger.hpp"
#include "core/signals_menu.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace sv {
namespace {

constexpr std::string_view kOneShotPrefix = "AudioOneShot: ";
constexpr std::string_view kLoopingPrefix = "AudioLooping: ";
constexpr std::string_view kAssetName = "SoundManager";

}  // namespace

SoundManager::SoundManager() : _mixer(std::make_unique<platform::AudioMixer>()) {}

SoundManager::~SoundManager() = default;

SoundManager& SoundManager::Asset() {
    auto& runtime = platform::Runtime::Current();
    auto& world = runtime.GetWorld();
    for (const auto& child : world.PersistentRoot().Children()) {
        if (auto* found = child->GetComponent<SoundManager>()) return *found;
    }
    platform::SceneObject& object = world.CreateObject(std::string(kAssetName));
    world.DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<SoundManager>();
    try {
        manager.Configure(SoundsRecord::Load(runtime.Res()), runtime.DataDir());
    } catch (const ContentError& e) {
        platform::log::Error(std::string(e.what()) + " (the game plays without sound)");
    }
    return manager;
}

void SoundManager::Configure(const SoundsRecord& record, const std::filesystem::path& dataDir) {
    auto mixer = std::make_unique<platform::AudioMixer>();
    for (const auto& g : record.mixerGroups) mixer->AddGroup(g.name, g.volume, g.parent);
    std::vector<MixerSnapshot> snapshots;
    for (const auto& s : record.snapshots) {
        snapshots.push_back(
            MixerSnapshot{s.name, s.snapshotType, mixer->AddSnapshot(platform::AudioMixerSnapshot(s.name, s.volumes))});
    }
    auto& output = platform::AudioOutput::Current();
    std::vector<SoundList> groups;
    for (const auto& c : record.clipGroups) {
        SoundList list;
        list.id = c.id;
        list.mixer = mixer->FindGroup(c.mixer);
        list.playOnAwake = c.playOnAwake;
        list.volume = c.volume;
        list.scenes = c.scenes;
        for (const std::string& clip : c.clips) list.clips.push_back(output.RequestClip(dataDir / clip));
        groups.push_back(std::move(list));
    }
    _mixer = std::move(mixer);
    _audioMixerSnapshots = std::move(snapshots);
    clipGroups = std::move(groups);
}

// --- lifecycle ---------------------------------------------------------------

void SoundManager::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<AudioSettingsChangedSignal>(*_eventBus, this, &SoundManager::SoundSettingsChanged, 0);
    acquireSoundSettings();
    KeepSoundsOf(platform::Runtime::Current().Scenes().ActiveSceneName());
}

SoundManager::SceneAudio SoundManager::KeepSoundsOf(std::string_view scene) {
    auto& output = platform::AudioOutput::Current();
    output.Collect();  // what the worker finished counts as held
    std::set<const platform::AudioClip*> kept;
    for (const SoundList& group : clipGroups) {
        if (!group.PlayableIn(scene)) continue;
        for (const auto& clip : group.clips) kept.insert(clip.get());
    }
    SceneAudio report;
    std::set<const platform::AudioClip*> seen;
    for (const SoundList& group : clipGroups) {
        for (const auto& clip : group.clips) {
            if (!seen.insert(clip.get()).second) continue;
            if (kept.contains(clip.get())) {
                output.Preload(*clip);
                ++report.keptClips;
                report.keptBytes += output.PlaybackBytes(*clip);
            } else {
                if (clip->DecodedBytes() > 0) {
                    ++report.releasedClips;
                    report.releasedBytes += clip->DecodedBytes();
                }
                output.Release(*clip);  // also a decode of it still waiting
            }
        }
    }
    auto mib = [](std::size_t bytes) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
        return std::string(text);
    };
    platform::log::Info("Sound for " + std::string(scene) + ": " + std::to_string(report.keptClips) + " clips, " +
                        mib(report.keptBytes) + " decoded; let go of " + std::to_string(report.releasedClips) +
                        " clips of other scenes (" + mib(report.releasedBytes) + ")");
    return report;
}

void SoundManager::Dispose() {
    if (_eventBus) _subscriptions.Clear();
}

void SoundManager::acquireSoundSettings() {
    _soundEnabled =
        ConvertUtils::intToBool(platform::Runtime::Current().Prefs().GetInt(StringConstants::SETTINGS_MUSIC, 1));
}

void SoundManager::SoundSettingsChanged(const AudioSettingsChangedSignal& signal) {
    _soundEnabled = signal.Value;
    // Switching on resumes nothing here: the menu restarts its theme itself.
    if (!_soundEnabled) PauseLooping();
}

// --- guarded play ------------------------------------------------------------

void SoundManager::PLayOnce(std::string_view clipGroup, bool save) {
    if (_soundEnabled) PlayOnceAudio(clipGroup, save);
}

void SoundManager::PlayOneShot(std::string_view clipGroup) {
    if (_soundEnabled) PlayOneShotAudio(clipGroup);
}

void SoundManager::PlayLooping(std::string_view clipGroup) {
    if (_soundEnabled) PlayLoopingAudio(clipGroup);
}

// --- unguarded play ----------------------------------------------------------

const SoundList* SoundManager::FindGroup(std::string_view clipGroup) const {
    for (const SoundList& group : clipGroups) {
        if (group.id == clipGroup) return &group;
    }
    return nullptr;
}

const SoundList* SoundManager::GroupForPlay(std::string_view clipGroup,
                                            std::shared_ptr<const platform::AudioClip>& clip) const {
    const SoundList* group = FindGroup(clipGroup);
    if (!group || group->clips.empty()) {
        RvLogger::LogError("SoundManager", "Tried to get an AudioClip from unspecified group: ", clipGroup);
        return nullptr;
    }
    clip = group->clips[static_cast<std::size_t>(
        platform::EngineRandom::Range(0, static_cast<int>(group->clips.size())))];
    return group;
}

platform::AudioSource& SoundManager::MakeSource(const std::string& name, const SoundList& group,
                                                const std::shared_ptr<const platform::AudioClip>& clip,
                                                const Placement& placement) {
    platform::SceneObject& object = placement.parent ? placement.parent->CreateChild(name)
                                                     : platform::Runtime::Current().GetWorld().CreateObject(name);
    object.Transform().localPosition = placement.position;
    auto& source = object.AddComponent<platform::AudioSource>();
    source.SetClip(clip);
    source.SetOutputAudioMixerGroup(group.mixer);
    source.SetVolume(group.volume);
    return source;
}

void SoundManager::DestroySoundObject(const platform::WeakRef<platform::AudioSource>& source) {
    platform::AudioSource* s = source.Get();
    if (!s) return;
    s->Stop();  // silent at once; the object itself goes at the end of the frame
    platform::SceneObject::Destroy(s->Object());
}

platform::AudioSource* SoundManager::PlayOnceAudio(std::string_view clipGroup, bool save) {
    std::shared_ptr<const platform::AudioClip> clip;
    const SoundList* group = GroupForPlay(clipGroup, clip);
    if (!group) return nullptr;
    platform::AudioSource& source = MakeSource(std::string(kOneShotPrefix) + clip->Name(), *group, clip, {});
    source.SetLoop(false);
    source.Play();
    // The object stays when the clip ends: a saved sound can be paused and
    // resumed until it is stopped or its scene goes.
    if (save) {
        auto found = savedOneShotGroups.find(clipGroup);
        if (found != savedOneShotGroups.end()) {
            DestroySoundObject(found->second);
            found->second = &source;
        } else {
            savedOneShotGroups.emplace(std::string(clipGroup), &source);
        }
    }
    return &source;
}

platform::AudioSource* SoundManager::OneShot(std::string_view clipGroup, const Placement& placement) {
    std::shared_ptr<const platform::AudioClip> clip;
    const SoundList* group = GroupForPlay(clipGroup, clip);
    if (!group) return nullptr;
    platform::AudioSource& source = MakeSource(std::string(kOneShotPrefix) + clip->Name(), *group, clip, placement);
    source.PlayOneShot(clip);
    platform::SceneObject& object = source.Object();
    // Heard to its end even across a scene load (a sound under a given parent
    // goes with that parent instead).
    if (!placement.parent) platform::Runtime::Current().GetWorld().DontDestroyOnLoad(object);
    object.AddComponent<AudioEntity>().DestroyAfter(clip->Length());
    return &source;
}

platform::AudioSource* SoundManager::PlayOneShotAudio(std::string_view clipGroup) { return OneShot(clipGroup, {}); }

platform::AudioSource* SoundManager::PlayOneShotAudio(std::string_view clipGroup, platform::Vec2 position) {
    return OneShot(clipGroup, {nullptr, position});
}

platform::AudioSource* SoundManager::PlayOneShotAudio(std::string_view clipGroup, platform::SceneObject& parent) {
    return OneShot(clipGroup, {&parent, {}});
}

platform::AudioSource* SoundManager::Looping(std::string_view clipGroup, const Placement& placement) {
    std::shared_ptr<const platform::AudioClip> clip;
    const SoundList* group = GroupForPlay(clipGroup, clip);
    if (!group) return nullptr;
    platform::AudioSource& source = MakeSource(std::string(kLoopingPrefix) + clip->Name(), *group, clip, placement);
    source.SetLoop(true);
    source.Play();
    // One loop per group: playing it again restarts it with a fresh draw.
    auto found = loopingGroups.find(clipGroup);
    if (found != loopingGroups.end()) {
        DestroySoundObject(found->second);
        found->second = &source;
    } else {
        loopingGroups.emplace(std::string(clipGroup), &source);
    }
    return &source;
}

platform::AudioSource* SoundManager::PlayLoopingAudio(std::string_view clipGroup) { return Looping(clipGroup, {}); }

platform::AudioSource* SoundManager::PlayLoopingAudio(std::string_view clipGroup, platform::Vec2 position) {
    return Looping(clipGroup, {nullptr, position});
}

platform::AudioSource* SoundManager::PlayLoopingAudio(std::string_view clipGroup, platform::SceneObject& parent) {
    return Looping(clipGroup, {&parent, {}});
}

// --- control by group --------------------------------------------------------

void SoundManager::PauseOnce(std::string_view clipGroup) {
    auto found = savedOneShotGroups.find(clipGroup);
    if (found == savedOneShotGroups.end()) return;
    if (platform::AudioSource* source = found->second.Get()) source->Pause();
}

void SoundManager::ContinueOnce(std::string_view clipGroup) {
    auto found = savedOneShotGroups.find(clipGroup);
    if (found == savedOneShotGroups.end()) return;
    platform::AudioSource* source = found->second.Get();
    if (!source) return;
    RvLogger::LogWarning("SoundManager", clipGroup, " CONTINUE");
    source->UnPause();
}

void SoundManager::StopOnce(std::string_view clipGroup) {
    auto found = savedOneShotGroups.find(clipGroup);
    if (found == savedOneShotGroups.end()) return;
    DestroySoundObject(found->second);
    savedOneShotGroups.erase(found);
}

void SoundManager::PauseLooping() {
    for (auto& [name, ref] : loopingGroups) {
        if (platform::AudioSource* source = ref.Get()) source->Pause();
    }
}

void SoundManager::ContinueLooping(std::string_view clipGroup) {
    auto found = loopingGroups.find(clipGroup);
    // An entry whose sound went with an earlier scene holds nothing to
    // resume: the group starts afresh, as if it had never played.
    if (found != loopingGroups.end()) {
        if (platform::AudioSource* source = found->second.Get()) {
            source->UnPause();
            return;
        }
    }
    PlayLooping(clipGroup);
}

void SoundManager::StopLooping(std::string_view clipGroup) {
    auto found = loopingGroups.find(clipGroup);
    if (found == loopingGroups.end()) return;
    DestroySoundObject(found->second);
    loopingGroups.erase(found);
}

void SoundManager::ChangeCurrentSnapshot(AvailableMixerSnapshots snapshot, float timeToReach) {
    for (const MixerSnapshot& s : _audioMixerSnapshots) {
        if (s.snapshotType == snapshot && s.audioMixerSnapshot) {
            _mixer->TransitionTo(*s.audioMixerSnapshot, timeToReach);
            return;
        }
    }
}

}  // namespace sv
