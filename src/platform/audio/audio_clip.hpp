#pragma once
// A sound file ready to play: its name (the file name without extension), the
// file it came from, its length in seconds and what the output decoded from
// it. A clip whose file could not be read is silent: it has no length and
// plays nothing, so a missing file never stops the game.
//
// An output that plays samples (SDL_mixer) may hand out a clip before it is
// decoded: its length is known from the file's header, and it is Ready once
// the samples have arrived. The output fills them in on the main thread.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class AudioOutput;

class AudioClip {
public:
    // Whatever an output keeps of the decoded samples (SDL_mixer's chunk).
    class Samples {
    public:
        virtual ~Samples() = default;
        virtual std::size_t Bytes() const = 0;  // memory the decoded samples take
    };

    // needsSamples: the clip plays only once samples are given to it.
    AudioClip(std::filesystem::path file, double lengthSeconds, std::shared_ptr<const Samples> samples = nullptr,
              bool needsSamples = false);
    // A clip that stays silent: the file was missing or unreadable.
    static std::shared_ptr<const AudioClip> Silent(std::filesystem::path file);

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    double Length() const { return _length; }
    bool IsSilent() const { return _silent; }
    // It can be played now (a silent clip is ready to play nothing).
    bool Ready() const { return _silent || _samples || !_needsSamples; }
    const Samples* GetSamples() const { return _samples.get(); }
    std::size_t DecodedBytes() const { return _samples ? _samples->Bytes() : 0; }

private:
    friend class AudioOutput;  // fills in, drops or silences the samples later

    std::string _name;
    std::filesystem::path _file;
    double _length = 0.0;
    mutable std::shared_ptr<const Samples> _samples;
    bool _needsSamples = false;
    mutable bool _silent = false;
};

}  // namespace platform
