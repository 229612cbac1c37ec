#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

/// A vertex carries its whole surface, so that a room of many paints is one draw call.
struct Vertex {
    Vec3 position{0};
    Vec3 normal = axis::up;
    Vec2 uv{0};
    /// Linear albedo and alpha.
    Vec4 color{1};
    /// Linear light that the surface gives off by itself; above 1 it blooms.
    Vec3 glow{0};
    /// Linear light that arrives from baked lamps and bounces, before the albedo takes its share.
    Vec3 bakedLight{0};
    /// The share of the sky that the vertex sees.
    float openness = 1;
    float gloss = 0;
    float metal = 0;
};

/// Triangles, clockwise seen from outside. A mesh is shared as `const`: to change one, make another.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

}  // namespace engine
