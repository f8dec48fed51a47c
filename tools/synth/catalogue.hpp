#pragma once
// Every clip file the synthesiser writes, with how it is finished: loops keep
// their exact length, everything else is faded and trimmed.

#include <functional>
#include <string>
#include <vector>

#include "dsp.hpp"

namespace synth {

struct ClipSpec {
    std::string file;  // under data/audio
    bool loop;
    std::function<Stereo()> render;
};

const std::vector<ClipSpec>& Catalogue();

// Renders and masters one clip: every clip is brought to the same loudness
// (RMS of its audible part) under the same peak ceiling.
Stereo Master(const ClipSpec& spec);

constexpr double kTargetRmsDb = -18.0;
constexpr double kCeilingDb = -1.0;

}  // namespace synth
