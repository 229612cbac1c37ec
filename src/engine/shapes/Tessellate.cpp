/*
 * Turns a shape into triangles by laying loops of vertices one upon another. Box and extrusion
 * stack their outline along a bevelled rim and cap both ends, lathe, sphere and torus spin a
 * profile about y, and a tube carries a circle along a path. `Skin` joins each loop to the one
 * before it, so within a shape the loops must be equally long. `Tessellate` converts the tolerance
 * to the shape's own space, builds the surface there, paints it and then places it in the mesh.
 */
#include "engine/shapes/Tessellate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/shapes/Combine.h"
#include "engine/shapes/Outline.h"

namespace engine {
namespace {

using outline::ArcSteps;
using outline::BevelSteps;

constexpr float quarterTurn = pi / 2;
/// One flat step cuts deeper than the arc that it stands for, so it is drawn narrower.
constexpr float chamferShare = 0.75f;

/// Stitches loops of vertices into a surface. With the loops stacked upwards, each runs from +x towards +z.
class Skin {
public:
    // Compares with the last vertex of the current loop alone, so a loop never borrows from the
    // one before it. A repeat still adds its number to the loop, which keeps the loops equally
    // long. Vertices in the same place with different normals stay apart, and that is what makes
    // an edge look sharp.
    void Add(Vec3 position, Vec3 normal) {
        // Poles would otherwise be as many vertices as the loop is long.
        const bool repeats = !loop.empty() && glm::distance(mesh.vertices.back().position, position) < 1e-6f &&
                             glm::dot(mesh.vertices.back().normal, normal) > 0.9999f;
        if (!repeats) mesh.vertices.push_back({.position = position, .normal = normal});
        loop.push_back(static_cast<std::uint32_t>(mesh.vertices.size() - 1));
    }

    /// Joins the vertices added since the last call to the loop before them.
    void EndLoop() {
        // After the first loop `previous` is still empty, so nothing is joined and the loop is
        // just remembered. Later each pair of neighbouring places gives two triangles, which wind
        // anticlockwise seen from outside as long as the loops keep the class's direction.
        for (std::size_t i = 0; i < previous.size(); ++i) {
            const std::size_t next = (i + 1) % previous.size();
            AddTriangle(previous[i], loop[i], loop[next]);
            AddTriangle(previous[i], loop[next], previous[next]);
        }
        previous = std::exchange(loop, {});
    }

    /// Closes the last loop with triangles between the given places in it.
    void Cap(std::span<const std::uint32_t> places, bool isBottom) {
        for (std::size_t i = 0; i < places.size(); i += 3) {
            // The bottom takes the places in their given order, and the top swaps the last two, so
            // that both caps face outwards. `EndLoop` has to come first, because it is what moves
            // the loop into `previous`.
            AddTriangle(previous[places[i]], previous[places[i + 2 - isBottom]], previous[places[i + 1 + isBottom]]);
        }
    }

