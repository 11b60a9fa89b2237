/*
 * Checks the life of particle effects by stepping an engine in fixed frames. A helper places an
 * effect in the scene, the engine advances it, and the tests inspect its particles or billboards.
 * A burst emits at once and takes its object along when it ends, while a looping effect emits over
 * time and stays until stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"

namespace engine {
namespace {

constexpr double kFrame = 0.05;  // s

// The engine's scene owns the effect, so the reference is good only while both the engine and the
// object live. The height of 2 is used by the gravity check.
ParticleEffect& Spawn(Engine& engine, ParticleEmitter settings) {
    GameObject& object = engine.scene().CreateObject("FX");
    object.transform().SetPosition({1, 2, 3});
    return object.AddComponent<ParticleEffect>(settings);
}

TEST(ParticleEffectTest, ABurstFadesAndItsObjectGoesWhenTheLastParticleDies) {
    Engine engine;
    ParticleEmitter burst = ParticleEmitter::ForLook(ParticleLook::Blood);
    // Turns false once the object is destroyed, which the plain reference to the effect cannot
    // show.
    Ref<GameObject> object(Spawn(engine, burst).gameObject());
    ParticleEffect& effect = *object->GetComponent<ParticleEffect>();
    EXPECT_EQ(effect.particles().size(), static_cast<std::size_t>(burst.burstCount));
    engine.Frame(kFrame);
    std::vector<Billboard> spots;
    effect.AppendBillboards(spots);
    ASSERT_EQ(spots.size(), effect.particles().size());
    EXPECT_LT(spots.front().color.a, burst.startColor.a);
    EXPECT_GT(spots.front().color.a, burst.endColor.a);
    // Without gravity, a particle flying straight up would reach exactly this height after one
    // frame.
    EXPECT_LT(spots.front().position.y, 2.0f + burst.startSpeed * kFrame);  // gravity pulls
    // Allows at most 1.5 s. The effect must not be touched after this loop, as it goes with its
    // object.
    for (int frame = 0; frame < 30 && object; ++frame) engine.Frame(kFrame);
    EXPECT_FALSE(object);
}

TEST(ParticleEffectTest, ParticlesStartWithinTheSpreadAroundUp) {
    Engine engine;
    ParticleEmitter settings;
    settings.burstCount = 200;
    settings.spreadAngle = 30.0f;
    for (const auto& p : Spawn(engine, settings).particles()) {
        // The dot product of two unit vectors is the cosine of the angle between them, so within
        // 30° of up it is at least 0.866. The small margin absorbs rounding.
        ASSERT_GE(glm::dot(glm::normalize(p.velocity), kUp), std::cos(glm::radians(30.0f)) - 1e-4f);
        ASSERT_NEAR(glm::length(p.velocity), settings.startSpeed, 1e-4f);
    }
}

TEST(ParticleEffectTest, ALoopingRippleKeepsEmittingAndStays) {
    Engine engine;
    ParticleEffect& ripple = Spawn(engine, ParticleEmitter::ForLook(ParticleLook::Ripple));
    EXPECT_TRUE(ripple.particles().empty());
    // Five seconds of game time, enough for several particles to be alive together.
    for (int frame = 0; frame < 100; ++frame) engine.Frame(kFrame);
    EXPECT_TRUE(ripple.isPlaying());
    EXPECT_GT(ripple.particles().size(), 2u);
    ripple.Stop();
    // Stopping ends emission but leaves live particles to run out, so two more seconds pass before
    // the list must be empty.
    for (int frame = 0; frame < 40; ++frame) engine.Frame(kFrame);
    EXPECT_TRUE(ripple.particles().empty());
}

TEST(ParticleEffectTest, FrozenGameTimeFreezesParticles) {
    Engine engine;
    ParticleEffect& dust = Spawn(engine, ParticleEmitter::ForLook(ParticleLook::Dust));
    // Set after spawning, so the burst already exists and has a first particle to follow.
    engine.SetTimeScale(0.0f);
    const Vec3 before = dust.particles().front().position;
    for (int frame = 0; frame < 50; ++frame) engine.Frame(kFrame);
    // Exact equality is right here: with a time step of zero nothing is added to the position.
    EXPECT_EQ(dust.particles().front().position, before);
}

}  // namespace
}  // namespace engine
