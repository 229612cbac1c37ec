/*
 * Joins meshes and tidies them. AppendMesh renumbers a part's triangles to follow the vertices
 * already present, and Compact rebuilds the vertex list from the indices alone.
 */
#include "engine/shapes/Combine.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

void AppendMesh(Mesh& whole, const Mesh& part, const Mat4& placement) {
    const glm::mat3 m(placement);
    // A mirroring matrix reverses the winding, so two corners are swapped below, and negates the
    // cofactors, so their sign is turned back. Mirroring x gives cofactors (1, -1, -1), which
    // become (-1, 1, 1).
    const bool mirrors = glm::determinant(m) < 0;
    // Cofactors turn normals as the inverse transpose does, and exist for a flattened part too.
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])) * (mirrors ? -1.f : 1.f);
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        const Vec3 normal = turnNormal * vertex.normal;
        // Flattening can reduce a normal to zero; it then keeps its old direction, as normalizing
        // zero would give NaN.
        if (glm::dot(normal, normal) > 0) vertex.normal = glm::normalize(normal);
        whole.bounds.Add(vertex.position);
        whole.vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        for (const int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
            whole.indices.push_back(first + part.indices[i + corner]);
        }
    }
}

void Compact(Mesh& mesh) {
    constexpr std::uint32_t unused = ~0u;
    std::vector<std::uint32_t> places(mesh.vertices.size(), unused);
    std::vector<Vertex> kept;
    mesh.bounds = {};
    for (std::uint32_t& index : mesh.indices) {
        // The first use gives a vertex its place: indices 7, 2, 7 become 0, 1, 0.
        if (places[index] == unused) {
            places[index] = static_cast<std::uint32_t>(kept.size());
            kept.push_back(mesh.vertices[index]);
            mesh.bounds.Add(kept.back().position);
        }
        index = places[index];
    }
    mesh.vertices = std::move(kept);
}

}  // namespace engine
