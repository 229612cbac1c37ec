/*
 * Places an effect's particles in the 3D world, facing the camera and colliding with solid
 * colliders. `follow` decides the space they live in: the object's own, or the world's. `Space`
 * and `Surroundings` must agree on it, since the simulation mixes what both supply.
 */
#include "engine/particles/WorldParticles.h"

#include "engine/particles/ParticleDrawing.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

/// The first solid collider between two points of a space.
std::optional<Plane> FindSurface(const Mat4& space, Vec3 from, Vec3 to) {
    // From a little before the hit, the way to the collider's nearest point is square to its surface.
    constexpr float standOff = 0.02f;
    const Vec3 way = TransformVector(space, to - from);
    const Ray ray{TransformPoint(space, from), Normalized(way)};
    if (ray.direction == Vec3(0)) return std::nullopt;
    const std::optional<RayHit> hit = CastRay(ray, {.maxDistance = glm::length(way), .triggers = false});
    if (!hit) return std::nullopt;
    const Vec3 before = ray.At(hit->distance - standOff);
    const Vec3 outwards = (before - hit->collider->NearestPoint(before)) / standOff;
    // The share of the way is the same in both spaces, so the point can be found between `from`
    // and `to`. A normal goes back by the transpose; the inverse would tilt it under uneven scale.
    return Plane{Lerp(from, to, hit->distance / glm::length(way)),
                 Normalized(TransformVector(glm::transpose(space), outwards))};
}

}  // namespace

ENGINE_CLASS(WorldParticles);

void WorldParticles::Describe(Class<WorldParticles>& c) {
    c.Base<ParticleEffect>();
}

void WorldParticles::AddTriangles(DrawList& list, const Camera& camera) {
    const Object& eye = camera.GetObject();
    AddParticles(list, {.matrix = Space(), .right = eye.Right(), .up = eye.Up()});
}

Mat4 WorldParticles::Space() const {
    return follow ? GetObject().Matrix() : Mat4(1);
}

ParticleSurroundings WorldParticles::Surroundings() const {
    const Object& object = GetObject();
    ParticleSurroundings surroundings;
    // In the object's own space the emitter keeps its default pose, so `ratePerDistance` adds
    // nothing, and the world's down must be turned into that space.
    if (follow) {
        surroundings.down = glm::conjugate(object.Rotation()) * -axis::up;
    } else {
        surroundings.emitter = {object.Position(), object.Rotation(), object.Scale()};
    }
    if (collide) surroundings.findSurface = std::bind_front(FindSurface, Space());
    return surroundings;
}

}  // namespace engine
