#include "mastering.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {

double Peak(const Stereo& sound) {
    double peak = 0.0;
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
        peak = std::max({peak, std::fabs(static_cast<double>(sound.left[i])),
                         std::fabs(static_cast<double>(sound.right[i]))});
    }
    return peak;
}

double ActiveRms(const Stereo& sound) {
    const std::size_t window = Frames(0.05);
    std::vector<double> energy;
    for (std::size_t start = 0; start < sound.Frames(); start += window) {
        const std::size_t end = std::min(sound.Frames(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) {
            sum += static_cast<double>(sound.left[i]) * sound.left[i] + static_cast<double>(sound.right[i]) * sound.right[i];
        }
        energy.push_back(sum / (2.0 * static_cast<double>(end - start)));
    }
    if (energy.empty()) return 0.0;
    const double loudest = *std::max_element(energy.begin(), energy.end());
    const double floor = loudest * DbToGain(-45.0) * DbToGain(-45.0);
    double sum = 0.0;
    std::size_t count = 0;
    for (double e : energy) {
        if (e >= floor) {
            sum += e;
            ++count;
        }
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

void Normalise(Stereo& sound, double targetRmsDb, double ceilingDb) {
    const double rms = ActiveRms(sound);
    if (rms <= 0.0) return;
    const double gain = DbToGain(targetRmsDb) / rms;
    const double ceiling = DbToGain(ceilingDb);
    const double knee = ceiling * 0.75;
    auto shape = [&](float x) {
        const double v = x * gain;
        const double a = std::fabs(v);
        if (a <= knee) return static_cast<float>(v);
        const double over = (a - knee) / (ceiling - knee);
        const double bent = knee + (ceiling - knee) * std::tanh(over);
        return static_cast<float>(v < 0 ? -bent : bent);
    };
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
        sound.left[i] = shape(sound.left[i]);
        sound.right[i] = shape(sound.right[i]);
    }
}

Stereo CutLoop(const Stereo& rendered, std::size_t cycleFrames, double searchSeconds) {
    // The bar line of the second pass is at cycleFrames; look just before it.
    const std::size_t search = std::min(Frames(searchSeconds), cycleFrames / 2);
    std::size_t best = cycleFrames;
    double bestScore = 1e9;
    for (std::size_t start = cycleFrames - search; start <= cycleFrames; ++start) {
        // The first sample of the loop and the last (which plays right before it).
        const std::size_t last = start + cycleFrames - 1;
        if (last >= rendered.Frames()) break;
        const double score = std::max({std::fabs(rendered.left[start]), std::fabs(rendered.right[start]),
                                       std::fabs(rendered.left[last]), std::fabs(rendered.right[last])});
        if (score < bestScore) {
            bestScore = score;
            best = start;
        }
    }
    Stereo loop(cycleFrames);
    for (std::size_t i = 0; i < cycleFrames && best + i < rendered.Frames(); ++i) {
        loop.left[i] = rendered.left[best + i];
        loop.right[i] = rendered.right[best + i];
    }
    return loop;
}

void RemoveDc(Stereo& sound, bool loop) {
    for (Mono* channel : {&sound.left, &sound.right}) {
        if (channel->empty()) continue;
        if (loop) {
            double sum = 0.0;
            for (float x : *channel) sum += x;
            const auto mean = static_cast<float>(sum / static_cast<double>(channel->size()));
            for (float& x : *channel) x -= mean;
            continue;
        }
        const double r = 1.0 - 2.0 * kPi * 20.0 / kRate;
        double previousIn = 0.0;
        double previousOut = 0.0;
        for (float& x : *channel) {
            const double out = x - previousIn + r * previousOut;
            previousIn = x;
            previousOut = out;
            x = static_cast<float>(out);
        }
    }
}

void FadeIn(Stereo& sound, double seconds) {
    const std::size_t n = std::min(sound.Frames(), Frames(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        sound.left[i] *= g;
        sound.right[i] *= g;
    }
}

void FadeOut(Stereo& sound, double seconds) {
    const std::size_t frames = sound.Frames();
    const std::size_t n = std::min(frames, Frames(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        sound.left[frames - 1 - i] *= g;
        sound.right[frames - 1 - i] *= g;
    }
}

void TrimTail(Stereo& sound, double thresholdDb) {
    const double limit = Peak(sound) * DbToGain(thresholdDb);
    std::size_t end = sound.Frames();
    while (end > 0 && std::fabs(sound.left[end - 1]) < limit && std::fabs(sound.right[end - 1]) < limit) --end;
    sound.Resize(std::min(sound.Frames(), end + Frames(0.01)));
    FadeOut(sound, 0.01);
}

}  // namespace synth
