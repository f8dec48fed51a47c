#pragma once
// Laying sounds out in time: a stereo mix with a reverb send, and the tempo
// grid pieces are written on.

#include "dsp.hpp"

namespace synth {

class Tempo {
public:
    explicit Tempo(double bpm, int beatsPerBar = 4) : _beat(60.0 / bpm), _perBar(beatsPerBar) {}
    double Beat() const { return _beat; }
    double Bar() const { return _beat * _perBar; }
    // Seconds at bar (0-based) and beat (0-based, may be fractional).
    double At(double bar, double beat = 0.0) const { return (bar * _perBar + beat) * _beat; }
    double Beats(double beats) const { return beats * _beat; }
    int BeatsPerBar() const { return _perBar; }

private:
    double _beat;
    int _perBar;
};

class Mix {
public:
    explicit Mix(double seconds);

    double Length() const { return Seconds(_dry.Frames()); }

    // pan -1 (left) .. 1 (right); send: how much goes to the reverb.
    void Add(const Mono& sound, double at, float gain, float pan = 0.0f, float send = 0.0f);
    void Add(const Stereo& sound, double at, float gain, float send = 0.0f);

    // The dry mix with the reverb of the sends on top, running on for
    // `tail` seconds past the end so the reverb can die away.
    Stereo Render(Reverb reverb, float wet = 1.0f, double tail = 0.0) const;

private:
    Stereo _dry;
    Stereo _send;
};

}  // namespace synth
