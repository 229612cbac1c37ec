/*
 * Refines a mesh in two steps: `LongEdges` picks edges and proposes a vertex for the middle of
 * each, and `Cut` adds those vertices and splits the triangles around them. Edges are known by
 * their vertex numbers, so `Cut` needs the mesh with the numbering that the edges were found in.
 */
#include "engine/shapes/Subdivide.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/shapes/Facet.h"

namespace engine {
namespace {

using Ends = std::pair<std::uint32_t, std::uint32_t>;

float Length(const Mesh& mesh, Ends ends) {
    return glm::distance(mesh.vertices[ends.first].position, mesh.vertices[ends.second].position);
}

/// Both ends belong to one shape, so they have the same paint.
Vertex Between(Vertex a, const Vertex& b) {
    a.position = (a.position + b.position) / 2.f;
    // Opposite normals cancel out to zero, in which case the first end's normal is kept.
    if (const Vec3 normal = Normalized(a.normal + b.normal); normal != Vec3(0)) a.normal = normal;
    a.uv = (a.uv + b.uv) / 2.f;
    a.bakedLight = (a.bakedLight + b.bakedLight) / 2.f;
    a.openness = (a.openness + b.openness) / 2;
    return a;
}

/// Halves a triangle across the longest of its edges that are to be cut, and then its halves.
void AddCut(Mesh& mesh, std::array<std::uint32_t, 3> corners, const std::map<Ends, std::uint32_t>& middles) {
    int side = -1;
    float longest = 0;
    for (int i = 0; i < 3; ++i) {
        const Ends ends = std::minmax(corners[i], corners[(i + 1) % 3]);
        // Lengths are compared with `longest` from 0 up, so an edge without length is never cut.
        if (!middles.contains(ends) || Length(mesh, ends) <= longest) continue;
        side = i;
        longest = Length(mesh, ends);
    }
    if (side < 0) {
        mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
        return;
    }
    std::ranges::rotate(corners, corners.begin() + side);
    const std::uint32_t middle = middles.at(std::minmax(corners[0], corners[1]));
    // Rotating the corners kept their winding, and both halves inherit it. The halves' new edges
    // are not in `middles`, so the recursion ends: with all three edges marked, one triangle
    // becomes four.
    AddCut(mesh, {corners[0], middle, corners[2]}, middles);
    AddCut(mesh, {middle, corners[1], corners[2]}, middles);
}

}  // namespace

std::vector<Edge> LongEdges(const Mesh& mesh, float length, float area) {
    std::map<Ends, float> areas;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // The third corner wraps back to the first: index 5 pairs with index 3. Sorting the ends
        // lets both neighbours add their areas to the same entry.
        const Ends ends = std::minmax(mesh.indices[i], mesh.indices[i % 3 == 2 ? i - 2 : i + 1]);
        if (Length(mesh, ends) > length) areas[ends] += Facet(mesh, i / 3).Area();
    }
    std::vector<Edge> edges;
    for (const auto& [ends, beside] : areas) {
        if (beside <= area) continue;
        edges.push_back(
            {ends.first, ends.second, beside, Between(mesh.vertices[ends.first], mesh.vertices[ends.second])});
    }
    return edges;
}

void Cut(Mesh& mesh, std::span<const Edge> edges) {
    std::map<Ends, std::uint32_t> middles;
    for (const Edge& edge : edges) {
        // Both neighbours look up this one vertex, so they meet at it whatever order each is cut
        // in.
        middles[{edge.from, edge.to}] = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(edge.middle);
    }
    const std::vector<std::uint32_t> whole = std::exchange(mesh.indices, {});
    for (std::size_t i = 0; i < whole.size(); i += 3) AddCut(mesh, {whole[i], whole[i + 1], whole[i + 2]}, middles);
}

}  // namespace engine
