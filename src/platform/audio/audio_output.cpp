#include "platform/audio/audio_output.hpp"

#include <atomic>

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

std::shared_ptr<const AudioClip> AudioOutput::LoadClip(const std::filesystem::path& file) {
    const std::string key = file.lexically_normal().string();
    if (auto found = _clips.find(key); found != _clips.end()) return found->second;
    std::string error;
    std::shared_ptr<const AudioClip> clip;
    if (std::error_code ec; std::filesystem::is_directory(file, ec)) {
        error = "it is a folder, not a file";  // a decoder would open it and guess at a format
    } else {
        clip = Decode(file, error);
    }
    if (!clip) {
        log::Error("Audio clip " + file.string() + " cannot be played (" + error + "); it stays silent");
        clip = AudioClip::Silent(file);
    }
    _clips.emplace(key, clip);
    return clip;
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
