#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

struct Edge {
    /// Vertex numbers, the lower first.
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    /// Of the triangles on both sides.
    float area = 0;
    /// Starts as the blend of its ends.
    Vertex middle;
};

/// The edges that are longer than `length` and lie between more than `area` of surface, in the order of their ends.
std::vector<Edge> LongEdges(const Mesh& mesh, float length, float area);

/// Cuts some of those edges at their middles, and the triangles on both sides with them, so no cracks open.
void Cut(Mesh& mesh, std::span<const Edge> edges);

}  // namespace engine
