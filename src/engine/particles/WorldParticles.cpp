#include "engine/particles/WorldParticles.h"

#include "engine/particles/ParticleDrawing.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace engine {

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
    if (follow) return {.down = glm::conjugate(object.Rotation()) * -axis::up};
    return {.emitter = {object.Position(), object.Rotation(), object.Scale()}};
}

}  // namespace engine
