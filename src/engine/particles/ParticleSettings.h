#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

template <class T>
class Class;
class Value;

/// Each particle draws its own number from between the two. Written `[min, max]`, or as one number.
struct Between {
    float min = 0;
    float max = min;

    void Read(const Value& value);
};

/// A value that changes over a particle's life, from 0 at birth to 1 at death, in straight lines between keys.
/// Written as a list of evenly spaced values, or as a map from times to values.
template <class T>
struct OverLife {
    struct Key {
        float time;
        T value;
    };
    /// In order of time; at least one.
    std::vector<Key> keys;

    void Read(const Value& value);

    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& last = *std::prev(next);
        return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }
};

/// Where particles are born. A ring and a disc lie across the direction, or on the canvas in its plane.
enum class EmitterShape { Point, Sphere, Disc, Ring, Box };

/// A ribbon joins its particles into one band, in order of birth.
enum class ParticleLook { Dot, Spark, Star, Puff, Ribbon };

/// Written `{time: 0.2, count: 10}`, or as just a count.
struct Burst {
    /// Seconds into the cycle.
    float time = 0;
    int count = 0;

    void Read(const Value& value);
};

/// How an effect behaves. Lengths are in the emitter's own units, so scaling the emitter scales the whole effect.
struct ParticleSettings {
    static void Describe(Class<ParticleSettings>& c);

    /// The length of a cycle, in seconds.
    float duration = 1;
    bool loop = true;
    /// Starts as if it had been running for a particle's whole life.
    bool prewarm = false;
    /// Particles for each second, and for each unit that the emitter travels.
    float rate = 0;
    float ratePerDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0.5f;
    Vec3 boxSize{1};
    Vec3 direction = axis::up;
    /// How far a particle may stray from the direction, in degrees; at 180 it may go anywhere.
    float spread = 0;
    Between speed;
    /// Added speed away from the middle of the shape.
    Between outward;
    Between life{1};
    Between size{0.2f};
    /// The turn at birth, and degrees a second.
    Between angle;
    Between spin;
    /// The colour of new particles. Each multiplies it by one of the tints, if there are any.
    Color color;
    std::vector<Color> tints;

    /// Downward acceleration.
    float gravity = 0;
    /// The rate at which speed is lost: 1 leaves about a third after a second.
    float drag = 0;
    /// The speed of an aimless drift, as of fireflies or snow.
    float wander = 0;
    bool collide = false;
    /// The share of its speed into a surface that a particle gets back.
    float bounce = 0.3f;
    /// The share of its life that a particle flies freely before it heads for an attractor.
    float attractAfter = 0.35f;

    OverLife<float> sizeOverLife{{{0, 1}}};
    OverLife<float> alphaOverLife{{{0, 1}}};
    OverLife<Color> colorOverLife{{{0, colors::white}}};

    ParticleLook look = ParticleLook::Dot;
    /// Adds its light to what lies behind, and blooms.
    bool additive = false;
    /// Draws a particle along its way, longer by the distance it covers in this many seconds.
    float stretch = 0;
};

}  // namespace engine
