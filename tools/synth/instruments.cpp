#include "instruments.hpp"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// A tiny fade at the very end, so no sound stops on a step.
void CloseEnd(Mono& m, double seconds = 0.004) {
    const std::size_t n = std::min(m.size(), Frames(seconds));
    for (std::size_t i = 0; i < n; ++i) m[m.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

}  // namespace

Mono Kick(float punch) {
    const double length = 0.55;
    Mono out(Frames(length));
    Oscillator body(Wave::Sine);
    Noise click(11);
    Filter clickFilter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double hz = 44.0 + 120.0 * std::exp(-t / 0.028) * punch;
        const float tone = body.Next(hz) * Decay(t, 0.24, 0.001);
        const float tick = clickFilter.Process(click.Next(), 3000.0, 0.7).band * Decay(t, 0.004, 0.0005);
        out[i] = std::tanh(1.6f * tone) * 0.9f + tick * 0.5f * punch;
    }
    CloseEnd(out);
    return out;
}

Mono Snare(std::uint64_t seed, float snappy) {
    Mono out(Frames(0.35));
    Oscillator tone(Wave::Triangle);
    Noise noise(seed);
    Filter hp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float body = tone.Next(190.0 - 30.0 * std::min(1.0, t / 0.05)) * Decay(t, 0.045, 0.001);
        const float rattle = hp.Process(noise.Next(), 1800.0, 0.6).high * Decay(t, 0.09 + 0.04 * snappy, 0.001);
        out[i] = body * 0.6f + rattle * 0.75f * snappy;
    }
    CloseEnd(out);
    return out;
}

Mono HiHat(std::uint64_t seed, bool open) {
    const double tau = open ? 0.16 : 0.028;
    Mono out(Frames(open ? 0.6 : 0.12));
    Noise noise(seed);
    Filter hp;
    Filter bp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float n = hp.Process(noise.Next(), 7000.0, 0.7).high;
        const float shine = bp.Process(n, 10500.0, 1.5).band;
        out[i] = (n * 0.6f + shine * 0.8f) * Decay(t, tau, 0.0008);
    }
    CloseEnd(out);
    return out;
}

Mono Brush(std::uint64_t seed, double seconds) {
    Mono out(Frames(seconds + 0.05));
    Noise noise(seed);
    Filter lp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double shape = std::sin(kPi * std::clamp(t / seconds, 0.0, 1.0));
        const float n = lp.Process(noise.Next(), 5200.0, 0.5).band;
        out[i] = n * static_cast<float>(shape * shape) * 0.8f;
    }
    CloseEnd(out);
    return out;
}

Mono Crash(std::uint64_t seed, double seconds) {
    Mono out(Frames(seconds));
    Noise noise(seed);
    Filter hp;
    Filter bp;
    Oscillator ring(Wave::Square);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float n = hp.Process(noise.Next(), 4200.0, 0.6).high;
        const float metal = bp.Process(ring.Next(5127.0) * 0.3f + n, 6800.0, 2.0).band;
        const float env = Decay(t, seconds / 4.0, 0.002) * static_cast<float>(1.0 - t / seconds);
        out[i] = (n * 0.55f + metal * 0.5f) * env;
    }
    CloseEnd(out);
    return out;
}

Mono Tick(bool accent) {
    Mono out(Frames(0.05));
    Oscillator tone(Wave::Sine);
    Noise noise(accent ? 21 : 22);
    Filter hp;
    const double hz = accent ? 2600.0 : 1900.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float click = hp.Process(noise.Next(), 5000.0, 0.7).high * Decay(t, 0.0025, 0.0003);
        out[i] = (tone.Next(hz) * 0.55f + click) * Decay(t, accent ? 0.012 : 0.008, 0.0004);
    }
    CloseEnd(out);
    return out;
}

Mono Tom(double midi) {
    Mono out(Frames(0.6));
    Oscillator body(Wave::Sine);
    Noise noise(static_cast<std::uint64_t>(midi * 7));
    Filter lp;
    const double base = Hz(midi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float tone = body.Next(base * (1.0 + 0.5 * std::exp(-t / 0.03))) * Decay(t, 0.18, 0.001);
        const float skin = lp.Process(noise.Next(), 1200.0, 0.8).band * Decay(t, 0.03, 0.001);
        out[i] = tone * 0.9f + skin * 0.4f;
    }
    CloseEnd(out);
    return out;
}

Mono Timpani(double midi, double seconds, std::uint64_t seed) {
    Mono out(Frames(seconds));
    Oscillator a(Wave::Sine);
    Oscillator b(Wave::Sine);
    Oscillator c(Wave::Sine);
    Noise noise(seed);
    Filter lp;
    const double base = Hz(midi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double bend = 1.0 + 0.04 * std::exp(-t / 0.08);
        const float tone = a.Next(base * bend) + 0.5f * b.Next(base * 1.504 * bend) * Decay(t, 0.25) +
                           0.25f * c.Next(base * 1.742 * bend) * Decay(t, 0.15);
        const float mallet = lp.Process(noise.Next(), 900.0, 0.7).band * Decay(t, 0.02, 0.001);
        out[i] = (tone * 0.6f + mallet * 0.6f) * Decay(t, seconds / 3.0, 0.002);
    }
    CloseEnd(out);
    return out;
}

