// vantor-synth: writes every clip of the game as Ogg Vorbis into a folder.
//
//   vantor-synth OUTDIR
//
// The output is the same on every run; one line per clip reports its length,
// peak once decoded, loudness and file size. Sound files of earlier builds that are no
// clip of the game any more (the WAV files shipped before) are removed.

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.hpp"
#include "mastering.hpp"
#include "ogg_file.hpp"

namespace {

void RemoveStaleClips(const std::filesystem::path& out, const std::vector<synth::ClipEntry>& clips) {
    std::set<std::filesystem::path> current;
    for (const auto& clip : clips) current.insert(clip.file);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(out, ec)) {
        const auto name = entry.path().filename();
        const auto ext = name.extension();
        if ((ext == ".wav" || ext == ".ogg" || ext == ".tmp") && !current.contains(name)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantor-synth OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "vantor-synth: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }

    const auto& clips = synth::Catalogue();
    RemoveStaleClips(out, clips);
    std::vector<std::string> reports(clips.size());
    std::vector<std::string> errors(clips.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < clips.size(); i = next++) {
            // Lossy coding lifts the peaks of noisy sounds: a clip whose
            // decoded peak goes over the ceiling is mastered again under a
            // ceiling lowered by the excess, and encoded again.
            double ceiling = synth::kCeilingDb;
            synth::Stereo sound;
            std::vector<unsigned char> bytes;
            std::string error;
            bool encoded = false;
            double decodedPeak = 0.0;
            for (int attempt = 0; attempt < 8; ++attempt) {
                sound = synth::Master(clips[i], ceiling);
                encoded = synth::EncodeOgg(sound, synth::kVorbisQuality, bytes, error);
                if (!encoded) break;
                const auto peak = synth::DecodedPeak(bytes);
                if (!peak) {
                    encoded = false;
                    error = "the encoded clip does not decode";
                    break;
                }
                decodedPeak = *peak;
                const double over = 20.0 * std::log10(std::max(*peak, 1e-9)) - synth::kCeilingDb;
                if (over <= 0.0) break;
                ceiling -= over + 0.25;
            }
            const std::filesystem::path file = out / clips[i].file;
            if (!encoded || !synth::WriteFile(file, bytes, error)) {
                errors[i] = clips[i].file + ": " + error;
                continue;
            }
            char line[200];
            std::snprintf(line, sizeof line, "%-40s %7.3f s  decoded peak %6.2f dBFS  rms %6.2f dBFS  %6.0f kB%s",
                          clips[i].file.c_str(), synth::Seconds(sound.Frames()), 20.0 * std::log10(decodedPeak),
                          20.0 * std::log10(synth::ActiveRms(sound)), static_cast<double>(bytes.size()) / 1e3,
                          clips[i].loop ? "  loop" : "");
            reports[i] = line;
        }
    };
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();

    int failures = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (!errors[i].empty()) {
            std::fprintf(stderr, "vantor-synth: %s\n", errors[i].c_str());
            ++failures;
        } else {
            std::printf("%s\n", reports[i].c_str());
        }
    }
    return failures ? 1 : 0;
}
