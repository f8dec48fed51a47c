#include "platform/audio/sdl/sdl_audio_output.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.hpp"

namespace platform {
namespace {

// 512 frames (11.6 ms) per mixing pass: SDL lets the device drain for two of
// them when it closes, so quitting waits 23 ms for sound instead of 46.
constexpr int kChunkFrames = 512;
constexpr int kFirstChannels = 32;

// A mixer chunk over samples we decoded ourselves. Freeing it halts any
// channel that still plays it; the samples go after it.
class ChunkSamples : public AudioClip::Samples {
public:
    explicit ChunkSamples(ClipPcm pcm) : _pcm(std::move(pcm)) {
        chunk = static_cast<Mix_Chunk*>(SDL_calloc(1, sizeof(Mix_Chunk)));
        if (!chunk) return;
        chunk->allocated = 0;  // the samples are ours
        chunk->abuf = _pcm.bytes.get();
        chunk->alen = static_cast<Uint32>(_pcm.size);
        chunk->volume = MIX_MAX_VOLUME;
    }
    ~ChunkSamples() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
    ChunkSamples(const ChunkSamples&) = delete;
    ChunkSamples& operator=(const ChunkSamples&) = delete;
    std::size_t Bytes() const override { return chunk ? chunk->alen : 0; }
    Mix_Chunk* chunk = nullptr;

private:
    ClipPcm _pcm;
};

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput());
}

bool SdlAudioOutput::EnsureDevice() {
    if (_deviceState == Device::Open) return true;
    if (_deviceState == Device::Failed) return false;
    // No format change allowed: the clips are already in this one.
    if (Mix_OpenAudioDevice(_device.rate, _device.format, _device.channels, kChunkFrames, nullptr, 0) != 0) {
        log::Warning(std::string("No audio device (") + Mix_GetError() + "); the game goes on without sound");
        _deviceState = Device::Failed;
        return false;
    }
    Mix_AllocateChannels(kFirstChannels);
    _channelVoice.assign(kFirstChannels, 0);
    _deviceState = Device::Open;
    return true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (_deviceState == Device::Open) Mix_HaltChannel(-1);
    // Stop decoding and free the decoded chunks while the device is still
    // open; a clip someone still holds frees its chunk later, which SDL_mixer
    // allows.
    ForgetClips();
    if (_deviceState == Device::Open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip::Samples> SdlAudioOutput::DecodeSamples(const std::filesystem::path& file,
                                                                        const std::atomic<bool>& cancelled,
                                                                        std::string& error) {
    ClipPcm pcm = file.extension() == ".ogg" ? DecodeOggPcm(file, _device, cancelled, error)
                                             : DecodeWavPcm(file, _device, error);
    if (!pcm.bytes) return nullptr;
    auto samples = std::make_shared<ChunkSamples>(std::move(pcm));
    if (!samples->chunk) {
        error = "out of memory";
        return nullptr;
    }
    return samples;
}

std::size_t SdlAudioOutput::BytesPerSecond() const {
    return static_cast<std::size_t>(_device.rate) * static_cast<std::size_t>(_device.channels) *
           (SDL_AUDIO_BITSIZE(_device.format) / 8u);
}

int SdlAudioOutput::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto found = _voiceChannel.find(voice);
    if (found == _voiceChannel.end()) return -1;
    const int channel = found->second;
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size()) || _channelVoice[channel] != voice) {
        return -1;
    }
    return Mix_Playing(channel) ? channel : -1;  // a paused channel still counts as playing
}

VoiceId SdlAudioOutput::Play(const AudioClip& clip, bool loop, float volume) {
    const auto* samples = dynamic_cast<const ChunkSamples*>(clip.GetSamples());
    if (!samples) return 0;  // silent, or decoded by another output
    if (!EnsureDevice()) return 0;
    // Voices whose channel went quiet are forgotten here.
    std::erase_if(_voiceChannel, [this](const auto& entry) {
        const int channel = entry.second;
        return channel >= static_cast<int>(_channelVoice.size()) || _channelVoice[channel] != entry.first ||
               !Mix_Playing(channel);
    });
    int channel = Mix_PlayChannel(-1, samples->chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy (paused voices keep theirs): add more.
        const int more = static_cast<int>(_channelVoice.size()) * 2;
        Mix_AllocateChannels(more);
        _channelVoice.resize(static_cast<std::size_t>(more), 0);
        channel = Mix_PlayChannel(-1, samples->chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    const VoiceId id = NextVoiceId();
    if (channel >= static_cast<int>(_channelVoice.size())) _channelVoice.resize(static_cast<std::size_t>(channel) + 1, 0);
    _channelVoice[channel] = id;
    _voiceChannel[id] = channel;
    return id;
}

void SdlAudioOutput::Pause(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioOutput::Resume(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioOutput::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        _channelVoice[channel] = 0;
    }
    _voiceChannel.erase(voice);
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

VoiceState SdlAudioOutput::State(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0) return VoiceState::Stopped;
    return Mix_Paused(channel) ? VoiceState::Paused : VoiceState::Playing;
}

}  // namespace platform
