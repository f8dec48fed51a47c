#pragma once
// The synthesiser's building blocks: sample buffers, a seeded noise source,
// band-limited oscillators, a state-variable filter, envelopes and a plate
// of reverb. Everything is plain arithmetic on floats with our own random
// generator, so the same build writes the same bytes every time.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;

    Stereo() = default;
    explicit Stereo(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t Frames() const { return left.size(); }
    void Resize(std::size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
};

std::size_t Frames(double seconds);
double Seconds(std::size_t frames);
// The frequency of a MIDI note number (69 = A4 = 440 Hz); fractions bend.
double Hz(double midiNote);
double DbToGain(double db);

// xorshift64*: white noise in -1..1 from a seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    float Next();
    float Uniform();  // 0..1

private:
    std::uint64_t _state;
};

enum class Wave { Sine, Saw, Square, Triangle };

// An oscillator whose frequency may change every sample; saw and square are
// band-limited (polyBLEP) so high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : _wave(wave), _phase(phase) {}
    float Next(double hz);

private:
    Wave _wave;
    double _phase;
    double _integrator = 0.0;  // triangle from an integrated square
};

// Zero-delay-feedback state-variable filter (stable under fast sweeps).
class Filter {
public:
    struct Out {
        float low;
        float band;
        float high;
    };
    Out Process(float input, double cutoffHz, double q);

private:
    double _ic1 = 0.0;
    double _ic2 = 0.0;
};

// Attack-decay-sustain-release level at time t of a note held `hold` seconds.
float Adsr(double t, double hold, double attack, double decay, double sustain, double release);
// exp(-t / tau), after an optional linear attack.
float Decay(double t, double tau, double attack = 0.002);

// A Freeverb-style stereo reverb: parallel damped combs into allpasses.
class Reverb {
public:
    Reverb(double roomSize, double damping, double width);
    // The wet signal of `send` (same length; let the caller leave room for the tail).
    Stereo Process(const Stereo& send);

private:
    double _feedback;
    double _damp;
    double _width;
};

}  // namespace synth
