#pragma once
// Every clip file the synthesiser writes, with how it is finished: loops keep
// their exact length, everything else is faded and trimmed.

#include <functional>
#include <string>
#include <vector>

#include "dsp.hpp"

namespace synth {

struct ClipEntry {
    std::string file;  // under data/audio
    bool loop;
    std::function<Stereo()> render;
};

const std::vector<ClipEntry>& Catalogue();

// Renders and masters one clip: every clip is brought to the same loudness
// (RMS of its audible part) under a peak ceiling (dBFS).
Stereo Master(const ClipEntry& clip, double ceilingDb);

constexpr double kTargetRmsDb = -18.0;
constexpr double kCeilingDb = -1.0;

}  // namespace synth
