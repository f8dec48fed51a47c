// The four pieces of music, written on a bar grid. Loops are rendered twice
// in a row and one cycle is cut from the second pass, so the reverb and the
// notes that ring over the bar line are already there when the loop starts
// again.

#include <cmath>
#include <vector>

#include "instruments.hpp"
#include "mastering.hpp"
#include "mix.hpp"
#include "pieces.hpp"

namespace synth {
namespace {

struct Harmony {
    double bass;  // root for the bass line
    Chord pad;    // the voicing of the pad or strings
};

struct Tone {
    double beat;    // from the start of the bar
    double length;  // beats
    double pitch;   // MIDI note
};
using Phrase = std::vector<Tone>;

// A seed that depends only on where a hit sits in the piece, so both passes
// of a loop get the same noise.
std::uint64_t SeedAt(int bar, double beat, int voice) {
    return static_cast<std::uint64_t>(bar) * 1000003ull + static_cast<std::uint64_t>(beat * 64.0) * 101ull +
           static_cast<std::uint64_t>(voice);
}

// --- Menu theme --------------------------------------------------------------

const Harmony kDm{38, {50, 57, 62, 65}};
const Harmony kBb{34, {50, 58, 62, 65}};
const Harmony kF{41, {48, 57, 60, 65}};
const Harmony kC{36, {48, 55, 60, 64}};
const Harmony kGm{43, {50, 55, 58, 62}};
const Harmony kA{33, {49, 57, 61, 64}};
const Harmony kA7{33, {49, 55, 57, 64}};

const std::vector<Harmony> kMenuChords = {kDm, kBb, kF, kC, kDm, kBb, kGm, kA,
                                          kBb, kC,  kF, kDm, kGm, kBb, kA, kA7};

const std::vector<Phrase> kMenuMelody = {
    {{0, 1.5, 69}, {1.5, 0.5, 65}, {2, 1, 74}, {3, 0.5, 72}, {3.5, 0.5, 69}},
    {{0, 1.5, 70}, {1.5, 0.5, 74}, {2, 1.5, 77}, {3.5, 0.5, 74}},
    {{0, 1.5, 72}, {1.5, 0.5, 69}, {2, 1, 65}, {3, 1, 69}},
    {{0, 2, 67}, {2, 1, 64}, {3, 1, 67}},
    {{0, 1.5, 69}, {1.5, 0.5, 65}, {2, 1, 74}, {3, 0.5, 76}, {3.5, 0.5, 77}},
    {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 70}},
    {{0, 1, 67}, {1, 1, 70}, {2, 1, 74}, {3, 1, 79}},
    {{0, 2, 76}, {2, 1, 73}, {3, 1, 69}},
    {{0, 1.5, 74}, {1.5, 0.5, 77}, {2, 1, 70}, {3, 1, 74}},
    {{0, 1.5, 76}, {1.5, 0.5, 79}, {2, 1, 72}, {3, 1, 76}},
    {{0, 2, 77}, {2, 1, 81}, {3, 1, 79}},
    {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 2, 74}},
    {{0, 1, 74}, {1, 1, 70}, {2, 1, 67}, {3, 1, 70}},
    {{0, 1.5, 74}, {1.5, 0.5, 72}, {2, 1, 70}, {3, 1, 74}},
    {{0, 1, 73}, {1, 1, 76}, {2, 2, 81}},
    {{0, 1, 79}, {1, 1, 76}, {2, 1, 73}, {3, 1, 69}},
};

