// Particles: how many are born at a rate, where (inside or on the circle),
// how they fly, age, shrink and fade over their life, and play, stop and clear.

#include "platform/fx/particle_system.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::Color;
using platform::ParticleSystem;

struct ParticlesTest : ::testing::Test {
    testing_support::TestRuntime rt;
    platform::SceneObject& holder = rt.World().CreateObject("Effect");
    ParticleSystem& fx = holder.AddComponent<ParticleSystem>();

    void SetUp() override {
        fx.rate = 20.0f;
        fx.lifetime = 1.0f;
        fx.lifetimeSpread = 0.0f;
        fx.speed = 100.0f;
        fx.speedSpread = 0.0f;
        fx.radius = 50.0f;
    }
    static float Length(platform::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
};

TEST_F(ParticlesTest, BornAtTheRateAndGoneAfterTheirLifetime) {
    EXPECT_FALSE(fx.IsPlaying());
    rt.Advance(0.5);
    EXPECT_EQ(fx.ParticleCount(), 0) << "nothing before Play";

    fx.Play();
    rt.Advance(0.5);
    EXPECT_NEAR(fx.ParticleCount(), 10, 1);
    rt.Advance(2.0);
    // A steady state: one lifetime's worth of births.
    EXPECT_NEAR(fx.ParticleCount(), 20, 1);
    for (const auto& p : fx.Particles()) EXPECT_LT(p.age, p.lifetime);

    fx.maxParticles = 5;
    fx.Clear();
    rt.Advance(1.0);
    EXPECT_EQ(fx.ParticleCount(), 5) << "never more than the cap";
}

TEST_F(ParticlesTest, PlayOnAwakeSetJustAfterAddingStartsBeforeTheFirstFrame) {
    platform::SceneObject& other = rt.World().CreateObject("Fountain");
    auto& fountain = other.AddComponent<ParticleSystem>();
    fountain.playOnAwake = true;
    EXPECT_FALSE(fountain.IsPlaying());
    rt.RunFrames(1);
    EXPECT_TRUE(fountain.IsPlaying());
}

TEST_F(ParticlesTest, StopEndsBirthsAndTheLivingOnesFinish) {
    fx.Play();
    rt.Advance(1.0);
    const int alive = fx.ParticleCount();
    ASSERT_GT(alive, 10);
    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_TRUE(fx.IsAlive());
    rt.Advance(0.5);
    EXPECT_LT(fx.ParticleCount(), alive);
    EXPECT_GT(fx.ParticleCount(), 0);
    rt.Advance(0.6);
    EXPECT_EQ(fx.ParticleCount(), 0);
    EXPECT_FALSE(fx.IsAlive());

    fx.Play();
    rt.Advance(0.5);
    fx.Stop(true);
    EXPECT_EQ(fx.ParticleCount(), 0) << "stop and clear removes the living ones too";
    rt.Advance(0.5);
    EXPECT_EQ(fx.ParticleCount(), 0);
}

TEST_F(ParticlesTest, BornInTheCircleAndFlyingOutwardsAtTheirSpeed) {
    struct Case {
        bool fromEdge;
        float radius;
    };
    for (const Case c : {Case{false, 50.0f}, Case{true, 50.0f}, Case{false, 120.0f}}) {
        SCOPED_TRACE(testing::Message() << "edge " << c.fromEdge << " radius " << c.radius);
        fx.Stop(true);
        fx.fromEdge = c.fromEdge;
        fx.radius = c.radius;
        fx.rate = 600.0f;
        fx.Play();
        fx.Simulate(1.0f / 600.0f * 50.0f);  // fifty births, each barely moved
        ASSERT_GE(fx.ParticleCount(), 45);
        float farthest = 0.0f, nearest = 1e9f;
        for (const auto& p : fx.Particles()) {
            const float born = Length(p.position - p.velocity * p.age);
            farthest = std::max(farthest, born);
            nearest = std::min(nearest, born);
            EXPECT_NEAR(Length(p.velocity), 100.0f, 1e-3);
            // Outwards: the velocity points away from the centre.
            EXPECT_GT(p.velocity.x * p.position.x + p.velocity.y * p.position.y, 0.0f);
        }
        EXPECT_LE(farthest, c.radius + 1e-3f);
        if (c.fromEdge) {
            EXPECT_NEAR(nearest, c.radius, 1e-3);
        } else {
            EXPECT_GT(farthest, c.radius * 0.8f) << "the whole disc is used";
            EXPECT_LT(nearest, c.radius * 0.5f);
        }
    }
}

TEST_F(ParticlesTest, SizeAndColourFollowTheLife) {
    fx.startSize = 20.0f;
    fx.endSize = 4.0f;
    fx.startColor = Color{255, 200, 100, 255};
    fx.endColor = Color{55, 0, 100, 0};
    EXPECT_FLOAT_EQ(fx.SizeAt(0.0f), 20.0f);
    EXPECT_FLOAT_EQ(fx.SizeAt(0.5f), 12.0f);
    EXPECT_FLOAT_EQ(fx.SizeAt(1.0f), 4.0f);
    EXPECT_EQ(fx.ColorAt(0.0f), (Color{255, 200, 100, 255}));
    EXPECT_EQ(fx.ColorAt(0.5f), (Color{155, 100, 100, 128}));
    EXPECT_EQ(fx.ColorAt(1.0f), (Color{55, 0, 100, 0}));

    // Over a particle's own life, in the running effect.
    fx.rate = 1.0f;
    fx.Play();
    rt.Advance(1.0);
    ASSERT_EQ(fx.ParticleCount(), 1);
    fx.Stop();
    const float half = 0.5f - fx.Particles()[0].age;
    fx.Simulate(half);
    ASSERT_EQ(fx.ParticleCount(), 1);
    EXPECT_NEAR(fx.Particles()[0].Life(), 0.5f, 1e-4);
    // Born within 50 of the centre and flown 100 a second for half a second.
    EXPECT_GE(Length(fx.Particles()[0].position), 50.0f - 1e-3f);
    EXPECT_LE(Length(fx.Particles()[0].position), 100.0f + 1e-3f);
}

TEST_F(ParticlesTest, GravityPullsThemDownEvenOverOneLongFrame) {
    fx.gravity = {0.0f, -200.0f};
    fx.rate = 60.0f;  // one particle in the first 1/60 s
    fx.Play();
    fx.Simulate(1.0f / 60.0f);
    fx.Stop();
    ASSERT_EQ(fx.ParticleCount(), 1);
    const auto before = fx.Particles()[0];
    fx.Simulate(0.5f);  // one half-second frame
    const auto after = fx.Particles()[0];
    // Under steady gravity the fall over 0.5 s is v·t + g·t²/2; small steps come close to it.
    const float expected = before.velocity.y * 0.5f - 100.0f * 0.25f;
    EXPECT_NEAR(after.position.y - before.position.y, expected, 2.0f);
}

}  // namespace
