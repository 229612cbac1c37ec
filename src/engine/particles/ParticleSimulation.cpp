/*
 * Moves, emits and removes the particles of one emitter. `Step` runs `Advance`, preceded by a
 * series of fixed steps if a fresh start is to be prewarmed; `Advance` moves the live particles,
 * lets `Emit` and `EmitBursts` add new ones through `Spawn`, and then erases those whose life is
 * over. `time`, `owed` and `lastPosition` carry the stream from step to step, and `Start` resets
 * them. Random numbers are drawn in a fixed order, so reordering the picks changes how every
 * seeded effect looks.
 */
#include "engine/particles/ParticleSimulation.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float prewarmStep = 1 / 20.f;
// `EmitBursts` takes off a whole cycle at a time until the rest fits, which would never end with a
// duration of 0.
constexpr float shortestCycle = 0.01f;
/// A particle that has hit a surface is put this far before it, so that it meets the surface again from outside.
constexpr float surfaceGap = 0.002f;
/// The share of its speed along a surface that a particle keeps when it hits.
constexpr float slide = 0.8f;

// The larger of the two, without its sign; depth is ignored. A scale of (2, -3, 9) gives 3.
float ScaleOf(const Pose& pose) {
    return std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
}

/// Sines of unrelated periods, so that the path never quite repeats.
Vec3 Wander(const Particle& particle, bool flat) {
    const Vec3 phase = Vec3(97, 193, 389) * particle.quirk;
    const Vec3 pace = Vec3(1.7f, 1.3f, 2.1f) * (0.7f + 0.6f * particle.quirk);
    return glm::sin(phase + pace * particle.age) * Vec3(1, 1, flat ? 0 : 1);
}

/// How much of the way to the attractor lies behind a particle; it sets off gently and arrives fast.
float Pull(const Particle& particle, float attractAfter) {
    // With `attractAfter` at 0.2, a particle at 0.6 of its life is halfway through its flight, and
    // 0.125 of the way there.
    const float t = InverseLerp(attractAfter, 1, particle.Progress());
    return t * t * t;
}

// Splits the velocity into a part along the surface and a part into it. Falling at (5, -10) on a
// level floor with a bounce of 0.3, a particle leaves at (4, 3).
void Collide(Particle& particle, Vec3 from, const ParticleSettings& settings, const ParticleSurroundings& around) {
    const std::optional<Plane> surface = around.findSurface(from, particle.position);
    if (!surface) return;
    const Vec3 into = surface->normal * glm::dot(particle.velocity, surface->normal);
    particle.velocity = (particle.velocity - into) * slide - into * settings.bounce;
    particle.position = surface->point + surface->normal * surfaceGap;
}

void Move(Particle& particle, const ParticleSettings& settings, const ParticleSurroundings& around, float deltaTime) {
    if (deltaTime <= 0) return;
    const Vec3 from = particle.position;
    const Vec3 oldVelocity = particle.velocity;
    const float oldPull = Pull(particle, settings.attractAfter);
    particle.age += deltaTime;
    particle.angle += particle.spin * deltaTime;
    particle.velocity += around.down * (settings.gravity * particle.scale * deltaTime);
    particle.velocity *= std::exp(-settings.drag * deltaTime);
    // The mean of the old and new velocity keeps a fall nearly the same at different step lengths.
    particle.position += (oldVelocity + particle.velocity) * (deltaTime / 2);
    if (settings.wander != 0) {
        particle.position += Wander(particle, around.flat) * (settings.wander * particle.scale * deltaTime);
    }
    if (around.attractor) {
        // The share of the way that is still left, not of the whole: as the pull goes from 0.5 to
        // 0.75, half of the remaining distance is covered. At a pull of 1 the particle lands on
        // the attractor, even if that has moved.
        const float share = InverseLerp(oldPull, 1, Pull(particle, settings.attractAfter));
        particle.position = Lerp(particle.position, *around.attractor, share);
    }
    if (settings.collide && around.findSurface) Collide(particle, from, settings, around);
    particle.motion = (particle.position - from) / deltaTime;
}

/// Two unit vectors at right angles to `direction` and to each other.
std::pair<Vec3, Vec3> Across(Vec3 direction) {
    // The helper axis must not be nearly parallel to `direction`, or the cross product would
    // shrink towards zero.
    const Vec3 first = Normalized(glm::cross(direction, std::abs(direction.z) < 0.9f ? axis::forward : axis::up));
    return {first, glm::cross(direction, first)};
}

}  // namespace

struct ParticleSimulation::Frame {
    const ParticleSettings& settings;
    const ParticleSurroundings& around;
    float deltaTime;
};

// Clearing `lastPosition` marks the next step as the first, so that a move made while stopped
// doesn't count as travel.
void ParticleSimulation::Start() {
    emitting = true;
    startsRibbon = true;
    time = 0;
    owed = 0;
    lastPosition.reset();
}

int ParticleSimulation::Step(const ParticleSettings& settings, const ParticleSurroundings& surroundings,
                             float deltaTime) {
    // Must be set before `Advance`, as `Emit` and `Spawn` read it. Prewarming is skipped while
    // older particles live, since it would age them too; arrivals during it are not reported.
    if (emitting && !lastPosition) {
        lastPosition = surroundings.emitter.position;
        const bool prewarms = settings.prewarm && particles.empty();
        for (float left = prewarms ? settings.life.max : 0; left > 0; left -= prewarmStep) {
            Advance({settings, surroundings, prewarmStep});
        }
    }
    return Advance({settings, surroundings, deltaTime});
}

