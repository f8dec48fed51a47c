// The interface sounds: dialogs opening and closing, whooshes of panels and
// carousels, a lifeline clicking into its socket.

#include "instruments.hpp"
#include "mix.hpp"
#include "pieces.hpp"

namespace synth {

Stereo OpenDialogCenter() {
    Mix mix(0.6);
    mix.Add(Sweep(320.0, 900.0, 0.18, Wave::Sine, 0.08), 0.0, 0.5f, 0.0f, 0.2f);
    mix.Add(Whoosh(800.0, 3500.0, 0.2, 1301, 1.0), 0.0, 0.35f, 0.0f, 0.2f);
    mix.Add(Bell(84, 0.35, 2.0, 0.6), 0.12, 0.12f, 0.1f, 0.3f);
    return mix.Render(Reverb(0.5, 0.5, 1.0), 0.5f, 1.0);
}

Stereo CloseDialogCenter() {
    Mix mix(0.55);
    mix.Add(Sweep(900.0, 300.0, 0.16, Wave::Sine, 0.07), 0.0, 0.5f, 0.0f, 0.2f);
    mix.Add(Whoosh(3000.0, 700.0, 0.18, 1401, 1.0), 0.0, 0.35f, 0.0f, 0.2f);
    return mix.Render(Reverb(0.5, 0.5, 1.0), 0.5f, 1.0);
}

Stereo WhooshDialog(std::uint64_t variant) {
    Mix mix(0.6);
    const double high = variant == 1 ? 4200.0 : 3300.0;
    Mono sweep = Whoosh(500.0, high, 0.38 + 0.04 * static_cast<double>(variant), 1500 + variant, 1.4);
    // Sweep across the stereo field as the panel slides.
    const std::size_t half = sweep.size() / 2;
    Mono first(sweep.begin(), sweep.begin() + static_cast<long>(half));
    Mono second(sweep.begin() + static_cast<long>(half), sweep.end());
    mix.Add(first, 0.0, 0.7f, -0.35f, 0.2f);
    mix.Add(second, Seconds(half), 0.7f, 0.35f, 0.2f);
    return mix.Render(Reverb(0.5, 0.5, 1.0), 0.4f, 1.0);
}

Stereo WhooshGameCollections(std::uint64_t variant) {
    Mix mix(0.7);
    const double low = 260.0 + 40.0 * static_cast<double>(variant);
    mix.Add(Whoosh(low, 2200.0, 0.42, 1600 + variant, 1.2), 0.0, 0.7f, 0.2f - 0.2f * static_cast<float>(variant), 0.2f);
    mix.Add(Tick(false), 0.4, 0.3f, 0.0f, 0.2f);
    return mix.Render(Reverb(0.5, 0.5, 1.0), 0.4f, 1.0);
}

Stereo LifelineSlide(std::uint64_t variant) {
    Mix mix(0.9);
    mix.Add(Whoosh(700.0, 3000.0 + 500.0 * static_cast<double>(variant), 0.36, 1700 + variant, 1.3), 0.0, 0.6f,
            -0.2f, 0.2f);
    mix.Add(Tick(true), 0.34, 0.45f, 0.1f, 0.2f);
    mix.Add(Tom(62 + 2.0 * static_cast<double>(variant)), 0.34, 0.25f, 0.1f, 0.2f);
    mix.Add(Bell(88 + 2.0 * static_cast<double>(variant), 0.4, 2.0, 0.7), 0.36, 0.1f, 0.2f, 0.4f);
    return mix.Render(Reverb(0.5, 0.5, 1.0), 0.4f, 1.0);
}

}  // namespace synth