void MenuCycle(Mix& mix, const Tempo& tempo, double offset) {
    const int bars = static_cast<int>(kMenuChords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const Harmony& h = kMenuChords[static_cast<std::size_t>(bar)];
        const bool second = bar >= 8;
        const double t0 = offset + tempo.At(bar);

        mix.Add(Pad(h.pad, tempo.Bar() * 0.98, second ? 2600.0 : 1800.0, 0.35, 0.9), t0, 0.55f, 0.35f);

        // Bass: a dotted push on the root, octave and fifth at the end of the bar.
        const double bassNotes[][3] = {{0, 0.75, 0}, {1.5, 0.4, 0}, {2, 0.75, 0}, {3, 0.4, 12}, {3.5, 0.4, 7}};
        for (const auto& n : bassNotes) {
            mix.Add(Bass(h.bass + n[2], tempo.Beats(n[1]), second ? 1.0 : 0.7), t0 + tempo.Beats(n[0]), 0.55f);
        }

        // Plucked arpeggio: eighths at first, sixteenths from bar 5 on.
        const int steps = bar < 4 ? 8 : 16;
        const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int s = 0; s < steps; ++s) {
            const double beat = 4.0 * s / steps;
            const double pitch = h.pad[static_cast<std::size_t>(order[s % 8])] + 12.0;
            const float pan = (s % 2 == 0) ? -0.45f : 0.45f;
            mix.Add(Pluck(pitch, 0.9, SeedAt(bar, beat, 1), 0.55), t0 + tempo.Beats(beat), 0.16f, pan, 0.3f);
        }

        // Melody on brass, doubled an octave up by a bell in the second half.
        for (const Tone& n : kMenuMelody[static_cast<std::size_t>(bar)]) {
            const double at = t0 + tempo.Beats(n.beat);
            mix.Add(Brass(n.pitch, tempo.Beats(n.length) * 0.95, second ? 1.0 : 0.75), at, 0.32f, 0.05f, 0.35f);
            if (second) mix.Add(Bell(n.pitch + 12, 1.4, 3.5, 1.6), at, 0.09f, -0.2f, 0.4f);
        }

        // Drums.
        mix.Add(Kick(), t0, 0.8f);
        mix.Add(Kick(), t0 + tempo.Beats(2), 0.75f);
        if (second) mix.Add(Kick(0.7f), t0 + tempo.Beats(2.5), 0.55f);
        if (bar >= 4) {
            mix.Add(Snare(SeedAt(bar, 1, 2)), t0 + tempo.Beats(1), 0.5f, 0.0f, 0.25f);
            mix.Add(Snare(SeedAt(bar, 3, 2)), t0 + tempo.Beats(3), 0.5f, 0.0f, 0.25f);
        }
        const int hats = second ? 16 : 8;
        for (int s = 0; s < hats; ++s) {
            const double beat = 4.0 * s / hats;
            const bool open = second && s == hats - 2;
            const float accent = (s % (hats / 4) == 0) ? 1.0f : 0.6f;
            mix.Add(HiHat(SeedAt(bar, beat, 3), open), t0 + tempo.Beats(beat), 0.16f * accent, 0.3f);
        }
        if (bar == 0 || bar == 8) {
            mix.Add(Crash(SeedAt(bar, 0, 4)), t0, 0.35f, -0.3f, 0.3f);
            mix.Add(Timpani(38, 1.6, SeedAt(bar, 0, 5)), t0, 0.6f, 0.0f, 0.4f);
        }
        if (bar == bars - 1) {
            const double toms[] = {50, 50, 47, 47, 45, 45, 43, 43};
            for (int s = 0; s < 8; ++s) {
                mix.Add(Tom(toms[s]), t0 + tempo.Beats(2.0 + 0.25 * s), 0.45f, -0.5f + 0.14f * s, 0.3f);
            }
        }
    }
}

// --- Question music, timed -----------------------------------------------------

const Harmony kAm{45, {57, 60, 64}};
const Harmony kFq{41, {57, 60, 65}};
const Harmony kE{40, {56, 59, 64}};
const Harmony kDmq{38, {57, 62, 65}};

const std::vector<Harmony> kTimedChords = {kAm, kAm, kFq, kE, kAm, kAm, kFq, kE, kDmq, kAm, kFq, kE, kDmq, kE, kE};

