#pragma once
// A sound file ready to play: its name (the file name without extension), the
// file it came from, its length in seconds and what the output decoded from
// it. A clip whose file could not be read is silent: it has no length and
// plays nothing, so a missing file never stops the game.

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class AudioClip {
public:
    // Whatever an output keeps of the decoded samples (SDL_mixer's chunk).
    class Samples {
    public:
        virtual ~Samples() = default;
    };

    AudioClip(std::filesystem::path file, double lengthSeconds, std::shared_ptr<const Samples> samples = nullptr);
    // A clip that stays silent: the file was missing or unreadable.
    static std::shared_ptr<const AudioClip> Silent(std::filesystem::path file);

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    double Length() const { return _length; }
    bool IsSilent() const { return _silent; }
    const Samples* GetSamples() const { return _samples.get(); }

private:
    std::string _name;
    std::filesystem::path _file;
    double _length = 0.0;
    std::shared_ptr<const Samples> _samples;
    bool _silent = false;
};

}  // namespace platform
