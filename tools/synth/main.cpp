// vantor-synth: writes every clip of the game as WAV into a folder.
//
//   vantor-synth OUTDIR
//
// The output is the same on every run; one line per clip reports its length,
// peak and loudness.

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.hpp"
#include "mastering.hpp"
#include "wav_file.hpp"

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
    std::vector<std::string> reports(clips.size());
    std::vector<std::string> errors(clips.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < clips.size(); i = next++) {
            const synth::Stereo sound = synth::Master(clips[i]);
            std::string error;
            if (!synth::WriteWav(out / clips[i].file, sound, error)) {
                errors[i] = error;
                continue;
            }
            char line[200];
            std::snprintf(line, sizeof line, "%-40s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS%s",
                          clips[i].file.c_str(), synth::Seconds(sound.Frames()), 20.0 * std::log10(synth::Peak(sound)),
                          20.0 * std::log10(synth::ActiveRms(sound)), clips[i].loop ? "  loop" : "");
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
