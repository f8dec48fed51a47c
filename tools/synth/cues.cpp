// The answer and lifeline cues: short pieces that sit on top of the question
// music, each built from the same instruments as the music.

#include <cmath>

#include "instruments.hpp"
#include "mix.hpp"
#include "pieces.hpp"

namespace synth {

Stereo AnswerSuspense() {
    // The reveal comes 1.4 s after the press: swell until just before it,
    // then hold the breath.
    const double length = 1.4;
    Mix mix(length + 0.6);
    Stereo drone = Strings({33, 45, 52, 56}, length - 0.15, 11.0, 0.9);
    mix.Add(drone, 0.0, 0.7f, 0.3f);
    // A timpani roll that gets faster and louder.
    double t = 0.0;
    int hit = 0;
    while (t < length - 0.12) {
        const double x = t / length;
        mix.Add(Timpani(33, 0.5, 300 + static_cast<std::uint64_t>(hit)), t, 0.25f + 0.5f * static_cast<float>(x),
                (hit % 2 == 0) ? -0.2f : 0.2f, 0.3f);
        t += 0.11 - 0.07 * x;
        ++hit;
    }
    Mono rise = Sweep(220.0, 880.0, length - 0.1, Wave::Triangle, 10.0);
    for (std::size_t i = 0; i < rise.size(); ++i) rise[i] *= static_cast<float>(Seconds(i) / length);
    mix.Add(rise, 0.0, 0.18f, 0.0f, 0.4f);
    mix.Add(Riser(length - 0.1, 301), 0.0, 0.3f, 0.0f, 0.3f);
    return mix.Render(Reverb(0.6, 0.5, 1.0), 0.6f, 1.5);
}

Stereo AnswerRight() {
    Mix mix(2.6);
    // A bright major chord with a bell run upwards.
    for (double pitch : {60.0, 64.0, 67.0, 72.0}) mix.Add(Brass(pitch, 0.55, 1.2), 0.0, 0.3f, 0.0f, 0.45f);
    mix.Add(Strings({48, 60, 64, 67, 72}, 1.0, 0.0, 0.02), 0.0, 0.5f, 0.4f);
    const double run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        mix.Add(Bell(run[i], 1.6, 3.5, 1.4), 0.06 * i, 0.22f, -0.4f + 0.2f * i, 0.5f);
    }
    mix.Add(Crash(401, 2.2), 0.0, 0.35f, 0.2f, 0.3f);
    mix.Add(Timpani(36, 1.2, 402), 0.0, 0.5f, 0.0f, 0.3f);
    mix.Add(Bass(36, 0.6, 0.8), 0.0, 0.5f);
    return mix.Render(Reverb(0.75, 0.45, 1.0), 0.8f, 1.5);
}

Stereo AnswerWrong() {
    Mix mix(2.6);
    // A dark diminished chord that sags a semitone while its filter closes.
    Mono chord(Frames(1.6));
    const double notes[] = {45, 48, 51, 54};
    for (double note : notes) {
        Oscillator a(Wave::Saw, note / 97.0);
        Oscillator b(Wave::Saw, note / 53.0);
        Filter lp;
        for (std::size_t i = 0; i < chord.size(); ++i) {
            const double t = Seconds(i);
            const double sag = note - std::min(1.0, t / 1.0);
            const double cutoff = 2200.0 * std::exp(-t / 0.5) + 200.0;
            const float raw = (a.Next(Hz(sag)) + b.Next(Hz(sag + 0.08))) * 0.5f;
            chord[i] += lp.Process(raw, cutoff, 1.1).low * Adsr(t, 1.1, 0.02, 0.2, 0.8, 0.45) * 0.3f;
        }
    }
    mix.Add(chord, 0.0, 0.9f, 0.0f, 0.35f);
    mix.Add(Impact(501), 0.0, 0.6f, 0.0f, 0.2f);
    mix.Add(Timpani(29, 1.8, 502), 0.0, 0.5f, 0.0f, 0.3f);
    return mix.Render(Reverb(0.7, 0.55, 0.8), 0.7f, 1.5);
}

Stereo AnswerShieldedWrong() {
    Mix mix(2.0);
    // The shield takes the blow: a metallic clang, and a wrong note that
    // stops short.
    mix.Add(Bell(76, 1.2, 2.76, 3.0), 0.0, 0.35f, -0.2f, 0.5f);
    mix.Add(Bell(83, 0.9, 2.76, 2.5), 0.0, 0.2f, 0.3f, 0.5f);
    mix.Add(Snare(601, 1.4f), 0.0, 0.4f, 0.0f, 0.3f);
    for (double pitch : {48.0, 51.0}) mix.Add(Brass(pitch, 0.35, 0.5), 0.05, 0.3f, 0.0f, 0.3f);
    mix.Add(Tom(43), 0.05, 0.45f, 0.0f, 0.2f);
    return mix.Render(Reverb(0.7, 0.4, 1.0), 0.8f, 1.5);
}

