#pragma once
// SDL_mixer output. Every voice plays as a chunk on a channel of its own
// (never the single music stream, which could not keep a paused question
// music while the chat music plays), so each voice pauses, resumes and takes
// its volume by itself. Channels are added when all are busy.
//
// Clips are decoded into the mixer's fixed format (44.1 kHz, 16-bit stereo)
// without the device or SDL_mixer itself. The first sound asked to play
// starts opening both on a thread of their own, and no frame waits for it:
// a voice asked for meanwhile gets its id at once, counts as playing (it can
// be paused, resumed, turned down or stopped) and starts, from its
// beginning, as soon as the device is open. A run that plays nothing never
// pays for loading the mixer or for opening and draining the device. SDL
// converts to whatever the hardware wants.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/sdl/clip_pcm.hpp"

namespace platform {

struct MixerLibrary;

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
    // The device is open (a voice asked for before then has started).
    bool DeviceOpen() const;
    // Waits until the device is open or has failed: true when open (tests).
    bool WaitForDevice();
    // While held, the opener waits before opening the device (tests ask for
    // voices meanwhile).
    void HoldOpening(bool held) { _openingHeld.store(held); }

protected:
    bool NeedsSamples() const override { return true; }
    void Poll() override { TakeOpenedDevice(); }
    std::size_t BytesPerSecond() const override;
    // Runs on the decoding thread and touches no channel: Ogg Vorbis through
    // libvorbisfile a block at a time (given up when cancelled), anything
    // else through SDL_mixer's loader.
    std::shared_ptr<const AudioClip::Samples> DecodeSamples(const std::filesystem::path& file,
                                                            const std::atomic<bool>& cancelled,
                                                            std::string& error) override;

private:
    // A voice asked for while the device was still opening.
    struct Waiting {
        VoiceId id = 0;
        std::weak_ptr<const AudioClip::Samples> samples;  // a clip released meanwhile is not started
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
    };
    SdlAudioOutput() = default;
    // Starts opening the mixer and the device on the opener thread.
    void StartOpening();
    // Once the opener is done: the device is taken into use and the waiting
    // voices start, or it failed (one log line) and they are dropped. Cheap
    // while it is still opening. Every call looks, so it is const.
    void TakeOpenedDevice() const;
    // Plays a chunk on a free channel (adding channels when all are busy);
    // false when even that fails.
    bool Start(VoiceId id, const AudioClip::Samples& samples, bool loop, float volume) const;
    Waiting* WaitingVoice(VoiceId voice) const;
    // The channel the voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    const DeviceFormat _device{};  // the mixer's format, which clips are decoded to
    enum class Device { Closed, Opening, Open, Failed };
    mutable Device _deviceState = Device::Closed;
    const MixerLibrary* _mixer = nullptr;         // set by the opener before it is done
    std::string _openError;                       // likewise, when it failed
    std::atomic<bool> _openerDone{false};
    std::atomic<bool> _openingHeld{false};
    mutable std::thread _opener;
    mutable std::vector<Waiting> _waiting;
    mutable std::vector<VoiceId> _channelVoice;  // per mixer channel: the voice it plays (0 = none)
    mutable std::unordered_map<VoiceId, int> _voiceChannel;
};

}  // namespace platform
