#pragma once
// Finishing a clip: cutting a seamless loop, fades, trimming silence and
// bringing every clip to the same loudness under the same peak ceiling.

#include <cstddef>

#include "dsp.hpp"

namespace synth {

// Loudness of the audible part: RMS over the 50 ms windows no more than
// 45 dB below the loudest one, so a short cue and a long piece compare fairly.
double ActiveRms(const Stereo& sound);
double Peak(const Stereo& sound);

// Scales to the target RMS (dBFS) and bends any peak above the knee softly
// under the ceiling (dBFS).
void Normalise(Stereo& sound, double targetRmsDb, double ceilingDb);

// `rendered` holds the loop's material twice in a row, each time
// `cycleFrames` long, so the second pass starts with the first one's tails.
// Returns one cycle taken from the second pass, starting a little before its
// first bar line at the quietest sample found there: the cut sits near zero
// and the end runs on into the start without a step.
Stereo CutLoop(const Stereo& rendered, std::size_t cycleFrames, double searchSeconds);

// Takes away a constant offset (the first half-wave of a kick or a timpani
// hit leaves one), which wastes headroom and clicks when a voice is cut off.
// A loop loses its mean, sample by sample, so its seam stays whole; anything
// else goes through a gentle 20 Hz high-pass.
void RemoveDc(Stereo& sound, bool loop);

void FadeIn(Stereo& sound, double seconds);
void FadeOut(Stereo& sound, double seconds);
// Drops the tail once it stays below the threshold (dB under the peak), then
// fades the last few milliseconds to zero.
void TrimTail(Stereo& sound, double thresholdDb);

}  // namespace synth
