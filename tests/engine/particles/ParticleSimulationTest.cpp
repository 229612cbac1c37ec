/*
 * Tests the particle simulation by itself, without a scene. Effect bundles the settings, the
 * surroundings and a started simulation; Run advances it in equal steps, adds up the arrivals and
 * returns the live particles. Tests change the settings or surroundings between runs and compare
 * counts, positions and speeds with simple formulas. A particle is born at age 0 within a step,
 * which is why some runs last one frame longer than the time they measure.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSimulation.h"

namespace engine {
namespace {

// A power of two is exact in binary, so adding up steps brings no rounding drift.
constexpr float frame = 1 / 64.f;

struct Effect {
    ParticleSettings settings;
    ParticleSurroundings around;
    ParticleSimulation simulation;
    int arrivals = 0;

    explicit Effect(ParticleSettings settings, std::uint64_t seed = 1)
        : settings(std::move(settings)), simulation(Random(seed)) {
        simulation.Start();
    }

    // The span does not own the particles, so read it before running again. The time is rounded to
    // whole steps, and Run(frame) is exactly one.
    std::span<const Particle> Run(float seconds, float step = frame) {
        for (int i = 0; i < RoundToInt(seconds / step); ++i) arrivals += simulation.Step(settings, around, step);
        return simulation.Particles();
    }
};

// The life of 2 seconds bounds how long a test can read the particle at index 0.
ParticleSettings OneBurst(int count) {
    return {.duration = 0.1f, .loop = false, .bursts = {{0, count}}, .life = {2}};
}

TEST(ParticleSimulation, AStreamKeepsItsRateAtAnyFrameRateAndUpToItsLimit) {
    for (const float step : {frame, 1 / 4.f}) {
        EXPECT_NEAR(Effect({.rate = 10.5f, .life = {9}}).Run(4, step).size(), 42, 1);
        // 1.1 seconds at 40 a second is 44, even with steps of 0.25 that do not end on the
        // duration.
        EXPECT_NEAR(Effect({.duration = 1.1f, .loop = false, .rate = 40, .life = {9}}).Run(4, step).size(), 44, 1);
        // The rate asks for far more than the limit in a single step, so the count has to stop at
        // 30.
        EXPECT_EQ(Effect({.rate = 1e9f, .maxParticles = 30, .life = {9}}).Run(1, step).size(), 30u);
    }
}

TEST(ParticleSimulation, BurstsFireOnceInEachCycle) {
    Effect effect({.duration = 1, .bursts = {{0, 5}, {0.5f, 2}}, .life = {9}});
    EXPECT_EQ(effect.Run(frame).size(), 5u);
    EXPECT_EQ(effect.Run(0.75f).size(), 7u);
    // By about 2.27 seconds the bursts at 1, 1.5 and 2 have added 5 + 2 + 5 to the 7.
    EXPECT_EQ(effect.Run(1.5f).size(), 19u);
}

TEST(ParticleSimulation, LiveParticlesFinishAfterAStop) {
    Effect effect({.rate = 32, .life = {1}});
    effect.Run(2);
    effect.simulation.Stop();
    // Of the 32 particles alive at the stop, the older half has died after half of the 1 second
    // life.
    EXPECT_NEAR(effect.Run(0.5f).size(), 16, 1);
    EXPECT_TRUE(effect.simulation.IsAlive());
    effect.Run(0.5f + frame);
    EXPECT_FALSE(effect.simulation.IsAlive());
}

TEST(ParticleSimulation, APrewarmedStreamIsFullFromItsFirstStep) {
    Effect effect({.prewarm = true, .rate = 20, .speed = {1}, .life = {3}});
    const auto particles = effect.Run(frame);
    // A full stream holds 20 * 3 = 60 particles. The oldest comes first and has risen for almost 3
    // seconds at speed 1.
    ASSERT_NEAR(particles.size(), 60, 1);
    EXPECT_NEAR(particles.front().position.y, 3, 0.1f);
}

TEST(ParticleSimulation, ATrailIsEvenlySpacedAndDoesNotBridgeARestart) {
    Effect effect({.ratePerDistance = 4, .life = {9}});
    effect.around.emitter.position.x = 10;
    // The first step takes the emitter's place as the start of the trail, so its distance from the
    // origin leaves nothing.
    EXPECT_TRUE(effect.Run(1).empty());
    effect.around.emitter.position.x = 12;
    const auto particles = effect.Run(frame);
    ASSERT_EQ(particles.size(), 8u);
    // Four to a unit is a spacing of 0.25, so 2 units give eight particles from 10.25 to 12,
    // though they are born in one step.
    for (std::size_t i = 0; i < particles.size(); ++i) EXPECT_NEAR(particles[i].position.x, 10.25f + i * 0.25f, 1e-4f);

    effect.simulation.Start();
    effect.around.emitter.position.x = 50;
    EXPECT_EQ(effect.Run(1).size(), 8u);
}

TEST(ParticleSimulation, ShapesFillTheirSpaceAndTurnAndScaleWithTheEmitter) {
    const struct {
        EmitterShape shape;
        bool flat;
        Vec3 size;
    } cases[] = {
        {EmitterShape::Point, false, {0, 0, 0}}, {EmitterShape::Sphere, false, {2, 2, 2}},
        {EmitterShape::Sphere, true, {2, 2, 0}}, {EmitterShape::Disc, false, {0, 2, 2}},
        {EmitterShape::Ring, false, {0, 2, 2}},  {EmitterShape::Ring, true, {2, 2, 0}},
        {EmitterShape::Box, false, {4, 2, 6}},   {EmitterShape::Box, true, {4, 2, 0}},
    };
    for (const auto& [shape, flat, size] : cases) {
        Effect effect({.bursts = {{0, 500}}, .shape = shape, .radius = 0.5f, .boxSize = {1, 2, 3}});
        effect.around = {.emitter = {{5, 6, 7}, AngleAxis(90, axis::forward), Vec3(2)}, .flat = flat};
        Bounds bounds;
        for (const Particle& particle : effect.Run(frame)) bounds.Add(particle.position);
        // Random points seldom reach the very edge, hence the wide tolerance.
        EXPECT_LT(glm::distance(bounds.Size(), size), 0.3f) << int(shape) << flat;
        EXPECT_LT(glm::distance(bounds.Center(), Vec3(5, 6, 7)), 0.1f) << int(shape) << flat;
    }
}

TEST(ParticleSimulation, ASprayFillsItsCone) {
    for (const bool flat : {false, true}) {
        Effect effect({.bursts = {{0, 200}}, .direction = {3, 0, 0}, .spread = 30, .speed = {2}});
        effect.around.flat = flat;
        float widest = 0;
        for (const Particle& particle : effect.Run(frame)) {
            widest = std::max(widest, AngleBetween(particle.velocity, axis::right));
            // The direction has a length of 3, which must not change the speed.
            EXPECT_NEAR(glm::length(particle.velocity), 2, 1e-4f);
            EXPECT_TRUE(!flat || particle.velocity.z == 0);
        }
        // This allows 28.99 to 30.01 degrees: the spray has to reach nearly to the edge of its
        // cone and not beyond it.
        EXPECT_NEAR(widest, 29.5f, 0.51f);
    }
}

TEST(ParticleSimulation, GravityAndDragFollowTheirLaws) {
    Effect falling(OneBurst(1));
    falling.settings.gravity = 10;
    // Half of 10 * 1 * 1 is a fall of 5.
    EXPECT_NEAR(falling.Run(1 + frame)[0].position.y, -5, 0.01f);

    Effect braking(OneBurst(1));
    braking.settings.speed = {8};
    braking.settings.drag = 4;
    // With drag the way covered tends to speed / drag = 8 / 4 = 2, and 1.9 seconds is close to
    // that limit while the particle still lives.
    EXPECT_NEAR(braking.Run(1.9f)[0].position.y, 2, 0.01f);
}

TEST(ParticleSimulation, ParticlesMeetSurfacesOnlyWhileCollisionIsOn) {
    for (const bool collide : {false, true}) {
        Effect effect(OneBurst(1));
        effect.settings.gravity = 10;
        effect.settings.collide = collide;
        effect.around.emitter.position.y = 1;
        // Reports the ground at y = 0 just for a step that crosses it downwards, with the point of
        // crossing found between its two ends.
        effect.around.findSurface = [](Vec3 from, Vec3 to) -> std::optional<Plane> {
            if (from.y < 0 || to.y >= 0) return std::nullopt;
            return Plane{Lerp(from, to, InverseLerp(from.y, to.y, 0))};
        };
        // A fall of 1 unit takes about 0.45 seconds, so at 0.5 the particle is rising again if it
        // collides.
        EXPECT_EQ(effect.Run(0.5f)[0].velocity.y > 0, collide);
        EXPECT_EQ(effect.Run(1.4f)[0].position.y >= 0, collide);
    }
}

TEST(ParticleSimulation, EveryAttractedParticleArrivesOnceEvenAtAMovingTarget) {
    Effect effect({.loop = false, .bursts = {{0, 12}}, .spread = 180, .speed = {3, 9}, .life = {0.8f, 1.2f}});
    effect.around.attractor = Vec3(100, 0, 0);
    // The pull starts gently: after a quarter second the particles are still near the emitter,
    // though the target is 100 away.
    for (const Particle& particle : effect.Run(0.25f)) EXPECT_LT(glm::length(particle.position), 3);
    effect.around.attractor = Vec3(0, 100, 0);
    while (effect.simulation.IsAlive()) {
        for (const Particle& particle : effect.Run(frame)) {
            // Skips particles with more than a step left, so the distance is checked at the last
            // position seen before arrival.
            if (particle.age + frame < particle.life) continue;
            EXPECT_LT(glm::distance(particle.position, *effect.around.attractor), 10);
        }
    }
    EXPECT_EQ(effect.arrivals, 12);
}

TEST(ParticleSimulation, TheSeedDecidesEverything) {
    const auto positions = [](std::uint64_t seed) {
        // Each call builds a fresh effect with random shape, spread, speed and wander, so equal
        // lists mean that the seed alone decides them.
        Effect effect({.rate = 30, .shape = EmitterShape::Sphere, .spread = 90, .speed = {1, 2}, .wander = 1}, seed);
        std::vector<Vec3> result;
        for (const Particle& particle : effect.Run(2)) result.push_back(particle.position);
        return result;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

}  // namespace
}  // namespace engine
