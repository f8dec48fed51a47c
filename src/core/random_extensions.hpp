#pragma once
// In-place shuffle of a sequence with a given generator.

#include <concepts>
#include <cstddef>
#include <span>
#include <utility>

namespace sv {

// Anything with Next(n) giving a uniform integer in 0..n-1, such as
// platform::Random (or a scripted generator in tests).
template <typename R>
concept IntGenerator = requires(R& rng, int n) {
    { rng.Next(n) } -> std::convertible_to<int>;
};

class RandomExtensions {
public:
    RandomExtensions() = delete;

    // Fisher–Yates from the end: for n from the length down to 2, swap the
    // element at n-1 with the one at Next(n) (possibly itself). The generator
    // is asked exactly length-1 times, bounds n, n-1, ..., 2, so a seeded
    // generator always gives the same order. Zero or one element: no draw.
    template <IntGenerator Rng, typename T, std::size_t Extent>
    static void Shuffle(Rng& rng, std::span<T, Extent> array) {
        for (int n = static_cast<int>(array.size()); n >= 2; --n) {
            const int k = rng.Next(n);
            using std::swap;
            swap(array[static_cast<std::size_t>(n - 1)], array[static_cast<std::size_t>(k)]);
        }
    }
};

}  // namespace sv
