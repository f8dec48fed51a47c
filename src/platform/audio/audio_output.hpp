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

    // A WAV or OGG file, decoded once and shared. A file that cannot be
    // played gives one log line naming it and a silent clip.
    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file);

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
    // Decodes a file; on failure returns null and says why in `error`.
    virtual std::shared_ptr<const AudioClip> Decode(const std::filesystem::path& file, std::string& error) = 0;
    static VoiceId NextVoiceId();
    // Drops the decoded clips this output keeps (an output closing its device).
    void ForgetClips() { _clips.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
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
