#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A particle effect in the world, measured in metres. Its particles are unlit and face the camera; with
/// `collide` they bounce off colliders that are not triggers.
class WorldParticles : public ParticleEffect, public Drawable {
public:
    static void Describe(Class<WorldParticles>& c);

    void AddTriangles(DrawList& list, const Camera& camera) override;

protected:
    Mat4 Space() const override;
    ParticleSurroundings Surroundings() const override;
};

}  // namespace engine