    Mesh Finish() {
        Compact(mesh);
        // The mesh is moved out, so the skin is spent after this.
        return std::move(mesh);
    }

private:
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto apart = [&](std::uint32_t i, std::uint32_t j) {
            return glm::distance(mesh.vertices[i].position, mesh.vertices[j].position) > 1e-6f;
        };
        // Loops that shrink to a pole, or that repeat a place for the sake of its normals, give
        // triangles with coinciding corners. Those are dropped here, so callers need not treat
        // them apart.
        if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    Mesh mesh;
    std::vector<std::uint32_t> loop;
    std::vector<std::uint32_t> previous;
};

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Even, so that a round shape is as wide on one side as on the other.
int CircleSteps(float radius, float tolerance) {
    return 2 * std::max(ArcSteps(radius, pi, tolerance), 2);
}

/// The cross-section of a bevelled slab's rim from bottom to top: x is how far out from the flat faces, y the height.
std::vector<outline::Point> Rim(float thickness, float radius, int steps) {
    std::vector<outline::Point> rim;
    // Even a sharp rim takes one step, which gives it the flat face's normal and the side's normal
    // in the same place.
    steps = std::max(steps, 1);
    for (const int half : {-1, 1}) {
        for (int step = 0; step <= steps; ++step) {
            // The lower half turns from straight down to straight out, the upper from straight out
            // to straight up. Thickness 2, radius 0.5 and one step give (0, -1), (0.5, -0.5),
            // (0.5, 0.5) and (0, 1).
            const Vec2 normal = OnCircle(quarterTurn * (static_cast<float>(step) / steps - (half < 0)));
            rim.push_back({normal * radius + Vec2(0, half * (thickness / 2 - radius)), normal});
        }
    }
    return rim;
}

float DrawnBevel(float radius, int steps) {
    return steps == 0 ? 0 : steps == 1 ? radius * chamferShare : radius;
}

Mesh Box(const Shape& shape, float tolerance) {
    const Vec3 half = shape.size / 2.f;
    // The bevel can't be larger than half of the shortest side, or opposite edges would pass each
    // other.
    const float fitted = std::min({shape.bevel, half.x, half.y, half.z});
    const int steps = BevelSteps(fitted, quarterTurn, tolerance);
    const float radius = DrawnBevel(fitted, steps);
    const auto pieces = static_cast<std::uint32_t>(std::max(steps, 1));
    const std::uint32_t side = pieces + 1;
    // At the first and last level the rim stands out by 0, so all vertices of a quadrant lie at
    // one corner of the flat face. The first of each quadrant is therefore enough to span the face
    // with two triangles.
    const std::uint32_t face[] = {0, side, 2 * side, 0, 2 * side, 3 * side};
    constexpr Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    Skin skin;
    const auto rim = Rim(shape.size.y, radius, steps);
    for (const outline::Point& level : rim) {
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            for (std::uint32_t step = 0; step <= pieces; ++step) {
                const Vec2 out = OnCircle(quarterTurn * (quadrant + static_cast<float>(step) / pieces));
                // The quadrant's corner is drawn in by the bevel, and the level then pushes out
                // from there, which rounds the upright edges as well as the level ones.
                const Vec2 at = quadrants[quadrant] * (Vec2(half.x, half.z) - radius) + out * level.position.x;
                skin.Add({at.x, level.position.y, at.y},
                         {out.x * level.normal.x, level.normal.y, out.y * level.normal.x});
            }
        }
        skin.EndLoop();
        // Comparing addresses tells the first and last level apart from the rest, so `level` must
        // stay a reference into `rim`.
        if (&level == &rim.front() || &level == &rim.back()) skin.Cap(face, &level == &rim.front());
    }
    return skin.Finish();
}

// Each point of the profile is a radius and a height, and becomes one loop. No caps are added, so
// the profile has to end on the axis or where it began. It must run with the solid on its left, as
// from the bottom up on the outside, or the surface turns inside out.
Mesh Spin(std::span<const outline::Point> profile, int steps) {
    Skin skin;
    for (const auto& [at, normal, corner] : profile) {
        for (int step = 0; step < steps; ++step) {
            const Vec2 out = OnCircle(2 * pi * step / steps);
            skin.Add({out.x * at.x, at.y, out.y * at.x}, {out.x * normal.x, normal.y, out.y * normal.x});
        }
        skin.EndLoop();
    }
    return skin.Finish();
}

Mesh Sphere(const Shape& shape, float tolerance) {
    const float girth = std::max(shape.size.x, shape.size.z);
    const int levels = std::max(ArcSteps(std::max(girth, shape.size.y), pi, tolerance), 2);
    std::vector<outline::Point> profile;
    for (int level = 0; level <= levels; ++level) {
        const Vec2 normal = OnCircle(pi * level / levels - quarterTurn);
        profile.push_back({normal, normal});
    }
    // The profile is that of a unit sphere, and scaling it by the three radii makes the ellipsoid.
    Mesh mesh;
    AppendMesh(mesh, Spin(profile, CircleSteps(girth, tolerance)), Pose{.scale = shape.size}.Matrix());
    return mesh;
}

Mesh Torus(const Shape& shape, float tolerance) {
    const int steps = CircleSteps(shape.size.y, tolerance);
    std::vector<outline::Point> profile;
    for (int step = 0; step <= steps; ++step) {
        // The remainder makes the last step repeat the first exactly, which closes the tube of the
        // ring.
        const Vec2 normal = OnCircle(2 * pi * (step % steps) / steps);
        profile.push_back({Vec2(shape.size.x, 0) + normal * shape.size.y, normal});
    }
    // A faceted hoop shows more than a faceted solid, having two silhouettes.
    return Spin(profile, CircleSteps(shape.size.x + shape.size.y, tolerance / 2));
}

/// Anticlockwise, and without repeats.
std::vector<Vec2> Tidied(std::vector<Vec2> corners) {
    // `std::unique` sees neighbours only, so a last corner equal to the first is removed
    // separately. The direction is settled last, by the sign of the area.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (outline::Area(corners) < 0) std::ranges::reverse(corners);
    return corners;
}

Mesh Lathe(const Shape& shape, float tolerance) {
    std::vector<Vec2> corners(shape.points.begin(), shape.points.end());
    const bool isRing = corners.front() == corners.back();
    if (!isRing) {
        // Flat ends are made by leading the profile to the axis at the height of its first and
        // last point. Points (1, 0) and (1, 2) become (0, 0), (1, 0), (1, 2), (0, 2). An end
        // already on the axis is merely doubled, and `Tidied` removes that. At least one point is
        // needed.
        corners.insert(corners.begin(), Vec2(0, corners.front().y));
        corners.emplace_back(0, corners.back().y);
    }
    auto profile = outline::Round(Tidied(corners), isRing, shape.bevel, tolerance);
    // The surface of a ring closes only if its last loop lies on its first.
    if (isRing) profile.push_back(profile.front());
    const float widest = std::ranges::max(corners, {}, [](Vec2 corner) { return corner.x; }).x;
    return Spin(profile, std::max(CircleSteps(widest, tolerance * 0.7f), 6));
}

Mesh Extrusion(const Shape& shape, float tolerance) {
    const std::vector<Vec2> corners = Tidied({shape.points.begin(), shape.points.end()});
    std::vector<Vec2> miters;
    for (std::size_t i = 0; i < corners.size(); ++i) miters.push_back(outline::Miter(corners, i));
    float fitted = std::min(shape.bevel, shape.size.z / 2);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::size_t next = (i + 1) % corners.size();
        const Vec2 edge = corners[next] - corners[i];
        // How much of the edge is lost for each unit that the outline is drawn in. If both ends
        // move inwards along it by 1 per unit, the rate is 2, so an edge of length 1 allows a
        // bevel of 0.4 and keeps 0.2. Edges that grow, at a rate of 0 or less, set no limit.
        const float shrinkRate = glm::dot(miters[next] - miters[i], Normalized(edge));
        if (shrinkRate > 0) fitted = std::min(fitted, 0.8f * glm::length(edge) / shrinkRate);
    }
    const int steps = BevelSteps(fitted, quarterTurn, tolerance);
    const float radius = DrawnBevel(fitted, steps);
    std::vector<Vec2> face;
    // The face is the outline drawn in by the bevel, and the rim's levels push it back out along
    // the same miters.
    for (std::size_t i = 0; i < corners.size(); ++i) face.push_back(corners[i] - miters[i] * radius);
    const auto points = outline::Round(face, true, shape.bevel, tolerance);
    const auto cap = outline::Fill(points);