Stereo ShieldOn() {
    Mix mix(1.8);
    const double run[] = {64, 68, 71, 76, 80};
    for (int i = 0; i < 5; ++i) mix.Add(Bell(run[i], 1.2, 2.0, 1.2), 0.07 * i, 0.22f, -0.5f + 0.25f * i, 0.5f);
    mix.Add(Whoosh(400.0, 6000.0, 0.5, 701, 1.8), 0.0, 0.5f, 0.0f, 0.4f);
    mix.Add(Sweep(70.0, 140.0, 0.5, Wave::Sine, 0.25), 0.0, 0.5f, 0.0f, 0.1f);
    mix.Add(Strings({64, 68, 71, 76}, 0.5, 0.0, 0.2), 0.2, 0.35f, 0.5f);
    return mix.Render(Reverb(0.75, 0.35, 1.0), 0.8f, 1.5);
}

Stereo ShieldOff() {
    Mix mix(1.6);
    const double run[] = {88, 83, 80, 76, 71};
    for (int i = 0; i < 5; ++i) mix.Add(Bell(run[i], 0.9, 2.0, 1.0), 0.05 * i, 0.2f, 0.5f - 0.25f * i, 0.5f);
    mix.Add(HiHat(801, true), 0.0, 0.4f, 0.0f, 0.4f);
    mix.Add(Whoosh(5000.0, 500.0, 0.45, 802, 1.5), 0.0, 0.5f, 0.0f, 0.3f);
    mix.Add(Sweep(160.0, 60.0, 0.5, Wave::Sine, 0.2), 0.0, 0.45f);
    return mix.Render(Reverb(0.7, 0.4, 1.0), 0.8f, 1.5);
}

Stereo FiftyFifty() {
    Mix mix(1.4);
    // Two answers vanish, one after the other.
    for (int i = 0; i < 2; ++i) {
        const double at = 0.22 * i;
        const float pan = i == 0 ? -0.4f : 0.4f;
        mix.Add(Sweep(1400.0 - 300.0 * i, 260.0, 0.2, Wave::Square, 0.07), at, 0.22f, pan, 0.3f);
        mix.Add(Whoosh(3000.0, 700.0, 0.2, 901 + static_cast<std::uint64_t>(i), 1.0), at, 0.5f, pan, 0.3f);
    }
    mix.Add(Bell(79, 0.9, 3.5, 1.2), 0.5, 0.25f, 0.0f, 0.5f);
    mix.Add(Bell(84, 0.9, 3.5, 1.2), 0.5, 0.15f, 0.2f, 0.5f);
    return mix.Render(Reverb(0.65, 0.4, 1.0), 0.7f, 1.5);
}

Stereo ChangeQuestion() {
    Mix mix(1.5);
    // The old question swept away, a card turned, a new question rings in.
    mix.Add(Whoosh(500.0, 4500.0, 0.4, 1001, 1.3), 0.0, 0.6f, -0.3f, 0.3f);
    mix.Add(Tick(true), 0.36, 0.5f, 0.2f, 0.2f);
    mix.Add(Snare(1002, 0.3f), 0.36, 0.2f, 0.2f, 0.2f);
    mix.Add(Bell(79, 1.0, 2.0, 1.0), 0.42, 0.25f, 0.0f, 0.5f);
    mix.Add(Bell(86, 1.0, 2.0, 1.0), 0.54, 0.22f, 0.2f, 0.5f);
    return mix.Render(Reverb(0.65, 0.4, 1.0), 0.7f, 1.5);
}

Stereo ParticlesShimmering(std::uint64_t variant) {
    Mix mix(1.8);
    Noise pick(1100 + variant);
    const double scale[] = {84, 86, 88, 91, 93, 96, 98};
    double t = 0.0;
    while (t < 1.0) {
        const double pitch = scale[static_cast<std::size_t>(pick.Uniform() * 6.999)];
        const float pan = pick.Next() * 0.8f;
        mix.Add(Bell(pitch, 0.5, 4.0, 0.8), t, 0.12f + 0.06f * pick.Uniform(), pan, 0.6f);
        t += 0.04 + 0.07 * pick.Uniform();
    }
    Mono air = Whoosh(6000.0, 11000.0, 1.2, 1200 + variant, 2.0);
    mix.Add(air, 0.0, 0.2f, 0.0f, 0.5f);
    return mix.Render(Reverb(0.8, 0.3, 1.0), 0.8f, 1.5);
}

}  // namespace synth