Mono Impact(std::uint64_t seed) {
    Mono out(Frames(2.2));
    Oscillator sub(Wave::Sine);
    Noise noise(seed);
    Filter lp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float boom = sub.Next(36.0 + 60.0 * std::exp(-t / 0.06)) * Decay(t, 0.6, 0.002);
        const float grit = lp.Process(noise.Next(), 600.0 + 3000.0 * std::exp(-t / 0.05), 0.7).low * Decay(t, 0.25);
        out[i] = std::tanh(1.4f * boom) * 0.9f + grit * 0.5f;
    }
    CloseEnd(out);
    return out;
}

Mono Riser(double seconds, std::uint64_t seed) {
    Mono out(Frames(seconds));
    Noise noise(seed);
    Filter bp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = Seconds(i) / seconds;
        const double cutoff = 300.0 * std::pow(40.0, x);
        const float n = bp.Process(noise.Next(), cutoff, 2.5).band;
        out[i] = n * static_cast<float>(x * x) * 0.9f;
    }
    CloseEnd(out, 0.01);
    return out;
}

Mono Bass(double midi, double hold, double brightness) {
    const double release = 0.08;
    Mono out(Frames(hold + release));
    Oscillator saw(Wave::Saw);
    Oscillator sub(Wave::Sine);
    Filter lp;
    const double hz = Hz(midi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double cutoff = (180.0 + 1400.0 * brightness * std::exp(-t / 0.12)) * (1.0 + hz / 400.0);
        const float tone = lp.Process(saw.Next(hz) * 0.6f + sub.Next(hz) * 0.7f, cutoff, 0.9).low;
        out[i] = tone * Adsr(t, hold, 0.004, 0.2, 0.75, release);
    }
    return out;
}

Mono Pluck(double midi, double seconds, std::uint64_t seed, double brightness) {
    // Karplus-Strong: a burst of noise circulating in a damped delay line.
    Mono out(Frames(seconds));
    const double hz = Hz(midi);
    const double period = kRate / hz;
    const std::size_t length = std::max<std::size_t>(2, static_cast<std::size_t>(period));
    const double frac = period - static_cast<double>(length);
    std::vector<float> line(length);
    Noise noise(seed);
    Filter soften;
    for (auto& s : line) s = soften.Process(noise.Next(), 1500.0 + 6000.0 * brightness, 0.7).low;
    std::size_t index = 0;
    float previous = 0.0f;
    const float damping = static_cast<float>(0.996 - 0.004 * (1.0 - brightness));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float current = line[index];
        const std::size_t next = (index + 1) % length;
        const float interpolated = static_cast<float>(current * (1.0 - frac) + line[next] * frac);
        const float averaged = 0.5f * (interpolated + previous);
        previous = interpolated;
        line[index] = averaged * damping;
        index = next;
        out[i] = current;
    }
    CloseEnd(out, 0.02);
    return out;
}

Mono Bell(double midi, double seconds, double ratio, double index) {
    Mono out(Frames(seconds));
    Oscillator modulator(Wave::Sine);
    const double hz = Hz(midi);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double mod = modulator.Next(hz * ratio) * index * std::exp(-t / (seconds * 0.25));
        phase += hz / kRate;
        if (phase >= 1.0) phase -= 1.0;
        const double tone = std::sin(2.0 * kPi * phase + mod);
        out[i] = static_cast<float>(tone) * Decay(t, seconds / 3.5, 0.0015);
    }
    CloseEnd(out, 0.02);
    return out;
}

Mono EPiano(double midi, double hold) {
    const double release = 0.35;
    Mono out(Frames(hold + release));
    const double hz = Hz(midi);
    double phase = 0.0;
    double modPhase = 0.0;
    double tinePhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        modPhase += hz / kRate;
        tinePhase += hz * 14.0 / kRate;
        phase += hz / kRate;
        const double mod = std::sin(2.0 * kPi * modPhase) * 1.4 * std::exp(-t / 0.25);
        const double tine = std::sin(2.0 * kPi * tinePhase) * 0.12 * std::exp(-t / 0.03);
        const double tone = std::sin(2.0 * kPi * phase + mod) + tine;
        out[i] = static_cast<float>(tone * Decay(t, 1.6, 0.003)) * Adsr(t, hold, 0.001, 0.0, 1.0, release);
    }
    return out;
}

