#pragma once
// A particle emitter drawn with the UI: particles are born at `rate` a second
// inside a circle of `radius` around the object's pivot, fly outwards at
// `speed`, and over their `lifetime` go from `startSize` to `endSize` and from
// `startColor` to `endColor`. Positions are in the object's own space
// (canvas units), so the effect moves, turns and scales with its object.
//
// The particles may fly beyond the object's rect; under a mask the UI skips
// an object whose rect is out of sight, so give the rect the size of the
// area the particles cover.
//
// Stop() ends the birth of new particles (the living ones finish their
// lives); Stop(true) or Clear() also removes the living ones.

#include <cstdint>
#include <vector>

#include "platform/random/random.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float spin = 0.0f;  // degrees a second
    float rotation = 0.0f;

    float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }  // 0 born ... 1 dying
};

class ParticleSystem : public Named<ParticleSystem, Graphic> {
public:
    ParticleSystem() { raycastTarget = false; }

    float rate = 30.0f;         // particles a second
    float lifetime = 1.0f;      // seconds
    float lifetimeSpread = 0.2f;  // ± share of the lifetime, at random
    float speed = 120.0f;       // canvas units a second, outwards
    float speedSpread = 0.3f;   // ± share of the speed
    float radius = 50.0f;       // the circle they are born in
    bool fromEdge = false;      // born on the circle rather than inside it
    float startSize = 18.0f;    // canvas units
    float endSize = 4.0f;
    Color startColor{255, 221, 140, 255};
    Color endColor{232, 185, 72, 0};
    Vec2 gravity{0.0f, 0.0f};   // canvas units a second squared
    float spinSpeed = 90.0f;    // ± degrees a second, at random
    int maxParticles = 300;
    bool playOnAwake = false;   // starts before its first frame
    Sprite sprite;              // drawn tinted; a plain square without one
    std::uint64_t seed = 1;

    void Play();
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // The size and colour a particle has at its life share (0 ... 1).
    float SizeAt(float life) const;
    Color ColorAt(float life) const;

    // Moves the effect on by `seconds` (the frame step does this with the frame time).
    void Simulate(float seconds);

    void Draw(const UiDrawContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Emit();

    std::vector<Particle> _particles;
    bool _playing = false;
    float _pending = 0.0f;  // part of a particle owed to the next step
    Random _random{1};
    bool _seeded = false;
};

}  // namespace platform