    // The skin's "up" is -z here, which keeps the outline's own x and y.
    Skin skin;
    const auto rim = Rim(shape.size.z, radius, steps);
    for (const outline::Point& level : rim) {
        for (const outline::Point& point : points) {
            // All points of a rounded corner move along that corner's one miter, so every level
            // has the same points in the same order. That lets the loops be joined, and lets `cap`
            // number places in any of them. The first level is the front face, at z = `size.z /
            // 2`.
            skin.Add({point.position + miters[point.corner] * level.position.x, -level.position.y},
                     {point.normal * level.normal.x, -level.normal.y});
        }
        skin.EndLoop();
        if (&level == &rim.front() || &level == &rim.back()) skin.Cap(cap, &level == &rim.front());
    }
    return skin.Finish();
}

struct PathPoint {
    Vec3 position{0};
    Vec3 direction = axis::up;
};

/// Each bend is a parabola that starts up to `bend` before its corner.
std::vector<PathPoint> RoundBends(std::span<const Vec3> corners, float bend, float tolerance) {
    // Needs at least two corners, as the first direction comes from the first stretch.
    std::vector<PathPoint> path{{corners[0], Normalized(corners[1] - corners[0])}};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 in = corners[i] - corners[i - 1];
        const Vec3 out = corners[i + 1] - corners[i];
        // A stretch between two bends is shared, half to each, so that they can't overlap, while
        // the first and last stretch have one bend and may be used up whole. With a bend of 3, a
        // stretch of 4 between two bends gives 2 to each.
        const float before = std::min(bend, glm::length(in) / (i == 1 ? 1 : 2));
        const float after = std::min(bend, glm::length(out) / (i + 2 == corners.size() ? 1 : 2));
        const Vec3 start = corners[i] - Normalized(in) * before;
        const Vec3 end = corners[i] + Normalized(out) * after;
        const float turn = glm::radians(AngleBetween(in, out));
        // Length divided by angle stands in for the radius of the bend. The floor keeps a nearly
        // straight corner from dividing by zero.
        const int steps = ArcSteps((before + after) / std::max(turn, 0.01f), turn, tolerance / 2);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec3 position = Lerp(Lerp(start, corners[i], t), Lerp(corners[i], end, t), t);
            const Vec3 direction = Normalized(Lerp(Normalized(in), Normalized(out), t));
            // Bends that meet halfway, or a bend of 0, put several points in one place. Just the
            // first is kept, since two loops there would have no surface between them.
            if (glm::distance(position, path.back().position) < 1e-5f) continue;
            // Where the path doubles back on itself the two directions can cancel out, and the
            // outgoing one is used.
            path.push_back({position, direction == Vec3(0) ? Normalized(out) : direction});
        }
    }
    // A last bend that used up its whole stretch has already reached the end.
    if (glm::distance(corners.back(), path.back().position) >= 1e-5f) {
        path.push_back({corners.back(), Normalized(corners.back() - corners[corners.size() - 2])});
    }
    return path;
}

