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
    bool BlocksSight(const Ray& ray, float reach) const;
    /// What glows lets light through, so a lamp can sit inside its glass.
    bool BlocksLight(const Ray& ray, float reach) const;
    /// Whether the ray starts within one of the mesh's closed surfaces.
    bool StartsInside(const Ray& ray) const;

private:
    /// Boxes and triangles are tested four at a time.
    static constexpr int width = 4;
    using Lanes = float __attribute__((vector_size(width * sizeof(float))));
    struct Vectors {
        Lanes x{}, y{}, z{};

        void Set(int lane, Vec3 vector);
        static Vectors All(Vec3 vector);
        Vectors Cross(const Vectors& other) const;
        Lanes Dot(const Vectors& other) const;
    };

    struct Triangle {
        std::uint32_t number = 0;
        bool glows = false;
    };
    struct Leaf {
        Vectors corners, firstEdges, secondEdges;
        Triangle triangles[width];
    };
    struct Node {
        /// The children's boxes: three axes of minimums, then three of maximums.
        Lanes planes[6] = {};
        /// A node's number, or the complement of a leaf's.
        int children[width] = {};
    };
    struct Item;

    static std::size_t Split(std::span<Item> items);
    int AddLeaf(std::span<const Item> items);
    int AddNode(std::span<Item> items, int depth);
    /// `onHit(triangle, distance, isFromBehind)` returns how far to look from then on; 0 stops.
    template <class OnHit>
    void Trace(const Ray& ray, float reach, const OnHit& onHit) const;

    std::vector<Node> nodes;
    std::vector<Leaf> leaves;
};

}  // namespace engine
