#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace engine {

/// A white square, two metres across, that faces -z. `cells` to a side.
inline std::shared_ptr<const Mesh> Square(int cells = 1) {
    auto mesh = std::make_shared<Mesh>();
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 uv = Vec2(x, y) / float(cells);
            const std::uint32_t here = mesh->vertices.size();
            const std::uint32_t above = here + cells + 1;
            mesh->vertices.push_back({.position = {uv * 2.f - 1.f, 0}, .normal = -axis::forward, .uv = uv});
            if (x < cells && y < cells) {
                mesh->indices.insert(mesh->indices.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }
    mesh->bounds = {{-1, -1, 0}, {1, 1, 0}};
    return mesh;
}

/// Gives every mesh renderer of a tree a square.
inline void GiveSquares(const Object& top) {
    for (MeshRenderer* renderer : top.GetAllInTree<MeshRenderer>(Hidden::Include)) renderer->SetMesh(Square());
}

}  // namespace engine
