#pragma once

#include "engine/canvas/Paintable.h"
#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleEffect.h"

namespace engine {

/// A particle effect on a canvas, measured in its units. It is drawn in its object's turn, and is masked and faded like
/// anything else there. Unlike in the world, its particles `follow` unless told not to.
class CanvasParticles : public ParticleEffect, public Paintable {
public:
    static void Describe(Class<CanvasParticles>& c);

    CanvasParticles();

    /// Shown in place of its look; a particle's size is then its height.
    Asset<Sprite> sprite;

    void Paint(const Brush& brush) override;

protected:
    Mat4 Space() const override;
    ParticleSurroundings Surroundings() const override;
    Vec3 PlaceOf(const Object& target) const override;

private:
    /// The object in whose space its particles live.
    const Object& Home() const;
};

}  // namespace engine
