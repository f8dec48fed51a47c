#include "platform/audio/sdl/sdl_audio_output.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/sdl/mixer_library.hpp"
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
        if (!chunk) return;
        // Without the mixer loaded no channel can play it: only the header is ours to free.
        if (const MixerLibrary* mixer = MixerLibrary::IfLoaded()) {
            mixer->FreeChunk(chunk);
        } else {
            SDL_free(chunk);
        }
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

void SdlAudioOutput::StartOpening() {
    _deviceState = Device::Opening;
    _opener = std::thread([this] {
        const MixerLibrary* mixer = MixerLibrary::Load(_openError);
        while (_openingHeld.load()) SDL_Delay(1);
        // No format change allowed: the clips are already in this one.
        if (mixer &&
            mixer->OpenAudioDevice(_device.rate, _device.format, _device.channels, kChunkFrames, nullptr, 0) != 0) {
            _openError = SDL_GetError();
            mixer = nullptr;
        }
        _mixer = mixer;
        // SDL keeps an error text per thread; this thread is not SDL's own,
        // so it frees its share itself.
        SDL_TLSCleanup();
        _openerDone.store(true, std::memory_order_release);
    });
}

void SdlAudioOutput::TakeOpenedDevice() const {
    if (_deviceState != Device::Opening || !_openerDone.load(std::memory_order_acquire)) return;
    _opener.join();
    if (!_mixer) {
        log::Warning("No audio device (" + _openError + "); the game goes on without sound");
        _deviceState = Device::Failed;
        _waiting.clear();
        return;
    }
    _mixer->AllocateChannels(kFirstChannels);
    _channelVoice.assign(kFirstChannels, 0);
    _deviceState = Device::Open;
    // In the order they were asked for, from their beginning.
    for (const Waiting& w : std::exchange(_waiting, {})) {
        const auto samples = w.samples.lock();
        if (!samples || !Start(w.id, *samples, w.loop, w.volume)) continue;
        if (w.paused) _mixer->Pause(_voiceChannel[w.id]);
    }
}

bool SdlAudioOutput::DeviceOpen() const {
    TakeOpenedDevice();
    return _deviceState == Device::Open;
}

bool SdlAudioOutput::WaitForDevice() {
    if (_deviceState == Device::Opening) {
        while (!_openerDone.load(std::memory_order_acquire)) SDL_Delay(1);
    }
    return DeviceOpen();
}

SdlAudioOutput::~SdlAudioOutput() {
    _openingHeld.store(false);
    if (_opener.joinable()) _opener.join();  // an open under way ends first
    const bool open = _mixer != nullptr;
    if (open) _mixer->HaltChannel(-1);
    // Stop decoding and free the decoded chunks while the device is still
    // open; a clip someone still holds frees its chunk later, which SDL_mixer
    // allows.
    _waiting.clear();
    ForgetClips();
    if (open) _mixer->CloseAudio();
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

SdlAudioOutput::Waiting* SdlAudioOutput::WaitingVoice(VoiceId voice) const {
    if (voice == 0) return nullptr;
    auto found = std::find_if(_waiting.begin(), _waiting.end(), [voice](const Waiting& w) { return w.id == voice; });
    return found != _waiting.end() ? &*found : nullptr;
}

int SdlAudioOutput::ChannelOf(VoiceId voice) const {
    if (voice == 0 || _deviceState != Device::Open) return -1;
    auto found = _voiceChannel.find(voice);
    if (found == _voiceChannel.end()) return -1;
    const int channel = found->second;
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size()) || _channelVoice[channel] != voice) {
        return -1;
    }
    return _mixer->Playing(channel) ? channel : -1;  // a paused channel still counts as playing
}

bool SdlAudioOutput::Start(VoiceId id, const AudioClip::Samples& samples, bool loop, float volume) const {
    Mix_Chunk* chunk = static_cast<const ChunkSamples&>(samples).chunk;
    // Voices whose channel went quiet are forgotten here.
    std::erase_if(_voiceChannel, [this](const auto& entry) {
        const int channel = entry.second;
        return channel >= static_cast<int>(_channelVoice.size()) || _channelVoice[channel] != entry.first ||
               !_mixer->Playing(channel);
    });
    int channel = _mixer->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) {
        // Every channel is busy (paused voices keep theirs): add more.
        const int more = static_cast<int>(_channelVoice.size()) * 2;
        _mixer->AllocateChannels(more);
        _channelVoice.resize(static_cast<std::size_t>(more), 0);
        channel = _mixer->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
        if (channel < 0) return false;
    }
    _mixer->Volume(channel, MixVolume(volume));
    if (channel >= static_cast<int>(_channelVoice.size())) _channelVoice.resize(static_cast<std::size_t>(channel) + 1, 0);
    _channelVoice[channel] = id;
    _voiceChannel[id] = channel;
    return true;
}

VoiceId SdlAudioOutput::Play(const AudioClip& clip, bool loop, float volume) {
    if (!dynamic_cast<const ChunkSamples*>(clip.GetSamples())) return 0;  // silent, or decoded by another output
    if (_deviceState == Device::Closed) StartOpening();
    TakeOpenedDevice();
    if (_deviceState == Device::Failed) return 0;
    const VoiceId id = NextVoiceId();
    if (_deviceState == Device::Opening) {
        _waiting.push_back(Waiting{id, SharedSamples(clip), loop, std::clamp(volume, 0.0f, 1.0f), false});
        return id;
    }
    return Start(id, *clip.GetSamples(), loop, volume) ? id : 0;
}

void SdlAudioOutput::Pause(VoiceId voice) {
    TakeOpenedDevice();
    if (Waiting* w = WaitingVoice(voice)) w->paused = true;
    if (const int channel = ChannelOf(voice); channel >= 0) _mixer->Pause(channel);
}

void SdlAudioOutput::Resume(VoiceId voice) {
    TakeOpenedDevice();
    if (Waiting* w = WaitingVoice(voice)) w->paused = false;
    if (const int channel = ChannelOf(voice); channel >= 0) _mixer->Resume(channel);
}

void SdlAudioOutput::Stop(VoiceId voice) {
    TakeOpenedDevice();
    std::erase_if(_waiting, [voice](const Waiting& w) { return w.id == voice; });
    if (const int channel = ChannelOf(voice); channel >= 0) {
        _mixer->HaltChannel(channel);
        _channelVoice[channel] = 0;
    }
    _voiceChannel.erase(voice);
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
    TakeOpenedDevice();
    if (Waiting* w = WaitingVoice(voice)) w->volume = std::clamp(volume, 0.0f, 1.0f);
    if (const int channel = ChannelOf(voice); channel >= 0) _mixer->Volume(channel, MixVolume(volume));
}

VoiceState SdlAudioOutput::State(VoiceId voice) const {
    TakeOpenedDevice();
    if (const Waiting* w = WaitingVoice(voice)) {
        // Waiting for the device: playing as far as anyone can tell, unless
        // its clip was let go meanwhile.
        if (w->samples.expired()) return VoiceState::Stopped;
        return w->paused ? VoiceState::Paused : VoiceState::Playing;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return VoiceState::Stopped;
    return _mixer->Paused(channel) ? VoiceState::Paused : VoiceState::Playing;
}

}  // namespace platform
