#pragma once
// The instruments: each renders one note (or hit) as samples, its release
// tail included. Pitches are MIDI note numbers, times seconds. Hits that use
// noise take a seed, so every hit is repeatable.

#include <cstdint>
#include <vector>

#include "dsp.hpp"

namespace synth {

using Chord = std::vector<double>;

// Drums and percussion, made from noise, sines and envelopes.
Mono Kick(float punch = 1.0f);
Mono Snare(std::uint64_t seed, float snappy = 1.0f);
Mono HiHat(std::uint64_t seed, bool open);
Mono Brush(std::uint64_t seed, double seconds);  // a soft swept snare stroke
Mono Crash(std::uint64_t seed, double seconds = 2.2);
Mono Tick(bool accent);                           // a clock's tick (accent) or tock
Mono Tom(double midi);
Mono Timpani(double midi, double seconds, std::uint64_t seed);
Mono Impact(std::uint64_t seed);                  // a deep boom with a little grit
Mono Riser(double seconds, std::uint64_t seed);   // filtered noise rising in pitch and level

// Pitched voices.
Mono Bass(double midi, double hold, double brightness = 1.0);
Mono Pluck(double midi, double seconds, std::uint64_t seed, double brightness = 0.5);  // plucked string
Mono Bell(double midi, double seconds, double ratio = 3.5, double index = 2.0);       // FM bell
Mono EPiano(double midi, double hold);
Mono Vibes(double midi, double hold);
Mono Brass(double midi, double hold, double brightness = 1.0);
Stereo Pad(const Chord& notes, double hold, double cutoffHz, double attack = 0.4, double release = 0.9);
Stereo Strings(const Chord& notes, double hold, double tremoloHz = 0.0, double attack = 0.25);

// Effects.
Mono Sweep(double fromHz, double toHz, double seconds, Wave wave, double tau);
Mono Whoosh(double fromHz, double toHz, double seconds, std::uint64_t seed, double q = 1.2);

}  // namespace synth
