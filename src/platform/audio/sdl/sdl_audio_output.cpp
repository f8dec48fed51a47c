#include "platform/audio/sdl/sdl_audio_output.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannels = 32;

class ChunkSamples : public AudioClip::Samples {
public:
    explicit ChunkSamples(Mix_Chunk* chunk) : chunk(chunk) {}
    ~ChunkSamples() override { Mix_FreeChunk(chunk); }
    Mix_Chunk* chunk;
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
    Mix_Init(MIX_INIT_OGG);  // WAV needs nothing; without Ogg support those clips stay silent
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = kFrequency;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kFirstChannels);
    return std::unique_ptr<SdlAudioOutput>(
        new SdlAudioOutput(frequency, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)));
}

SdlAudioOutput::SdlAudioOutput(int frequency, int channels, int bytesPerSample)
    : _frequency(frequency), _channels(channels), _bytesPerSample(bytesPerSample),
      _channelVoice(kFirstChannels, 0) {}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    // Free the decoded chunks while the device is still open; a clip someone
    // still holds frees its chunk later, which SDL_mixer allows.
    ForgetClips();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlAudioOutput::Decode(const std::filesystem::path& file, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    const double frameBytes = static_cast<double>(_channels) * _bytesPerSample;
    const double length = static_cast<double>(chunk->alen) / (frameBytes * _frequency);
    return std::make_shared<AudioClip>(file, length, std::make_shared<ChunkSamples>(chunk));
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
