/*
 * Projects a view's draws into boxes of pixels, which may lie partly or wholly outside the view.
 */
#include "engine/render/View.h"

#include <array>
#include <span>

namespace engine {

bool View::ForEachDrawnBox(const std::function<void(const Rect&)>& visit) const {
    const Mat4 toClip = projection * toView;
    const Vec2 pixels(size);
    const auto visitBox = [&](std::span<const Vec3> points) {
        // Starts inside out, so that the first point sets both corners.
        Rect box{Vec2(infinity), Vec2(-infinity)};
        for (const Vec3 point : points) {
            const Vec4 clip = toClip * Vec4(point, 1);
            // Dividing by a w near or below zero would give a meaningless pixel. Boxes visited
            // before this one have already been handed out, so a caller must drop them on false.
            if (clip.w <= 1e-4f) return false;
            // Maps -1..1 to 0..size: x = 0.5 with w = 1 in a view 800 wide gives 0.75 * 800 = 600.
            const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels;
            box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
        }
        visit(box);
        return true;
    };

    for (const auto& draw : draws) {
        if (const auto* mesh = std::get_if<MeshDraw>(&draw)) {
            if (!visitBox(mesh->bounds.Corners())) return false;
            continue;
        }
        const DrawList& list = std::get<DrawList>(draw);
        const std::vector<DrawList::Vertex>& vertices = list.Vertices();
        const std::vector<std::uint32_t>& indices = list.Indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array triangle{vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                      vertices[indices[i + 2]].position};
            if (!visitBox(triangle)) return false;
        }
    }
    return true;
}

}  // namespace engine