Mesh Tube(const Shape& shape, float tolerance) {
    const std::vector<PathPoint> path = RoundBends(shape.points, shape.bevel, tolerance);
    const int steps = CircleSteps(std::max(shape.size.x, shape.size.y), tolerance);
    // A quarter of the steps of a full circle makes the round ends as fine as the cross-section.
    const int endSteps = std::max(steps / 4, 1);
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(path[i - 1].position, path[i].position));
    }

    Skin skin;
    // Any start will do that is not nearly parallel to the path, because the part along the path
    // is removed below.
    Vec3 across = std::abs(path[0].direction.x) < 0.9f ? axis::right : axis::up;
    const auto addLoop = [&](std::size_t i, float latitude) {
        const auto [center, along] = path[i];
        const float radius = Lerp(shape.size.x, shape.size.y, InverseLerp(0, distances.back(), distances[i]));
        // `across` is carried from loop to loop and merely made square to the new direction, so
        // the tube doesn't twist between loops. This relies on the loops being added in the order
        // of the path.
        const Vec3 level = Normalized(across - along * glm::dot(across, along));
        // If the path turns by a right angle straight into `across`, nothing is left of it. It
        // then takes the same quarter turn as the path: heading into +`across`, it becomes the old
        // direction reversed.
        across = level != Vec3(0) ? level : Normalized(path[i - 1].direction * -glm::dot(across, along));
        for (int step = 0; step < steps; ++step) {
            const Vec2 out = OnCircle(2 * pi * step / steps) * std::cos(latitude);
            const Vec3 normal = across * out.x + glm::cross(across, along) * out.y + along * std::sin(latitude);
            skin.Add(center + normal * radius, normal);
        }
        skin.EndLoop();
    };
    // The first dome runs from its pole to just short of the equator, which the path's own first
    // loop supplies. The far dome starts one step past the equator for the same reason.
    for (int step = endSteps; step > 0; --step) addLoop(0, -quarterTurn * step / endSteps);
    for (std::size_t i = 0; i < path.size(); ++i) addLoop(i, 0);
    for (int step = 1; step <= endSteps; ++step) addLoop(path.size() - 1, quarterTurn * step / endSteps);
    return skin.Finish();
}

Mesh Surface(const Shape& shape, float tolerance) {
    switch (shape.kind) {
        case ShapeKind::Box: return Box(shape, tolerance);
        case ShapeKind::Sphere: return Sphere(shape, tolerance);
        case ShapeKind::Torus: return Torus(shape, tolerance);
        case ShapeKind::Lathe: return Lathe(shape, tolerance);
        case ShapeKind::Extrusion: return Extrusion(shape, tolerance);
        case ShapeKind::Tube: return Tube(shape, tolerance);
    }
    return {};
}

}  // namespace

void Tessellate(Mesh& mesh, const Shape& shape, float tolerance) {
    float scale = 1e-6f;
    for (int axis = 0; axis < 3; ++axis) scale = std::max(scale, glm::length(Vec3(shape.placement[axis])));
    // The tolerance holds for the placed shape, so it is divided by the largest stretch: at twice
    // the size, 0.01 becomes 0.005. A `detail` of 0.5 would double it again.
    Mesh surface = Surface(shape, tolerance / (scale * shape.detail));
    // A surface without width or height would otherwise divide by zero.
    const Vec2 extent = glm::max(Vec2(surface.bounds.Size()), 1e-6f);
    for (Vertex& vertex : surface.vertices) {
        // A texture is laid on from the front.
        vertex.uv = Vec2(vertex.position - surface.bounds.min) / extent;
        vertex.color = shape.paint.color;
        vertex.glow = shape.paint.glow;
        vertex.gloss = shape.paint.gloss;
        vertex.metal = shape.paint.metal;
    }
    AppendMesh(mesh, surface, shape.placement);
}

}  // namespace engine
