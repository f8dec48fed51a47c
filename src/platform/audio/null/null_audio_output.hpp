#pragma once
// The output that plays nothing: for tests and --headless runs. It reads a
// clip's length from the file's header and follows every voice on the
// engine's clock (a virtual clock in tests), so a test can ask what would be
// heard at any moment.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_output.hpp"

namespace platform {

class NullAudioOutput : public AudioOutput {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;  // the clip's name
        bool loop = false;
        float volume = 1.0f;
        VoiceState state = VoiceState::Stopped;
        double position = 0.0;  // seconds into the clip
    };

    std::string_view Name() const override { return "null"; }

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;

    // Voices playing or paused now, oldest first.
    std::vector<Voice> Voices() const;
    // Voices of the clip that are audible now (playing, not paused).
    int CountPlaying(std::string_view clip) const;
    // The voice by id (a stopped one too, while it is remembered).
    std::optional<Voice> Find(VoiceId voice) const;
    // The clips started lately, oldest first: at least the last
    // kStartedHistory of them, so a long headless run keeps a short list.
    const std::vector<std::string>& Started() const { return _started; }
    static constexpr std::size_t kStartedHistory = 256;

private:
    struct Record {
        std::string clip;
        double length = 0.0;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
        bool stopped = false;
        std::int64_t playedMicros = 0;  // before the last resume
        std::int64_t since = 0;         // when it last started or resumed
    };
    double Position(const Record& r) const;
    bool Ended(const Record& r) const;
    Voice Describe(VoiceId id, const Record& r) const;

    std::map<VoiceId, Record> _voices;
    std::vector<std::string> _started;
};

}  // namespace platform
