#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Where and how particles are seen.
struct ParticleView {
    /// From the space that the particles live in to the list's.
    Mat4 matrix{1};
    /// The picture's axes, in the list's space.
    Vec3 right = axis::right;
    Vec3 up = axis::up;
    float alpha = 1;
    std::optional<Rect> clip;
    /// What each particle shows: a part of a texture, and its width over its height.
    TexturePtr texture;
    Rect place{Vec2(0), Vec2(1)};
    float aspect = 1;
};

/// Appends the particles, facing the viewer, with the newest on top.
void DrawParticles(DrawList& list, std::span<const Particle> particles, const ParticleSettings& settings,
                   const ParticleView& view);

}  // namespace engine
