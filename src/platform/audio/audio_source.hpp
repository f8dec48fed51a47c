#pragma once
// A sound on a scene object: a clip, a volume, a loop flag and the mixer
// group it is routed to. It lives as long as its object: destroying the
// object stops what it plays. Volume changes of its mixer group (a snapshot
// fading) reach the sound every frame. A clip asked to play before the output
// has decoded it starts on the first frame it is ready (decoded first of
// all that waits); until then it counts as playing, and pausing or stopping
// it works as on a sound already heard.
//
//   auto& source = object.AddComponent<AudioSource>();
//   source.SetClip(output.LoadClip(file));
//   source.SetLoop(true);
//   source.Play();

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace platform {

class AudioSource : public Named<AudioSource, Component> {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip);  // stops the clip playing before

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }  // takes effect on the next Play

    float Volume() const { return _volume; }
    void SetVolume(float volume);  // 0..1

    const std::shared_ptr<const AudioMixerGroup>& OutputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group);

    // Plays the clip from its start (a play already going is stopped first).
    void Play();
    // Plays a clip once on top of whatever this source plays; the one-shot
    // cannot be told apart afterwards, but Pause, UnPause and Stop reach it.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();  // goes on from where it was paused
    void Stop();

    // Something of this source is audible now (not paused, not over).
    bool IsPlaying() const;
    // The clip was paused and can go on.
    bool IsPaused() const;

protected:
    void Update() override;

private:
    struct Voice {
        VoiceId id;
        float scale;
        std::shared_ptr<const AudioClip> clip;  // kept alive while it plays
    };
    struct Waiting {
        std::shared_ptr<const AudioClip> clip;
        float scale;
    };
    float Gain(float scale) const;
    void ApplyVolume();
    void ForgetFinished();
    bool HasWaiting() const { return _mainWaiting || !_waitingShots.empty(); }
    void StartWhatIsReady();

    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<const AudioMixerGroup> _group;
    bool _loop = false;
    float _volume = 1.0f;
    float _groupVolume = 1.0f;  // the group volume last applied
    VoiceId _main = 0;
    std::vector<Voice> _oneShots;
    // Asked to play before their clip was decoded.
    bool _mainWaiting = false;
    std::vector<Waiting> _waitingShots;
    bool _waitingPaused = false;
};

}  // namespace platform
