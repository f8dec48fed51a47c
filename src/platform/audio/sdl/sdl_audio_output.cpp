#include "platform/audio/sdl/sdl_audio_output.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kFrequency = 44100;
// 512 frames (11.6 ms) per mixing pass: SDL lets the device drain for two of
// them when it closes, so quitting waits 23 ms for sound instead of 46.
constexpr int kChunkFrames = 512;
constexpr int kFirstChannels = 32;

class ChunkSamples : public AudioClip::Samples {
public:
    explicit ChunkSamples(Mix_Chunk* chunk, OggPcm pcm = {}) : chunk(chunk), _pcm(std::move(pcm)) {}
    // A chunk over our own samples frees only itself; they go after it.
    ~ChunkSamples() override { Mix_FreeChunk(chunk); }
    std::size_t Bytes() const override { return chunk->alen; }
    Mix_Chunk* chunk;

private:
    OggPcm _pcm;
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
    // WAV needs no decoder library; Ogg Vorbis we decode ourselves.
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceFormat device;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&device.rate, &format, &device.channels);
    device.format = format;
    Mix_AllocateChannels(kFirstChannels);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::SdlAudioOutput(DeviceFormat device) : _device(device), _channelVoice(kFirstChannels, 0) {}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    // Stop decoding and free the decoded chunks while the device is still
    // open; a clip someone still holds frees its chunk later, which SDL_mixer
    // allows.
    ForgetClips();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip::Samples> SdlAudioOutput::DecodeSamples(const std::filesystem::path& file,
                                                                        const std::atomic<bool>& cancelled,
                                                                        std::string& error) {
    if (file.extension() == ".ogg") {
        OggPcm pcm = DecodeOggPcm(file, _device, cancelled, error);
        if (!pcm.bytes) return nullptr;
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(pcm.bytes.get(), static_cast<Uint32>(pcm.size));
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        return std::make_shared<ChunkSamples>(chunk, std::move(pcm));
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::make_shared<ChunkSamples>(chunk);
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
