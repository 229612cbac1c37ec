#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/MeshSource.h"

namespace engine {

/// The tubes round a rope's strands at one moment.
class RopeMesh : public MeshSource {
public:
    struct Look {
        float radius = 0;
        Color color;
        /// Three cords laid round each other, or else a smooth and shiny cable.
        bool isTwisted = true;
    };

    /// Points of the world, and the lengths at rest between them. The twist keeps its place at the first.
    struct Path {
        std::vector<Vec3> points;
        std::vector<float> links;
    };

    /// The mesh is made in the space that `toLocal` leads to.
    RopeMesh(std::vector<Path> paths, const Look& look, const Mat4& toLocal);

    Bounds LocalBounds() const override { return bounds; }
    std::shared_ptr<const Mesh> MeshAt(int quality) const override;

private:
    std::vector<Path> paths;
    Look look;
    Mat4 toLocal;
    Bounds bounds;

    mutable std::shared_ptr<const Mesh> mesh;
    mutable int meshQuality = -1;
};

}  // namespace engine
