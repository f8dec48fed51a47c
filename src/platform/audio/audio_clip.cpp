#include "platform/audio/audio_clip.hpp"

namespace platform {

AudioClip::AudioClip(std::filesystem::path file, double lengthSeconds, std::shared_ptr<const Samples> samples,
                     bool needsSamples)
    : _name(file.stem().string()),
      _file(std::move(file)),
      _length(lengthSeconds > 0.0 ? lengthSeconds : 0.0),
      _samples(std::move(samples)),
      _needsSamples(needsSamples) {}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::filesystem::path file) {
    auto clip = std::make_shared<AudioClip>(std::move(file), 0.0);
    clip->_silent = true;
    return clip;
}

}  // namespace platform
