/*
 * Turns meshes into a flat run of bytes and back. After the signature, each mesh is three lists:
 * paints, vertices and indices, each a 32-bit count followed by the raw items. The number of
 * meshes is not written, so reading goes on until the bytes run out. Bounds are not written
 * either, but are rebuilt from the positions.
 */
#include "engine/shapes/MeshFile.h"

#include <algorithm>
#include <cstring>

#include <glm/packing.hpp>

namespace engine {
namespace {

// Must change whenever the layout below does, or files of the old layout would be read as the new
// one.
constexpr std::string_view signature = "meshes 1";

/// A mesh has few paints for its vertices, so they are listed once.
struct PackedPaint {
    Vec4 color;
    Vec3 glow;
    float gloss;
    float metal;

    bool operator==(const PackedPaint&) const = default;
};

// Copied to the file as it lies in memory, so the order and size of the fields are part of the
// format.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    std::uint32_t uv;
    /// Half floats: red and green, then blue and openness.
    std::uint32_t light[2];
    // An index into the paints of the same mesh.
    std::uint32_t paint;
};

template <class T>
void Write(std::string& bytes, const std::vector<T>& items) {
    const auto count = static_cast<std::uint32_t>(items.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(items.data()), count * sizeof(T));
}

// Takes one list off the front of `bytes`, or returns false when too few are left.
template <class T>
bool Read(std::string_view& bytes, std::vector<T>& items) {
    std::uint32_t count = 0;
    if (bytes.size() < sizeof count) return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    // Checked before the resize, so a damaged count can't claim huge memory, and by division, so
    // nothing overflows. With 100 bytes left and items of 32, a count of 4 is refused because 100
    // / 32 is 3.
    if (bytes.size() / sizeof(T) < count) return false;
    items.resize(count);
    std::copy_n(bytes.data(), count * sizeof(T), reinterpret_cast<char*>(items.data()));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

}  // namespace

std::string PackMeshes(std::span<const Mesh> meshes) {
    std::string bytes(signature);
    for (const Mesh& mesh : meshes) {
        std::vector<PackedPaint> paints;
        std::vector<PackedVertex> vertices;
        for (const Vertex& vertex : mesh.vertices) {
            const PackedPaint paint{vertex.color, vertex.glow, vertex.gloss, vertex.metal};
            // Only the last paint is compared, so vertices painted A, A, B, A list three paints:
            // A, B, A.
            if (paints.empty() || paints.back() != paint) paints.push_back(paint);
            vertices.push_back({vertex.position,
                                glm::packSnorm4x8(Vec4(vertex.normal, 0)),
                                glm::packUnorm2x16(vertex.uv),
                                {glm::packHalf2x16(Vec2(vertex.bakedLight)),
                                 glm::packHalf2x16({vertex.bakedLight.b, vertex.openness})},
                                static_cast<std::uint32_t>(paints.size() - 1)});
        }
        Write(bytes, paints);
        Write(bytes, vertices);
        Write(bytes, mesh.indices);
    }
    return bytes;
}

std::optional<std::vector<Mesh>> UnpackMeshes(std::string_view bytes) {
    if (!bytes.starts_with(signature)) return std::nullopt;
    bytes.remove_prefix(signature.size());
    std::vector<Mesh> meshes;
    // A signature with nothing after it gives an empty list, not a failure.
    while (!bytes.empty()) {
        Mesh& mesh = meshes.emplace_back();
        std::vector<PackedPaint> paints;
        std::vector<PackedVertex> vertices;
        if (!Read(bytes, paints) || !Read(bytes, vertices) || !Read(bytes, mesh.indices)) return std::nullopt;
        // Whoever uses the mesh can then look up its vertices without checking the indices again.
        if (std::ranges::any_of(mesh.indices, [&](auto index) { return index >= vertices.size(); }))
            return std::nullopt;
        mesh.vertices.reserve(vertices.size());
        for (const PackedVertex& packed : vertices) {
            if (packed.paint >= paints.size()) return std::nullopt;
            const PackedPaint& paint = paints[packed.paint];
            const Vec4 light(glm::unpackHalf2x16(packed.light[0]), glm::unpackHalf2x16(packed.light[1]));
            // Rounding to bytes leaves a normal slightly off unit length, hence the normalizing.
            mesh.vertices.push_back({packed.position, glm::normalize(Vec3(glm::unpackSnorm4x8(packed.normal))),
                                     glm::unpackUnorm2x16(packed.uv), paint.color, paint.glow, Vec3(light), light.w,
                                     paint.gloss, paint.metal});
            mesh.bounds.Add(packed.position);
        }
    }
    return meshes;
}

}  // namespace engine