const std::vector<Phrase> kTimedMotif = {
    {{0, 1, 76}, {1, 1, 72}, {2, 2, 69}},
    {{0, 1, 76}, {1, 1, 72}, {2, 2, 71}},
    {{0, 1, 77}, {1, 1, 76}, {2, 2, 72}},
    {{0, 2, 71}, {2, 2, 68}},
    {{0, 1, 62}, {1, 1, 65}, {2, 2, 69}},
    {{0, 1, 60}, {1, 1, 64}, {2, 2, 69}},
    {{0, 1, 69}, {1, 1, 65}, {2, 2, 60}},
    {{0, 1, 59}, {1, 1, 64}, {2, 2, 68}},
};

}  // namespace

Stereo MenuTheme() {
    const Tempo tempo(96);
    const double cycle = tempo.At(static_cast<double>(kMenuChords.size()));
    Mix mix(cycle * 2);
    MenuCycle(mix, tempo, 0.0);
    MenuCycle(mix, tempo, cycle);
    return CutLoop(mix.Render(Reverb(0.78, 0.45, 1.0), 0.9f), Frames(cycle), 0.08);
}

Stereo QuestionTimerTense() {
    const Tempo tempo(120);  // a beat is half a second, so the accents fall on the timer's seconds
    const int bars = static_cast<int>(kTimedChords.size());  // 15 bars: 30 seconds
    Mix mix(tempo.At(bars) + 3.0);
    for (int bar = 0; bar < bars; ++bar) {
        const Harmony& h = kTimedChords[static_cast<std::size_t>(bar)];
        const double t0 = tempo.At(bar);
        const double progress = static_cast<double>(bar) / bars;

        // Clock: tick on every second, a softer tock between.
        for (int beat = 0; beat < 4; ++beat) {
            mix.Add(Tick(beat % 2 == 0), t0 + tempo.Beats(beat), beat % 2 == 0 ? 0.4f : 0.22f,
                    beat % 2 == 0 ? 0.25f : -0.25f, 0.15f);
        }
        // Pulsing bass that opens up as time runs out.
        for (int s = 0; s < 8; ++s) {
            const double pitch = h.bass + ((s % 4 == 3) ? 12.0 : 0.0);
            mix.Add(Bass(pitch, tempo.Beats(0.4), 0.3 + 0.7 * progress), t0 + tempo.Beats(0.5 * s), 0.5f);
        }
        // Strings, trembling in the last bars.
        mix.Add(Strings(h.pad, tempo.Bar() * 0.98, bar >= 12 ? 8.0 : 0.0, 0.3), t0, 0.5f + 0.25f * progress, 0.35f);

        // Heartbeat, then a driving kick.
        if (bar >= 4 && bar < 12) {
            for (double beat : {0.0, 0.5, 2.0, 2.5}) mix.Add(Kick(0.8f), t0 + tempo.Beats(beat), 0.6f);
        } else if (bar >= 12) {
            for (int beat = 0; beat < 4; ++beat) mix.Add(Kick(), t0 + tempo.Beats(beat), 0.7f);
        }
        if (bar >= 8) {
            mix.Add(Snare(SeedAt(bar, 1, 2)), t0 + tempo.Beats(1), 0.4f, 0.0f, 0.25f);
            mix.Add(Snare(SeedAt(bar, 3, 2)), t0 + tempo.Beats(3), 0.4f, 0.0f, 0.25f);
        }
        if (bar == bars - 1) {  // a roll into the final hit
            for (int s = 0; s < 16; ++s) {
                const float level = 0.12f + 0.3f * static_cast<float>(s) / 16.0f;
                mix.Add(Snare(SeedAt(bar, 0.25 * s, 6), 0.6f), t0 + tempo.Beats(0.25 * s), level, 0.0f, 0.3f);
            }
        }
        // The motif, first on a bell, then lower on brass.
        if (bar >= 4 && bar < 12) {
            for (const Tone& n : kTimedMotif[static_cast<std::size_t>(bar - 4)]) {
                const double at = t0 + tempo.Beats(n.beat);
                if (bar < 8) {
                    mix.Add(Bell(n.pitch, 1.8, 3.5, 1.8), at, 0.22f, -0.15f, 0.45f);
                } else {
                    mix.Add(Brass(n.pitch, tempo.Beats(n.length) * 0.9, 0.8), at, 0.3f, 0.1f, 0.35f);
                }
            }
        }
        // Sixteenth arpeggio in the last stretch.
        if (bar >= 12) {
            for (int s = 0; s < 16; ++s) {
                const double pitch = h.pad[static_cast<std::size_t>(s % 3)] + 12.0 + (s % 6 >= 3 ? 12.0 : 0.0);
                mix.Add(Pluck(pitch, 0.5, SeedAt(bar, 0.25 * s, 1), 0.7), t0 + tempo.Beats(0.25 * s), 0.15f,
                        (s % 2 == 0) ? -0.5f : 0.5f, 0.3f);
            }
        }
        if (bar == 0 || bar == 4 || bar == 8) mix.Add(Timpani(33, 1.5, SeedAt(bar, 0, 5)), t0, 0.55f, 0.0f, 0.4f);
    }
    mix.Add(Riser(tempo.Bar() * 2, 77), tempo.At(bars - 2), 0.35f, 0.0f, 0.3f);

    // Time is up: one hit on A minor, left to ring.
    const double end = tempo.At(bars);
    mix.Add(Impact(91), end, 0.8f, 0.0f, 0.3f);
    mix.Add(Timpani(33, 2.2, 92), end, 0.7f, 0.0f, 0.4f);
    mix.Add(Crash(93, 2.6), end, 0.4f, 0.2f, 0.4f);
    for (double pitch : {57.0, 60.0, 64.0, 69.0}) mix.Add(Brass(pitch, 0.7, 1.0), end, 0.25f, 0.0f, 0.5f);
    mix.Add(Strings({45, 57, 60, 64}, 1.2, 0.0, 0.01), end, 0.6f, 0.5f);
    return mix.Render(Reverb(0.8, 0.5, 1.0), 0.9f, 2.5);
}

