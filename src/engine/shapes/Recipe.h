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

/// Everything that decides the meshes of one scene or template. Shapes and lamps are all in the scenery's space.
struct Recipe {
    /// Something that may move or vanish.
    struct Part {
        ShapeList list;
        /// Takes its finished mesh into its own space.
        Mat4 toOwnSpace{1};
    };

    /// What never moves, and is never seen from below.
    ShapeList scenery;
    std::vector<Part> parts;
    Sun sun;

    /// Differs for any two recipes that bake differently.
    std::uint64_t Fingerprint() const;
};

}  // namespace engine
