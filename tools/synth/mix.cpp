#include "mix.hpp"

#include <cmath>

namespace synth {

Mix::Mix(double seconds) : _dry(Frames(seconds)), _send(Frames(seconds)) {}

void Mix::Add(const Mono& sound, double at, float gain, float pan, float send) {
    const double angle = (static_cast<double>(pan) + 1.0) * kPi / 4.0;
    const float left = static_cast<float>(std::cos(angle) * std::sqrt(2.0)) * gain;
    const float right = static_cast<float>(std::sin(angle) * std::sqrt(2.0)) * gain;
    const std::size_t start = Frames(at);
    for (std::size_t i = 0; i < sound.size() && start + i < _dry.Frames(); ++i) {
        _dry.left[start + i] += sound[i] * left;
        _dry.right[start + i] += sound[i] * right;
        _send.left[start + i] += sound[i] * left * send;
        _send.right[start + i] += sound[i] * right * send;
    }
}

void Mix::Add(const Stereo& sound, double at, float gain, float send) {
    const std::size_t start = Frames(at);
    for (std::size_t i = 0; i < sound.Frames() && start + i < _dry.Frames(); ++i) {
        _dry.left[start + i] += sound.left[i] * gain;
        _dry.right[start + i] += sound.right[i] * gain;
        _send.left[start + i] += sound.left[i] * gain * send;
        _send.right[start + i] += sound.right[i] * gain * send;
    }
}

Stereo Mix::Render(Reverb reverb, float wet, double tail) const {
    Stereo out = _dry;
    Stereo send = _send;
    out.Resize(out.Frames() + Frames(tail));
    send.Resize(out.Frames());
    const Stereo wetSignal = reverb.Process(send);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        out.left[i] += wetSignal.left[i] * wet;
        out.right[i] += wetSignal.right[i] * wet;
    }
    return out;
}

}  // namespace synth