int ParticleSimulation::Advance(const Frame& frame) {
    // Comes before `Emit`, because `Spawn` already moves a newborn through its part of the step.
    for (Particle& particle : particles) Move(particle, frame.settings, frame.around, frame.deltaTime);
    if (emitting) Emit(frame);
    lastPosition = frame.around.emitter.position;
    const auto ended = std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    return frame.around.attractor ? static_cast<int>(ended) : 0;
}

void ParticleSimulation::Emit(const Frame& frame) {
    const ParticleSettings& settings = frame.settings;
    const float scale = ScaleOf(frame.around.emitter);
    const float travelled = scale > 0 ? glm::distance(*lastPosition, frame.around.emitter.position) / scale : 0;
    // Without looping, the stream ends with the cycle: at 0.95 of a duration of 1, a step of 0.1
    // emits for 0.05 seconds.
    const float seconds = settings.loop ? frame.deltaTime : std::min(frame.deltaTime, settings.duration - time);
    const float due = std::clamp(settings.rate * seconds + settings.ratePerDistance * travelled, 0.f,
                                 static_cast<float>(std::max(settings.maxParticles, 0)));
    // Births are spread over the step, or a fast emitter would leave its particles in clumps.
    for (float next = 1 - owed; next <= due; ++next) Spawn(frame, next / due);
    // With 0.7 owed and 1.5 due, births come at 0.3 and 1.3 of the 1.5, and 0.2 is carried over.
    owed = Wrap(owed + due, 1);
    EmitBursts(frame);
}

void ParticleSimulation::EmitBursts(const Frame& frame) {
    const float duration = std::max(frame.settings.duration, shortestCycle);
    float from = time;
    time += frame.deltaTime;
    while (true) {
        for (const Burst& burst : frame.settings.bursts) {
            // The start of the span counts and its end doesn't, so a burst on the border between
            // two steps fires once.
            if (burst.time < from || burst.time >= time) continue;
            for (int i = 0; i < burst.count; ++i) Spawn(frame, 1);
        }
        if (time < duration) return;
        if (!frame.settings.loop) return Stop();
        from = 0;
        time -= duration;
    }
}

void ParticleSimulation::Spawn(const Frame& frame, float moment) {
    const ParticleSettings& settings = frame.settings;
    const Pose& emitter = frame.around.emitter;
    // Births over the limit are dropped, not put off. `startsRibbon` is still untouched here, so
    // the mark goes to the next particle that is really born.
    if (std::ssize(particles) >= settings.maxParticles) return;

    const Vec3 place = PickPlace(settings, frame.around.flat);
    Vec3 velocity = PickDirection(Normalized(settings.direction), settings.spread, frame.around.flat);
    velocity *= Pick(settings.speed);
    velocity += Normalized(place) * Pick(settings.outward);
    const float scale = ScaleOf(emitter);
    Particle particle{
        .position = Lerp(*lastPosition, emitter.position, moment) + emitter.rotation * (place * emitter.scale),
        .velocity = emitter.rotation * (velocity * emitter.scale),
        .life = Pick(settings.life),
        .scale = scale,
        .size = Pick(settings.size) * scale,
        .angle = Pick(settings.angle),
        .spin = Pick(settings.spin),
        .color = PickColor(settings),
        .quirk = Pick(),
        .startsRibbon = std::exchange(startsRibbon, false),
    };
    // `Move` returns early when no time is left, as for a burst, and would leave `motion` at zero.
    particle.motion = particle.velocity;
    Move(particle, settings, frame.around, (1 - moment) * frame.deltaTime);
    particles.push_back(particle);
}

Vec3 ParticleSimulation::PickPlace(const ParticleSettings& settings, bool flat) {
    if (settings.shape == EmitterShape::Point) return Vec3(0);
    if (settings.shape == EmitterShape::Box) {
        return (Vec3{Pick(), Pick(), flat ? 0.5f : Pick()} - 0.5f) * settings.boxSize;
    }
    if (settings.shape == EmitterShape::Sphere && !flat) {
        // The cube root spreads points evenly through the volume: an eighth of it lies within half
        // the radius. The square root below does the same for a disc's area, which a flat sphere
        // also uses.
        const float distance = settings.radius * std::cbrt(Pick());
        return PickDirection(axis::up, 180, false) * distance;
    }
    const auto [first, second] = Across(flat ? axis::forward : Normalized(settings.direction));
    const float turn = Pick({0, 2 * pi});
    const float distance = settings.radius * (settings.shape == EmitterShape::Ring ? 1 : std::sqrt(Pick()));
    return (first * std::cos(turn) + second * std::sin(turn)) * distance;
}

Vec3 ParticleSimulation::PickDirection(Vec3 around, float spread, bool flat) {
    if (flat) return AngleAxis(Pick({-spread, spread}), axis::forward) * Vec3(around.x, around.y, 0);
    // Equal slices of a sphere have equal areas, so an even height gives an even spray.
    const float height = Pick({std::cos(glm::radians(spread)), 1});
    const float turn = Pick({0, 2 * pi});
    const auto [first, second] = Across(around);
    // The root is the radius of the unit sphere's circle at that height, so the result has length
    // 1 if `around` has.
    return around * height + (first * std::cos(turn) + second * std::sin(turn)) * std::sqrt(1 - height * height);
}

Color ParticleSimulation::PickColor(const ParticleSettings& settings) {
    if (settings.tints.empty()) return settings.color;
    return settings.color * settings.tints[random.Range(0, static_cast<int>(settings.tints.size()))];
}

}  // namespace engine
