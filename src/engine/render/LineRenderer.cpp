/*
 * Turns a path of points into a ribbon of quads that faces the camera. The path is first brought
 * into the world and rid of repeats, then measured, so that colour and texture run evenly along
 * its length. Neighbouring quads share their corner positions, which leaves no gap at a bend.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

/// A sharp corner is widened no more than this, or it would shoot out in a spike.
constexpr float widestCorner = 2;

/// From a point of the path to the ribbon's edge, for a ribbon two metres wide.
Vec3 Sideways(const std::vector<Vec3>& path, std::size_t i, Vec3 toEye) {
    // Needs a path of at least two points, which `AddTriangles` has checked.
    const auto across = [&](std::size_t leg) { return Normalized(glm::cross(path[leg + 1] - path[leg], toEye)); };
    // An end of the path has only one leg, which then serves as both the one before and the one
    // after.
    const Vec3 before = across(i == 0 ? 0 : i - 1);
    const Vec3 after = across(std::min(i, path.size() - 2));
    const Vec3 between = Normalized(before + after);
    // Lengthens the offset at a bend to keep the ribbon's width: at a right angle the dot product
    // is about 0.71 and the length 1.41. The floor of 0.5 caps it at 2.
    return between / std::max(glm::dot(between, after), 1 / widestCorner);
}

}  // namespace

ENGINE_CLASS(LineRenderer);
void LineRenderer::Describe(Class<LineRenderer>& c) {
    c.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("inWorldSpace", &LineRenderer::inWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::AddTriangles(DrawList& list, const Camera& camera) {
    const std::vector<Vec3> path = Path();
    if (path.size() < 2) return;
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    }

    const DrawList::Style style{.image = GetTexture(property::texture),
                                .additive = GetMaterial().blending == Blending::Additive};
    const Color tint = GetColor(property::color) * colors::white.WithAlpha(GetFloat(property::alpha));
    const auto corner = [&](std::size_t i, float side) {
        // Goes by length, not by the number of points: distances of 0, 1 and 4 metres give 0, 0.25
        // and 1.
        const float along = InverseLerp(0, distances.back(), distances[i]);
        return DrawList::Vertex{
            .position = path[i] + Sideways(path, i, camera.DirectionFrom(path[i])) * (side - 0.5f) * width,
            .uv = {along, side},
            .color = ToPixel(Lerp(startColor, endColor, along) * tint),
            .mode = style.image ? DrawList::Mode::Image : DrawList::Mode::Plain};
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        list.AddQuad(style, {corner(i - 1, 0), corner(i - 1, 1), corner(i, 1), corner(i, 0)});
    }
}

std::vector<Vec3> LineRenderer::Path() const {
    std::vector<Vec3> path;
    for (const Vec3 point : points) path.push_back(inWorldSpace ? point : GetObject().ToWorld(point));
    // Removes only neighbours that are equal, so a path may still come back to an earlier point. A
    // leg without length would have no direction for `Sideways`.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    return path;
}

}  // namespace engine