Mono Vibes(double midi, double hold) {
    const double length = hold + 1.2;
    Mono out(Frames(length));
    const double hz = Hz(midi);
    double phase = 0.0;
    double overtone = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        phase += hz / kRate;
        overtone += hz * 4.0 / kRate;
        const double tremolo = 1.0 - 0.25 * (0.5 + 0.5 * std::sin(2.0 * kPi * 5.5 * t));
        const double tone = std::sin(2.0 * kPi * phase) + 0.25 * std::sin(2.0 * kPi * overtone) * std::exp(-t / 0.15);
        out[i] = static_cast<float>(tone * tremolo) * Decay(t, 0.9, 0.002) * Adsr(t, hold, 0.001, 0.0, 1.0, 1.2);
    }
    return out;
}

Mono Brass(double midi, double hold, double brightness) {
    const double release = 0.18;
    Mono out(Frames(hold + release));
    Oscillator a(Wave::Saw);
    Oscillator b(Wave::Saw, 0.37);
    Filter lp;
    const double hz = Hz(midi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double vibrato = 1.0 + 0.004 * std::sin(2.0 * kPi * 5.2 * t) * std::min(1.0, t / 0.4);
        const double swell = std::min(1.0, t / 0.06);
        const double cutoff = hz * (1.5 + 5.0 * brightness * swell) + 300.0;
        const float raw = a.Next(hz * vibrato) + b.Next(hz * vibrato * 1.003);
        out[i] = lp.Process(raw * 0.5f, cutoff, 0.8).low * Adsr(t, hold, 0.03, 0.2, 0.8, release);
    }
    return out;
}

Stereo Pad(const Chord& notes, double hold, double cutoffHz, double attack, double release) {
    Stereo out(Frames(hold + release));
    const double detune[3] = {-0.07, 0.0, 0.07};  // semitones
    for (std::size_t side = 0; side < 2; ++side) {
        Mono& channel = side == 0 ? out.left : out.right;
        for (std::size_t n = 0; n < notes.size(); ++n) {
            for (int d = 0; d < 3; ++d) {
                const double hz = Hz(notes[n] + detune[d] * (side == 0 ? 1.0 : -1.0));
                Oscillator osc(Wave::Saw, 0.13 * static_cast<double>(n * 3 + static_cast<std::size_t>(d)) + 0.5 * side);
                for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += osc.Next(hz);
            }
        }
        Filter lp;
        const float scale = 0.35f / static_cast<float>(std::max<std::size_t>(1, notes.size()));
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double t = Seconds(i);
            channel[i] = lp.Process(channel[i] * scale, cutoffHz, 0.7).low *
                         Adsr(t, hold, attack, 0.3, 0.85, release);
        }
    }
    return out;
}

Stereo Strings(const Chord& notes, double hold, double tremoloHz, double attack) {
    const double release = 0.6;
    Stereo out(Frames(hold + release));
    for (std::size_t side = 0; side < 2; ++side) {
        Mono& channel = side == 0 ? out.left : out.right;
        for (std::size_t n = 0; n < notes.size(); ++n) {
            Oscillator osc(Wave::Saw, 0.21 * static_cast<double>(n) + 0.4 * side);
            const double hz = Hz(notes[n]);
            const double rate = 5.0 + 0.37 * static_cast<double>(n) + 0.2 * side;
            for (std::size_t i = 0; i < channel.size(); ++i) {
                const double t = Seconds(i);
                const double vibrato = 1.0 + 0.003 * std::sin(2.0 * kPi * rate * t);
                channel[i] += osc.Next(hz * vibrato);
            }
        }
        Filter lp;
        Filter body;
        const float scale = 0.4f / static_cast<float>(std::max<std::size_t>(1, notes.size()));
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double t = Seconds(i);
            const double tremolo =
                tremoloHz > 0 ? 0.6 + 0.4 * std::sin(2.0 * kPi * tremoloHz * t + 1.3 * side) : 1.0;
            const float warm = lp.Process(channel[i] * scale, 3200.0, 0.6).low;
            channel[i] = (warm + body.Process(warm, 900.0, 1.2).band * 0.5f) * static_cast<float>(tremolo) *
                         Adsr(t, hold, attack, 0.2, 0.9, release);
        }
    }
    return out;
}

Mono Sweep(double fromHz, double toHz, double seconds, Wave wave, double tau) {
    Mono out(Frames(seconds));
    Oscillator osc(wave);
    Filter lp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = Seconds(i) / seconds;
        const double hz = fromHz * std::pow(toHz / fromHz, x);
        out[i] = lp.Process(osc.Next(hz), 5000.0, 0.7).low * Decay(Seconds(i), tau, 0.003);
    }
    CloseEnd(out, 0.01);
    return out;
}

Mono Whoosh(double fromHz, double toHz, double seconds, std::uint64_t seed, double q) {
    Mono out(Frames(seconds));
    Noise noise(seed);
    Filter bp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = Seconds(i) / seconds;
        const double hz = fromHz * std::pow(toHz / fromHz, x);
        const double shape = std::sin(kPi * x);
        out[i] = bp.Process(noise.Next(), hz, q).band * static_cast<float>(shape * shape);
    }
    CloseEnd(out, 0.01);
    return out;
}

}  // namespace synth
