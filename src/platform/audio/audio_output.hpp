#pragma once
// Where sound goes: the one output of the run. The game never talks to it
// directly; AudioSource components do. Two outputs exist: SDL_mixer (every
// clip on a channel of its own) and a null output that plays nothing but
// keeps track of what would be heard (tests, --headless).
//
// The output of a run is chosen when it is first needed: a headless run gets
// the null output, a windowed one SDL_mixer (or the null output, with a log
// line, when there is no audio device). ScopedAudioOutput puts another one in
// place for a while (tests).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/clip_decoder.hpp"

namespace platform {

// Names one playing of one clip. 0 is no voice. Ids are unique in the
// process, so an id one output made means nothing to another.
using VoiceId = std::uint64_t;

enum class VoiceState { Stopped, Playing, Paused };

class AudioOutput {
public:
    AudioOutput() = default;
    virtual ~AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // "sdl" or "null".
    virtual std::string_view Name() const = 0;

    // A WAV or OGG file, decoded once and shared: decoded now (waiting for a
    // decode already under way). A file that cannot be played gives one log
    // line naming it and a silent clip.
    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file);
    // The same clip at once, its length read from the file's header; an
    // output that plays samples decodes it on its worker thread once it is
    // preloaded or asked to play, and it is Ready once Collect has handed
    // the samples over.
    std::shared_ptr<const AudioClip> RequestClip(const std::filesystem::path& file);
    // The clip is wanted now: decoded before anything else still waiting
    // (again, if its samples were released).
    void Prioritise(const AudioClip& clip);
    // Main thread, every frame: hands the clips the worker has decoded their
    // samples, and silences (with one log line) those that failed; an output
    // whose device opens on a thread of its own takes it into use. Cheap
    // when there is nothing to do.
    void Collect();
    // Drops the decoded samples of a clip nobody can play for a while (the
    // music of another scene), or its decode still waiting or under way;
    // asked to play again, it is decoded again.
    void Release(const AudioClip& clip);
    // Has a clip that is not decoded (any more) decoded in the background,
    // after whatever is already waiting.
    void Preload(const AudioClip& clip);
    // Memory the decoded samples of every clip take now.
    std::size_t DecodedBytes() const;
    // Memory the clip takes once decoded for this output (0: it decodes nothing).
    std::size_t PlaybackBytes(const AudioClip& clip) const;
    // Holds the worker from starting any decode (the first frame comes
    // first); LoadClip still decodes at once.
    void HoldDecoding(bool held);

    // Starts the clip at the given volume (0..1). A silent clip gives no voice.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    // Unknown or finished voices are ignored by all of these.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;  // goes on from where it was paused
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual VoiceState State(VoiceId voice) const = 0;

    // The output of this run.
    static AudioOutput& Current();

protected:
    // An output that plays samples decodes them here (on the worker thread);
    // null with the reason in `error`. The null output needs none.
    virtual bool NeedsSamples() const { return false; }
    // Bytes of decoded sound per second of a clip.
    virtual std::size_t BytesPerSecond() const { return 0; }
    virtual std::shared_ptr<const AudioClip::Samples> DecodeSamples(const std::filesystem::path& file,
                                                                    const std::atomic<bool>& cancelled,
                                                                    std::string& error);
    static VoiceId NextVoiceId();
    // What Collect does for the output itself (a device that has opened).
    virtual void Poll() {}
    // The clip's decoded samples, shared (null when it has none now).
    static std::shared_ptr<const AudioClip::Samples> SharedSamples(const AudioClip& clip) { return clip._samples; }
    // Drops the decoded clips this output keeps and stops its worker (an
    // output closing its device).
    void ForgetClips();

private:
    std::shared_ptr<AudioClip> MakeClip(const std::filesystem::path& file, const std::string& key);
    void Adopt(const std::string& key, std::shared_ptr<const AudioClip::Samples> samples, const std::string& error);
    ClipDecoder& Decoder();

    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
    std::unique_ptr<ClipDecoder> _decoder;
    bool _held = false;
};

// Installs an output for its lifetime; the previous one comes back after.
class ScopedAudioOutput {
public:
    explicit ScopedAudioOutput(std::unique_ptr<AudioOutput> output);
    ~ScopedAudioOutput();
    ScopedAudioOutput(const ScopedAudioOutput&) = delete;
    ScopedAudioOutput& operator=(const ScopedAudioOutput&) = delete;

    AudioOutput& Get() const { return *_output; }

private:
    std::unique_ptr<AudioOutput> _output;
    AudioOutput* _previous;
};

}  // namespace platform
