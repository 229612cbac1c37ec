#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// The opaque triangles of a mesh, sorted into nested boxes for the bake's millions of rays. Safe on any thread.
class RayTree {
public:
    struct Hit {
        float distance = 0;
        /// Its number in the mesh.
        std::uint32_t triangle = 0;
    };

    explicit RayTree(const Mesh& mesh);

    std::optional<Hit> Nearest(const Ray& ray, float reach) const;
    bool BlocksSight(const Ray& ray) const;
    /// What glows lets light through, so a lamp can sit inside its glass.
    bool BlocksLight(const Ray& ray, float reach) const;
    /// Whether the ray starts within one of the mesh's closed surfaces.
    bool StartsInside(const Ray& ray) const;

private:
    using Lanes = float __attribute__((vector_size(16)));
    static constexpr int width = 4;

    struct Triangle {
        Vec3 corner{0};
        Vec3 edge1{0};
        Vec3 edge2{0};
        std::uint32_t number = 0;
        bool glows = false;
    };
    struct Node {
        /// The children's boxes: three axes of minimums, then three of maximums.
        Lanes planes[6] = {};
        /// A child is a run of triangles, or another node when its count is 0.
        std::uint32_t first[width] = {};
        std::uint32_t count[width] = {};
    };
    struct Item;

    static std::size_t Split(std::span<Item> items);
    std::uint32_t Build(std::span<Item> items, int depth);
    /// `onHit(triangle, distance, isFromBehind)` returns how far to look from then on; 0 stops.
    template <class OnHit>
    void Trace(const Ray& ray, float reach, const OnHit& onHit) const;

    std::vector<Node> nodes;
    std::vector<Triangle> triangles;
};

}  // namespace engine
