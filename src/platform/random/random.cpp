#include "platform/random/random.hpp"

namespace platform {
namespace {

Random& Engine() {
    static Random engine(std::random_device{}());
    return engine;
}

}  // namespace

Random::Random(std::uint64_t seed) : _engine(seed) {}
Random::Random() : _engine(EngineRandom::NextSeed()) {}

int Random::Next(int maxExclusive) { return Next(0, maxExclusive); }

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(_engine);
}

float Random::NextFloat() {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    float v = dist(_engine);
    return v >= 1.0f ? 0.0f : v;
}

std::uint64_t Random::NextSeed() { return _engine(); }

namespace EngineRandom {
void Seed(std::uint64_t seed) { Engine() = Random(seed); }
int Range(int minInclusive, int maxExclusive) { return Engine().Next(minInclusive, maxExclusive); }
float Value() { return Engine().NextFloat(); }
std::uint64_t NextSeed() { return Engine().NextSeed(); }
}  // namespace EngineRandom

}  // namespace platform
