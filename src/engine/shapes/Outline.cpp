/*
 * Turns flat corner lists into rounded outlines and fills outlines with triangles. Round walks the
 * corners and hands them to RoundCorner, which asks BevelSteps whether an arc is worth drawing and
 * how many pieces it gets. Outward takes the right-hand side of an edge as the outside, so the
 * normals, Miter and the ear test in Fill rely on anticlockwise input.
 */
#include "engine/shapes/Outline.h"

#include <algorithm>
#include <cmath>

namespace engine::outline {
namespace {

constexpr int mostSteps = 64;
/// A corner that turns less than this is shaded as part of a curve.
constexpr float gentleTurn = glm::radians(40.f);

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Outward(Vec2 edge) {
    return Normalized(Vec2(edge.y, -edge.x));
}

Vec2 Turned(Vec2 v, float radians) {
    return v * std::cos(radians) + Vec2(-v.y, v.x) * std::sin(radians);
}

bool IsInside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

/// The edges come with how much of each the corner may take.
void RoundCorner(std::vector<Point>& points, Point at, Vec2 in, Vec2 out, float radius, float tolerance) {
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    // Held below half a turn, where the tangent would run off to infinity.
    const float slope = std::tan(std::min(std::abs(turn), 3.1f) / 2);
    // An arc of radius r touches both edges at r * tan(turn / 2) from the corner. A right angle
    // with radius 0.5 needs 0.5 of each edge; if one offers just 0.3, the radius shrinks to 0.3.
    const float reach = std::min({radius * slope, glm::length(in), glm::length(out)});
    const float fitted = slope > 1e-4f ? reach / slope : 0;
    const int steps = BevelSteps(fitted, std::abs(turn), tolerance);
    if (steps == 0 && std::abs(turn) < gentleTurn) {
        points.push_back({at.position, Turned(Outward(in), turn / 2), at.corner});
    } else if (steps == 0) {
        points.push_back({at.position, Outward(in), at.corner});
        points.push_back({at.position, Outward(out), at.corner});
    } else {
        // A corner that turns clockwise gets a negative arm: the centre moves to the outer side
        // while the normals still point outwards.
        const float arm = std::copysign(fitted, turn);
        const Vec2 center = at.position - Normalized(in) * reach - Outward(in) * arm;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 normal = Turned(Outward(in), turn * step / steps);
            const Vec2 position = center + normal * arm;
            // Where two bevels use up the edge between them, one arc ends where the next begins,
            // and a second point there would be a duplicate.
            const bool meetsLastArc = step == 0 && !points.empty() &&
                                      glm::distance(points.back().position, position) < 1e-5f &&
                                      glm::dot(points.back().normal, normal) > 0.999f;
            if (!meetsLastArc) points.push_back({position, normal, at.corner});
        }
    }
}

}  // namespace

int ArcSteps(float radius, float radians, float tolerance) {
    // A piece that spans an angle t strays about radius * t * t / 8 from its arc, which is solved
    // for the count. A quarter circle of radius 1 with tolerance 0.01 gives 5.55, and adding 0.3
    // rounds it to 6.
    const float steps = radians * std::sqrt(radius / (8 * tolerance));
    return std::clamp(RoundToInt(steps + 0.3f), 1, mostSteps);
}

int BevelSteps(float radius, float radians, float tolerance) {
    // How far the arc stays clear of the sharp corner: about 0.0083 for a right angle with radius
    // 0.02.
    const float cutAway = radius * (1 / std::cos(std::min(radians, 3.1f) / 2) - 1);
    return cutAway < tolerance * 0.7f ? 0 : ArcSteps(radius, radians, tolerance * 1.5f);
}

float Area(std::span<const Vec2> corners) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]) / 2;
    return area;
}

Vec2 Miter(std::span<const Vec2> corners, std::size_t corner) {
    const std::size_t count = corners.size();
    const Vec2 before = Outward(corners[corner] - corners[(corner + count - 1) % count]);
    const Vec2 after = Outward(corners[(corner + 1) % count] - corners[corner]);
    // At a right angle the step has a length of 1.41. The floor keeps it finite where the outline
    // doubles back on itself.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.02f);
}

std::vector<Point> Round(std::span<const Vec2> corners, bool isClosed, float radius, float tolerance) {
    std::vector<Point> points;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = corners[i] - corners[(i + count - 1) % count];
        const Vec2 out = corners[(i + 1) % count] - corners[i];
        if (!isClosed && (i == 0 || i + 1 == count)) {
            points.push_back({corners[i], Outward(i == 0 ? out : in), i});
        } else {
            // Half an edge each, so that neighbouring bevels can't overlap.
            RoundCorner(points, {corners[i], Vec2(0), i}, in / 2.f, out / 2.f, radius, tolerance);
        }
    }
    return points;
}

std::vector<std::uint32_t> Fill(std::span<const Point> points) {
    const auto at = [&](std::uint32_t index) { return points[index].position; };
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        // The two points of a sharp corner share a place; keeping just the last of them avoids
        // edges without length.
        if (glm::distance(at(i), at((i + 1) % points.size())) > 1e-6f) left.push_back(i);
    }
    std::vector<std::uint32_t> triangles;
    while (left.size() >= 3) {
        const auto corner = [&](std::size_t i, std::size_t step) { return left[(i + step) % left.size()]; };
        // Cutting off the shortest ear first keeps the triangles plump. An outline that crosses itself may have none.
        std::size_t ear = 0;
        float shortest = infinity;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Vec2 a = at(corner(i, 0)), b = at(corner(i, 1)), c = at(corner(i, 2));
            bool isEar = Cross(b - a, c - b) > 0 && glm::distance(a, c) < shortest;
            for (std::size_t k = 3; isEar && k < left.size(); ++k) isEar = !IsInside(at(corner(i, k)), a, b, c);
            if (!isEar) continue;
            ear = i;
            shortest = glm::distance(a, c);
        }
        // Without an ear, corner 0 is cut regardless, so each pass removes one corner and the loop
        // ends.
        triangles.insert(triangles.end(), {corner(ear, 0), corner(ear, 1), corner(ear, 2)});
        left.erase(left.begin() + (ear + 1) % left.size());
    }
    return triangles;
}

}  // namespace engine::outline