namespace {

// --- Question music, untimed loop --------------------------------------------

const Harmony kEm{40, {55, 59, 64}};
const Harmony kCu{36, {55, 60, 64}};
const Harmony kAmu{45, {57, 60, 64}};
const Harmony kB{47, {54, 59, 63}};
const Harmony kG{43, {55, 59, 62}};
const Harmony kB7{47, {57, 59, 63, 66}};

const std::vector<Harmony> kUntimedChords = {kEm, kCu, kAmu, kB, kEm, kG, kCu, kB7};

const std::vector<Phrase> kUntimedMotif = {
    {{0, 1.5, 71}, {1.5, 0.5, 67}, {2, 2, 64}},
    {},
    {{0, 1.5, 72}, {1.5, 0.5, 69}, {2, 2, 64}},
    {{2, 1, 66}, {3, 1, 63}},
    {{0, 1, 71}, {1, 1, 74}, {2, 1, 71}, {3, 1, 67}},
    {},
    {{0, 1, 72}, {1, 1, 76}, {2, 2, 74}},
    {{0, 3, 75}},
};

void UntimedCycle(Mix& mix, const Tempo& tempo, double offset) {
    const int bars = static_cast<int>(kUntimedChords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const Harmony& h = kUntimedChords[static_cast<std::size_t>(bar)];
        const double t0 = offset + tempo.At(bar);
        mix.Add(Pad(h.pad, tempo.Bar() * 0.98, 1100.0, 0.5, 1.0), t0, 0.6f, 0.4f);
        for (int s = 0; s < 8; ++s) {
            mix.Add(Bass(h.bass + ((s == 6) ? 7.0 : 0.0), tempo.Beats(0.4), 0.35), t0 + tempo.Beats(0.5 * s), 0.45f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            mix.Add(Tick(beat == 0), t0 + tempo.Beats(beat), beat == 0 ? 0.25f : 0.14f, 0.3f, 0.2f);
            mix.Add(HiHat(SeedAt(bar, beat + 0.5, 3), false), t0 + tempo.Beats(beat + 0.5), 0.08f, -0.3f);
        }
        mix.Add(Kick(0.7f), t0, 0.55f);
        mix.Add(Kick(0.5f), t0 + tempo.Beats(0.5), 0.4f);
        mix.Add(Kick(0.7f), t0 + tempo.Beats(2), 0.5f);
        mix.Add(Snare(SeedAt(bar, 3, 2), 0.5f), t0 + tempo.Beats(3), 0.2f, 0.0f, 0.4f);
        for (const Tone& n : kUntimedMotif[static_cast<std::size_t>(bar)]) {
            mix.Add(Bell(n.pitch, 2.2, 3.5, 1.5), t0 + tempo.Beats(n.beat), 0.22f, -0.2f, 0.5f);
            mix.Add(Pluck(n.pitch - 12, 1.2, SeedAt(bar, n.beat, 7), 0.4), t0 + tempo.Beats(n.beat), 0.12f, 0.25f,
                    0.3f);
        }
        if (bar == 0 || bar == 4) mix.Add(Timpani(40, 1.6, SeedAt(bar, 0, 5)), t0, 0.45f, 0.0f, 0.4f);
    }
}

// --- Friend chat: lounge music while on hold ---------------------------------

struct LoungeBar {
    std::vector<std::pair<double, Harmony>> chords;  // beat, chord
};

const Harmony kFmaj7{41, {53, 57, 60, 64}};
const Harmony kDm7{38, {50, 53, 57, 60}};
const Harmony kGm7{43, {55, 58, 62, 65}};
const Harmony kC7{36, {52, 55, 58, 62}};
const Harmony kAm7{45, {55, 57, 60, 64}};
const Harmony kFmaj9{41, {53, 57, 60, 64, 67}};

const std::vector<LoungeBar> kLounge = {
    {{{0, kFmaj7}}}, {{{0, kDm7}}}, {{{0, kGm7}}}, {{{0, kC7}}},  {{{0, kFmaj7}}},          {{{0, kDm7}}},
    {{{0, kGm7}}},   {{{0, kC7}}},  {{{0, kAm7}}}, {{{0, kDm7}}}, {{{0, kGm7}, {2, kC7}}},  {{{0, kFmaj9}}},
};

const std::vector<Phrase> kLoungeMelody = {
    {{0, 1, 69}, {1, 1, 72}, {2, 1.5, 76}, {3.5, 0.5, 74}},
    {{0, 2, 72}, {2, 2, 69}},
    {{0, 1, 70}, {1, 1, 74}, {2, 1.5, 77}, {3.5, 0.5, 76}},
    {{0, 2, 76}, {2, 1, 67}, {3, 1, 70}},
    {{0, 1, 69}, {1, 1, 72}, {2, 1, 76}, {3, 1, 79}},
    {{0, 2, 77}, {2, 2, 74}},
    {{0, 1, 74}, {1, 1, 77}, {2, 1, 81}, {3, 1, 79}},
    {{0, 3, 76}},
    {{0, 1, 76}, {1, 1, 79}, {2, 2, 72}},
    {{0, 1, 77}, {1, 1, 81}, {2, 2, 74}},
    {{0, 1, 70}, {1, 1, 74}, {2, 1, 72}, {3, 1, 76}},
    {{0, 4, 77}},
};

// A swung eighth: the second of a pair comes two thirds into the beat.
double Swing(double beat) {
    const double whole = std::floor(beat);
    return beat - whole >= 0.5 ? whole + 2.0 / 3.0 : beat;
}

}  // namespace

Stereo QuestionNoTimerLoop() {
    const Tempo tempo(100);
    const double cycle = tempo.At(static_cast<double>(kUntimedChords.size()));
    Mix mix(cycle * 2);
    UntimedCycle(mix, tempo, 0.0);
    UntimedCycle(mix, tempo, cycle);
    return CutLoop(mix.Render(Reverb(0.82, 0.5, 1.0), 1.0f), Frames(cycle), 0.08);
}

Stereo FriendChatHolding() {
    const Tempo tempo(92);
    const int bars = static_cast<int>(kLounge.size());
    Mix mix(tempo.At(bars) + 3.0);
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = tempo.At(bar);
        const bool last = bar == bars - 1;
        const auto& chords = kLounge[static_cast<std::size_t>(bar)].chords;
        for (std::size_t c = 0; c < chords.size(); ++c) {
            const double from = chords[c].first;
            const double to = c + 1 < chords.size() ? chords[c + 1].first : 4.0;
            const Harmony& h = chords[c].second;
            // Electric piano on the beat and pushed onto the "and" of two.
            const std::vector<std::pair<double, double>> hits =
                last ? std::vector<std::pair<double, double>>{{0.0, 3.5}}
                     : (to - from > 2.0 ? std::vector<std::pair<double, double>>{{0.0, 1.2}, {Swing(1.5), 0.8}}
                                        : std::vector<std::pair<double, double>>{{0.0, 1.2}});
            for (const auto& [beat, length] : hits) {
                for (std::size_t n = 0; n < h.pad.size(); ++n) {
                    mix.Add(EPiano(h.pad[n], tempo.Beats(length)), t0 + tempo.Beats(from + beat + 0.012 * n), 0.16f,
                            -0.3f + 0.15f * static_cast<float>(n), 0.3f);
                }
            }
            // Walking bass: root, third, fifth, then a step into the next chord.
            const double next = last ? h.bass
                                     : (c + 1 < chords.size() ? chords[c + 1].second.bass
                                                              : kLounge[static_cast<std::size_t>(bar + 1)].chords[0].second.bass);
            std::vector<double> walk;
            if (last) {
                walk = {h.bass};
            } else if (to - from > 2.0) {
                bool minor = false;
                for (double note : h.pad) minor = minor || std::fmod(note - h.bass, 12.0) == 3.0;
                walk = {h.bass, h.bass + (minor ? 3.0 : 4.0), h.bass + 7.0, next + (next > h.bass ? -1.0 : 1.0)};
            } else {
                walk = {h.bass, next + (next > h.bass ? -1.0 : 1.0)};
            }
            for (std::size_t w = 0; w < walk.size(); ++w) {
                const double hold = last ? tempo.Beats(3.5) : tempo.Beats(0.9);
                mix.Add(Bass(walk[w], hold, 0.25), t0 + tempo.Beats(from + static_cast<double>(w)), 0.55f);
            }
        }
        // Brushes and a swung ride.
        if (!last) {
            for (double beat : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5}) {
                const bool accent = beat == 1.0 || beat == 3.0;
                mix.Add(HiHat(SeedAt(bar, beat, 3), false), t0 + tempo.Beats(Swing(beat)), accent ? 0.15f : 0.09f,
                        0.35f, 0.2f);
            }
            mix.Add(Brush(SeedAt(bar, 1, 8), tempo.Beats(0.9)), t0 + tempo.Beats(1), 0.25f, -0.1f, 0.3f);
            mix.Add(Brush(SeedAt(bar, 3, 8), tempo.Beats(0.9)), t0 + tempo.Beats(3), 0.25f, -0.1f, 0.3f);
            mix.Add(Kick(0.4f), t0, 0.3f);
        } else {
            mix.Add(HiHat(SeedAt(bar, 0, 3), true), t0, 0.12f, 0.35f, 0.4f);
        }
        for (const Tone& n : kLoungeMelody[static_cast<std::size_t>(bar)]) {
            mix.Add(Vibes(n.pitch, tempo.Beats(n.length) * 0.9), t0 + tempo.Beats(Swing(n.beat)), 0.25f, 0.15f, 0.45f);
        }
    }
    return mix.Render(Reverb(0.7, 0.6, 0.9), 0.8f, 2.5);
}

}  // namespace synth
