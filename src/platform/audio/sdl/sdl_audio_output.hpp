#pragma once
// SDL_mixer output. Every voice plays as a chunk on a channel of its own
// (never the single music stream, which could not keep a paused question
// music while the chat music plays), so each voice pauses, resumes and takes
// its volume by itself. Channels are added when all are busy.
//
// Clips are decoded into the mixer's fixed format (44.1 kHz, 16-bit stereo)
// without the device, which opens only when the first sound plays: a run's
// first frame never waits for it, and a run that plays nothing never pays
// for opening and draining it. SDL converts to whatever the hardware wants.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/sdl/clip_pcm.hpp"

namespace platform {

class SdlAudioOutput : public AudioOutput {
public:
    // Starts SDL's audio system; null (with the reason in `error`) when it
    // has no driver. A device that then cannot be opened is one log line, and
    // the run stays silent.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
    ~SdlAudioOutput() override;

    std::string_view Name() const override { return "sdl"; }

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;
    bool DeviceOpen() const { return _deviceState == Device::Open; }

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
    SdlAudioOutput() = default;
    // Opens the device on first use; false when it cannot be.
    bool EnsureDevice();
    // The channel the voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    const DeviceFormat _device{};  // the mixer's format, which clips are decoded to
    enum class Device { Closed, Open, Failed } _deviceState = Device::Closed;
    std::vector<VoiceId> _channelVoice;  // per mixer channel: the voice it plays (0 = none)
    std::unordered_map<VoiceId, int> _voiceChannel;
};

}  // namespace platform
