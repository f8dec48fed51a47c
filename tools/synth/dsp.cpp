#include "dsp.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

std::size_t Frames(double seconds) { return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate)); }
double Seconds(std::size_t frames) { return static_cast<double>(frames) / kRate; }
double Hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

Noise::Noise(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (_state == 0) _state = 1;
}

float Noise::Uniform() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t x = _state * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(static_cast<double>(x >> 11) / 9007199254740992.0);
}

float Noise::Next() { return Uniform() * 2.0f - 1.0f; }

namespace {
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Oscillator::Next(double hz) {
    const double dt = std::clamp(hz / kRate, 0.0, 0.49);
    double value = 0.0;
    switch (_wave) {
        case Wave::Sine:
            value = std::sin(2.0 * kPi * _phase);
            break;
        case Wave::Saw:
            value = 2.0 * _phase - 1.0 - PolyBlep(_phase, dt);
            break;
        case Wave::Square:
        case Wave::Triangle: {
            double sq = _phase < 0.5 ? 1.0 : -1.0;
            sq += PolyBlep(_phase, dt);
            sq -= PolyBlep(std::fmod(_phase + 0.5, 1.0), dt);
            if (_wave == Wave::Square) {
                value = sq;
            } else {
                _integrator = dt * sq * 4.0 + (1.0 - dt * 0.05) * _integrator;  // leaky, so it never drifts
                value = _integrator;
            }
            break;
        }
    }
    _phase += dt;
    if (_phase >= 1.0) _phase -= 1.0;
    return static_cast<float>(value);
}

Filter::Out Filter::Process(float input, double cutoffHz, double q) {
    const double fc = std::clamp(cutoffHz, 10.0, kRate * 0.45);
    const double g = std::tan(kPi * fc / kRate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - _ic2;
    const double v1 = a1 * _ic1 + a2 * v3;
    const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    return Out{static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k * v1 - v2)};
}

float Adsr(double t, double hold, double attack, double decay, double sustain, double release) {
    if (t < 0) return 0.0f;
    auto held = [&](double at) {
        if (at < attack) return at / attack;
        if (at < attack + decay) return 1.0 - (1.0 - sustain) * (at - attack) / decay;
        return sustain;
    };
    if (t < hold) return static_cast<float>(held(t));
    const double level = held(hold);
    if (t >= hold + release) return 0.0f;
    return static_cast<float>(level * (1.0 - (t - hold) / release));
}

float Decay(double t, double tau, double attack) {
    if (t < 0) return 0.0f;
    const double rise = attack > 0 && t < attack ? t / attack : 1.0;
    return static_cast<float>(rise * std::exp(-t / tau));
}

namespace {

class Comb {
public:
    explicit Comb(std::size_t size) : _buffer(size, 0.0f) {}
    float Process(float input, double feedback, double damp) {
        const float out = _buffer[_index];
        _store = static_cast<float>(out * (1.0 - damp) + _store * damp);
        _buffer[_index] = static_cast<float>(input + _store * feedback);
        if (++_index >= _buffer.size()) _index = 0;
        return out;
    }

private:
    std::vector<float> _buffer;
    std::size_t _index = 0;
    float _store = 0.0f;
};

class Allpass {
public:
    explicit Allpass(std::size_t size) : _buffer(size, 0.0f) {}
    float Process(float input) {
        const float delayed = _buffer[_index];
        const float out = -input + delayed;
        _buffer[_index] = input + delayed * 0.5f;
        if (++_index >= _buffer.size()) _index = 0;
        return out;
    }

private:
    std::vector<float> _buffer;
    std::size_t _index = 0;
};

constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllpasses = {556, 441, 341, 225};
constexpr std::size_t kSpread = 23;

Mono Channel(const Mono& in, std::size_t spread, double feedback, double damp) {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    for (auto size : kCombs) combs.emplace_back(size + spread);
    for (auto size : kAllpasses) allpasses.emplace_back(size + spread);
    Mono out(in.size(), 0.0f);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float x = in[i] * 0.015f;
        float sum = 0.0f;
        for (auto& c : combs) sum += c.Process(x, feedback, damp);
        for (auto& a : allpasses) sum = a.Process(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

Reverb::Reverb(double roomSize, double damping, double width)
    : _feedback(roomSize * 0.28 + 0.7), _damp(damping * 0.4), _width(width) {}

Stereo Reverb::Process(const Stereo& send) {
    // Mono in, decorrelated stereo out: both channels hear the sum.
    Mono mid(send.Frames());
    for (std::size_t i = 0; i < mid.size(); ++i) mid[i] = 0.5f * (send.left[i] + send.right[i]);
    const Mono a = Channel(mid, 0, _feedback, _damp);
    const Mono b = Channel(mid, kSpread, _feedback, _damp);
    const double wet1 = 0.5 * (1.0 + _width);
    const double wet2 = 0.5 * (1.0 - _width);
    Stereo out(send.Frames());
    for (std::size_t i = 0; i < mid.size(); ++i) {
        out.left[i] = static_cast<float>(a[i] * wet1 + b[i] * wet2) * 3.0f;
        out.right[i] = static_cast<float>(b[i] * wet1 + a[i] * wet2) * 3.0f;
    }
    return out;
}

}  // namespace synth
