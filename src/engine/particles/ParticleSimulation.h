#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Geometry.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    /// How fast it really moved in the last step, with wandering and attraction.
    Vec3 motion{0};
    float age = 0;
    float life = 0;
    /// The emitter's scale at its birth.
    float scale = 1;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Color color;
    /// A number in 0..1 that is its own.
    float quirk = 0;
    /// The first since the emitter was started: a ribbon doesn't join it to the one before.
    bool startsRibbon = false;

    float Progress() const { return age / life; }
};

/// What a simulation needs to know of the scene, all in the space that its particles live in.
struct ParticleSurroundings {
    Pose emitter;
    Vec3 down = -axis::up;
    /// Keeps everything in the x-y plane, as on the canvas.
    bool flat = false;
    /// Where particles fly to, arriving as their life ends.
    std::optional<Vec3> attractor;
    /// The first surface on the way between two points.
    std::function<std::optional<Plane>(Vec3 from, Vec3 to)> findSurface;
};

/// The particles of one emitter. It has its own random numbers: the same seed and steps give the same particles.
class ParticleSimulation {
public:
    explicit ParticleSimulation(Random random = Random()) : random(random) {}

    /// Begins a new cycle with the next step. Live particles carry on.
    void Start();
    /// Ends emission. Live particles finish.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    /// Returns how many particles reached the attractor.
    int Step(const ParticleSettings& settings, const ParticleSurroundings& surroundings, float deltaTime);

    bool IsEmitting() const { return emitting; }
    /// Emitting, or some particle still lives.
    bool IsAlive() const { return emitting || !particles.empty(); }
    /// Oldest first.
    std::span<const Particle> Particles() const { return particles; }

private:
    struct Frame;

    int Advance(const Frame& frame);
    void Emit(const Frame& frame);
    void EmitBursts(const Frame& frame);
    /// `moment` is the share of the step that had gone by at the birth.
    void Spawn(const Frame& frame, float moment);
    Vec3 PickPlace(const ParticleSettings& settings, bool flat);
    Vec3 PickDirection(Vec3 around, float spread, bool flat);
    Color PickColor(const ParticleSettings& settings);
    float Pick(Between range = {0, 1}) { return random.Range(range.min, range.max); }

    std::vector<Particle> particles;
    Random random;
    bool emitting = false;
    bool startsRibbon = false;
    /// Seconds into the cycle.
    float time = 0;
    /// The fraction of a particle that the stream still owes.
    float owed = 0;
    /// Where the emitter was after the last step; nothing until the first step after starting.
    std::optional<Vec3> lastPosition;
};

}  // namespace engine
