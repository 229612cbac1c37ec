#pragma once

#include <cstdint>
#include <vector>

#include "engine/shapes/Shape.h"

namespace engine {

/// The key light. It is drawn live, so the bake adds only what bounces off the things that it falls on.
struct Sun {
    Vec3 towards = axis::up;
    Vec3 light{0};
};

/// Where a mesh may be looked at from.
enum class Viewpoints { Anywhere, LevelOrAbove };

/// Everything that decides the meshes of one scene or template. Shapes and lamps are all in the scenery's space.
struct Recipe {
    /// Something that may move or vanish.
    struct Part {
        ShapeList list;
        /// Takes its finished mesh into its own space.
        Mat4 toOwnSpace{1};
    };

    /// What never moves.
    ShapeList scenery;
    std::vector<Part> parts;
    Sun sun;
    /// Of the scenery; parts may turn any way.
    Viewpoints viewpoints = Viewpoints::Anywhere;

    /// Differs for any two recipes that bake differently.
    std::uint64_t Fingerprint() const;
};

}  // namespace engine
