#pragma once
// Plays every sound of the game by clip-group name ("sfx_answer_right"),
// never by clip: a group holds the candidate clips, the mixer group and the
// volume. Three kinds of playback:
//   - one-shots: fire and forget; the sound object survives scene loads and
//     removes itself when the clip is over;
//   - once-played sounds: can be saved per group, then paused, resumed and
//     stopped by group (the timed question music, the chat music);
//   - loops: at most one per group, paused all together, resumed or stopped
//     by group (the menu theme, the untimed question music).
// It also holds the sound switch of the settings: while it is off the
// guarded play calls (PLayOnce, PlayOneShot, PlayLooping) do nothing.
//
// One SoundManager lives for the whole run, on an object that survives scene
// loads (Asset()); each scene's root initialises it against the scene's bus,
// registers it and disposes it at teardown. Sound objects it makes for
// once-played and looping sounds belong to the scene they were made in; a
// map entry whose object went with its scene counts as holding no source.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/subscriptions.hpp"
#include "audio/available_mixer_snapshots.hpp"
#include "audio/mixer_snapshot.hpp"
#include "audio/sound_list.hpp"
#include "core/service_locator.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {

class EventBus;
class SoundsRecord;
struct AudioSettingsChangedSignal;

class SoundManager : public platform::Named<SoundManager, platform::Component>, public IService, public IDisposable {
public:
    SoundManager();
    ~SoundManager() override;

    // The run's sound manager, made on first use on an object that survives
    // scene loads and filled from the sound record. A broken record is
    // logged and leaves it without clip groups: the game plays on silently.
    static SoundManager& Asset();

    // Builds the mixer, its snapshots and the clip groups from a record; clip
    // files are found under dataDir. Their lengths are read now; each scene
    // has the clips of its groups decoded on the output's worker (once the
    // first frame has been shown), and a clip asked for before it is decoded
    // goes first and starts as soon as it is.
    void Configure(const SoundsRecord& record, const std::filesystem::path& dataDir);

    // Authored data.
    std::vector<MixerSnapshot> _audioMixerSnapshots;
    std::vector<SoundList> clipGroups;  // the first group of a name wins
    // Group name -> the loop playing for it / the saved once-played source.
    std::map<std::string, platform::WeakRef<platform::AudioSource>, std::less<>> loopingGroups;
    std::map<std::string, platform::WeakRef<platform::AudioSource>, std::less<>> savedOneShotGroups;

    // Lifecycle, per scene.
    void Init();
    void Dispose() override;
    void SoundSettingsChanged(const AudioSettingsChangedSignal& signal);

    // Guarded play: nothing at all while the sound switch is off.
    void PLayOnce(std::string_view clipGroup, bool save);
    void PlayOneShot(std::string_view clipGroup);
    void PlayLooping(std::string_view clipGroup);

    // Unguarded play: plays whatever the switch says. Each returns the new
    // source, or null when the group does not exist.
    platform::AudioSource* PlayOnceAudio(std::string_view clipGroup, bool save);
    platform::AudioSource* PlayOneShotAudio(std::string_view clipGroup);
    platform::AudioSource* PlayOneShotAudio(std::string_view clipGroup, platform::Vec2 position);
    platform::AudioSource* PlayOneShotAudio(std::string_view clipGroup, platform::SceneObject& parent);
    platform::AudioSource* PlayLoopingAudio(std::string_view clipGroup);
    platform::AudioSource* PlayLoopingAudio(std::string_view clipGroup, platform::Vec2 position);
    platform::AudioSource* PlayLoopingAudio(std::string_view clipGroup, platform::SceneObject& parent);

    // Control by group; a group with nothing saved or looping is left alone.
    void PauseOnce(std::string_view clipGroup);
    void ContinueOnce(std::string_view clipGroup);
    void StopOnce(std::string_view clipGroup);
    void PauseLooping();
    void ContinueLooping(std::string_view clipGroup);
    void StopLooping(std::string_view clipGroup);

    // What a scene holds of decoded sound: the clips its groups can play
    // (decoded in the background, about `keptBytes` once all are in) and
    // those of other scenes' groups let go at the change.
    struct SceneAudio {
        std::size_t keptClips = 0;
        std::size_t keptBytes = 0;
        std::size_t releasedClips = 0;
        std::size_t releasedBytes = 0;
    };
    // Lets go of the decoded clips no group of the scene can play and has the
    // others decoded (again), then logs what the scene holds. Init does it
    // for the scene being built.
    SceneAudio KeepSoundsOf(std::string_view scene);

    // Moves the mixer to the first snapshot of that kind over the seconds.
    void ChangeCurrentSnapshot(AvailableMixerSnapshots snapshot, float timeToReach);

    bool SoundEnabled() const { return _soundEnabled; }
    platform::AudioMixer& Mixer() { return *_mixer; }

private:
    // Where a new sound object goes: the top of the scene, a point in it, or
    // under a given object.
    struct Placement {
        platform::SceneObject* parent = nullptr;
        platform::Vec2 position;
    };

    void acquireSoundSettings();
    const SoundList* FindGroup(std::string_view clipGroup) const;
    // The group's clip drawn at random, or null (logged) for an unknown group.
    const SoundList* GroupForPlay(std::string_view clipGroup, std::shared_ptr<const platform::AudioClip>& clip) const;
    platform::AudioSource& MakeSource(const std::string& name, const SoundList& group,
                                      const std::shared_ptr<const platform::AudioClip>& clip,
                                      const Placement& placement);
    platform::AudioSource* OneShot(std::string_view clipGroup, const Placement& placement);
    platform::AudioSource* Looping(std::string_view clipGroup, const Placement& placement);
    static void DestroySoundObject(const platform::WeakRef<platform::AudioSource>& source);

    std::unique_ptr<platform::AudioMixer> _mixer;
    bool _soundEnabled = true;
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
};

}  // namespace sv
