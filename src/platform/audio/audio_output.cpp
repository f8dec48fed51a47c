#include "platform/audio/audio_output.hpp"

#include <atomic>

#include "platform/audio/audio_file_info.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/log/log.hpp"

namespace platform {
namespace {

AudioOutput*& InstalledSlot() {
    static AudioOutput* installed = nullptr;
    return installed;
}

}  // namespace

namespace {

std::string KeyOf(const std::filesystem::path& file) { return file.lexically_normal().string(); }

}  // namespace

std::shared_ptr<AudioClip> AudioOutput::MakeClip(const std::filesystem::path& file, const std::string& key) {
    std::string error;
    std::optional<AudioFileInfo> info;
    if (std::error_code ec; std::filesystem::is_directory(file, ec)) {
        error = "it is a folder, not a file";  // a decoder would open it and guess at a format
    } else {
        info = ReadAudioFileInfo(file, error);
    }
    std::shared_ptr<AudioClip> clip;
    if (!info) {
        log::Error("Audio clip " + file.string() + " cannot be played (" + error + "); it stays silent");
        clip = std::make_shared<AudioClip>(file, 0.0);
        clip->_silent = true;
    } else {
        clip = std::make_shared<AudioClip>(file, info->lengthSeconds, nullptr, NeedsSamples());
    }
    _clips.emplace(key, clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioOutput::LoadClip(const std::filesystem::path& file) {
    const std::string key = KeyOf(file);
    auto found = _clips.find(key);
    std::shared_ptr<AudioClip> clip = found != _clips.end() ? found->second : MakeClip(file, key);
    if (!clip->Ready()) {
        ClipDecoder::Done done = Decoder().Finish(key, file);
        Adopt(key, std::move(done.samples), done.error);
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioOutput::RequestClip(const std::filesystem::path& file) {
    const std::string key = KeyOf(file);
    if (auto found = _clips.find(key); found != _clips.end()) return found->second;
    return MakeClip(file, key);
}

void AudioOutput::Prioritise(const AudioClip& clip) {
    if (clip.Ready()) return;
    Decoder().Prioritise(KeyOf(clip.File()), clip.File());
}

void AudioOutput::Collect() {
    Poll();
    if (!_decoder) return;
    for (ClipDecoder::Done& done : _decoder->TakeDone()) Adopt(done.key, std::move(done.samples), done.error);
}

void AudioOutput::Adopt(const std::string& key, std::shared_ptr<const AudioClip::Samples> samples,
                        const std::string& error) {
    auto found = _clips.find(key);
    if (found == _clips.end()) return;
    const AudioClip& clip = *found->second;
    if (samples) {
        clip._samples = std::move(samples);
    } else if (!clip._silent) {
        log::Error("Audio clip " + clip.File().string() + " cannot be played (" + error + "); it stays silent");
        clip._silent = true;
    }
}

void AudioOutput::Release(const AudioClip& clip) {
    clip._samples.reset();
    if (_decoder) _decoder->Forget(KeyOf(clip.File()));
}

void AudioOutput::Preload(const AudioClip& clip) {
    if (clip.Ready()) return;
    Decoder().Queue(KeyOf(clip.File()), clip.File());
}

std::size_t AudioOutput::PlaybackBytes(const AudioClip& clip) const {
    if (clip.DecodedBytes() > 0) return clip.DecodedBytes();
    return static_cast<std::size_t>(clip.Length() * static_cast<double>(BytesPerSecond()));
}

std::size_t AudioOutput::DecodedBytes() const {
    std::size_t total = 0;
    for (const auto& [key, clip] : _clips) total += clip->DecodedBytes();
    return total;
}

void AudioOutput::HoldDecoding(bool held) {
    _held = held;
    if (_decoder) _decoder->Hold(held);
}

ClipDecoder& AudioOutput::Decoder() {
    if (!_decoder) {
        _decoder = std::make_unique<ClipDecoder>(
            [this](const std::filesystem::path& file, const std::atomic<bool>& cancelled, std::string& error) {
                return DecodeSamples(file, cancelled, error);
            });
        _decoder->Hold(_held);
    }
    return *_decoder;
}

std::shared_ptr<const AudioClip::Samples> AudioOutput::DecodeSamples(const std::filesystem::path&,
                                                                     const std::atomic<bool>&, std::string& error) {
    error = "this output decodes nothing";
    return nullptr;
}

void AudioOutput::ForgetClips() {
    _decoder.reset();  // waits for a decode under way
    _clips.clear();
}

VoiceId AudioOutput::NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next++;
}

AudioOutput& AudioOutput::Current() {
    if (AudioOutput* installed = InstalledSlot()) return *installed;
    // Chosen on first use, for the engine that runs then.
    static const std::unique_ptr<AudioOutput> chosen =
        audio::OpenOutput(!Runtime::HasCurrent() || Runtime::Current().Headless());
    return *chosen;
}

ScopedAudioOutput::ScopedAudioOutput(std::unique_ptr<AudioOutput> output)
    : _output(std::move(output)), _previous(InstalledSlot()) {
    InstalledSlot() = _output.get();
}

ScopedAudioOutput::~ScopedAudioOutput() { InstalledSlot() = _previous; }

}  // namespace platform
