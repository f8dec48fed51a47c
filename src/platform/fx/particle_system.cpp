#include "platform/fx/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.hpp"

namespace platform {
namespace {
constexpr float kTwoPi = 6.28318530717958647f;

std::uint8_t Lerp8(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}
// Longer steps are cut into pieces, so a long frame does not fling particles off in a clump.
constexpr float kMaxStep = 1.0f / 30.0f;
}  // namespace

void ParticleSystem::Start() {
    // At the start step, so a flag set just after the component was added counts.
    if (playOnAwake && !_playing) Play();
}

void ParticleSystem::Play() {
    if (!_seeded) {
        _random = Random(seed);
        _seeded = true;
    }
    _playing = true;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _pending = 0.0f;
    if (clear) Clear();
}

void ParticleSystem::Clear() { _particles.clear(); }

float ParticleSystem::SizeAt(float life) const {
    const float t = std::clamp(life, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

Color ParticleSystem::ColorAt(float life) const {
    const float t = std::clamp(life, 0.0f, 1.0f);
    return {Lerp8(startColor.r, endColor.r, t), Lerp8(startColor.g, endColor.g, t), Lerp8(startColor.b, endColor.b, t),
            Lerp8(startColor.a, endColor.a, t)};
}

void ParticleSystem::Emit() {
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    const float angle = _random.NextFloat() * kTwoPi;
    // Uniform over the disc: the radius goes with the square root.
    const float r = fromEdge ? radius : radius * std::sqrt(_random.NextFloat());
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const float s = speed * (1.0f + speedSpread * (_random.NextFloat() * 2.0f - 1.0f));
    Particle p;
    p.position = dir * std::max(0.0f, r);
    p.velocity = dir * s;
    p.lifetime = std::max(0.01f, lifetime * (1.0f + lifetimeSpread * (_random.NextFloat() * 2.0f - 1.0f)));
    p.spin = spinSpeed * (_random.NextFloat() * 2.0f - 1.0f);
    p.rotation = _random.NextFloat() * 360.0f;
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    while (seconds > 0.0f) {
        const float dt = std::min(seconds, kMaxStep);
        seconds -= dt;
        for (Particle& p : _particles) {
            p.age += dt;
            p.velocity = p.velocity + gravity * dt;
            p.position = p.position + p.velocity * dt;
            p.rotation += p.spin * dt;
        }
        std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
        if (_playing && rate > 0.0f) {
            _pending += rate * dt;
            while (_pending >= 1.0f) {
                _pending -= 1.0f;
                Emit();
            }
        }
    }
}

void ParticleSystem::Update() {
    if (!IsAlive()) return;
    Simulate(Runtime::Current().DeltaTime());
}

void ParticleSystem::Draw(const UiDrawContext& ctx) {
    if (_particles.empty()) return;
    // Output pixels per unit of this object's space (its own scale included).
    const Vec2 ax = ctx.toPixels.ApplyVector({1.0f, 0.0f});
    const float scale = std::sqrt(ax.x * ax.x + ax.y * ax.y);
    for (const Particle& p : _particles) {
        const float life = p.Life();
        const float size = SizeAt(life) * scale;
        if (size <= 0.1f) continue;
        Color c = ColorAt(life);
        const Color tint = FinalColor(ctx.alpha);
        c = {static_cast<std::uint8_t>(c.r * tint.r / 255), static_cast<std::uint8_t>(c.g * tint.g / 255),
             static_cast<std::uint8_t>(c.b * tint.b / 255), static_cast<std::uint8_t>(c.a * tint.a / 255)};
        if (c.a == 0) continue;
        const Placement where{ctx.toPixels.Apply(p.position), {size, size}, p.rotation, false};
        if (sprite.Empty()) {
            ctx.renderer.FillRect(where, c);
        } else {
            const float raster = std::max(1.0f, std::round(startSize * scale));
            ctx.renderer.DrawSprite(sprite, where, {raster, raster}, c);
        }
    }
}

}  // namespace platform
