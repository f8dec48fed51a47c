#pragma once
// Random numbers: a seedable generator and the engine-wide one.

#include <cstdint>
#include <random>

namespace platform {

// A seedable pseudo-random generator. Next(n) is uniform in 0..n-1.
class Random {
public:
    explicit Random(std::uint64_t seed);
    Random();  // seeded from the engine-wide generator

    int Next(int maxExclusive);                // 0 when maxExclusive <= 0
    int Next(int minInclusive, int maxExclusive);  // minInclusive when the range is empty
    float NextFloat();                         // in [0, 1)
    std::uint64_t NextSeed();

private:
    std::mt19937_64 _engine;
};

// The engine-wide generator: seeded once (--seed), otherwise from the OS.
namespace EngineRandom {
void Seed(std::uint64_t seed);
// Uniform integer in [minInclusive, maxExclusive); minInclusive when empty.
int Range(int minInclusive, int maxExclusive);
float Value();  // in [0, 1)
std::uint64_t NextSeed();
}  // namespace EngineRandom

}  // namespace platform
