#pragma once
// SDL_mixer output. Every voice plays as a chunk on a channel of its own
// (never the single music stream, which could not keep a paused question
// music while the chat music plays), so each voice pauses, resumes and takes
// its volume by itself. Channels are added when all are busy.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/sdl/ogg_pcm.hpp"

namespace platform {

class SdlAudioOutput : public AudioOutput {
public:
    // Opens the audio device; null (with the reason in `error`) when there is none.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
    ~SdlAudioOutput() override;

    std::string_view Name() const override { return "sdl"; }

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;

protected:
    bool NeedsSamples() const override { return true; }
    std::size_t BytesPerSecond() const override;
    // Runs on the decoding thread and touches no channel: Ogg Vorbis through
    // libvorbisfile a block at a time (given up when cancelled), anything
    // else through SDL_mixer's loader.
    std::shared_ptr<const AudioClip::Samples> DecodeSamples(const std::filesystem::path& file,
                                                            const std::atomic<bool>& cancelled,
                                                            std::string& error) override;

private:
    explicit SdlAudioOutput(DeviceFormat device);
    // The channel the voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    const DeviceFormat _device;
    std::vector<VoiceId> _channelVoice;  // per mixer channel: the voice it plays (0 = none)
    std::unordered_map<VoiceId, int> _voiceChannel;
};

}  // namespace platform
