#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

/// The flat geometry behind the primitives. Outlines run anticlockwise, and `tolerance` is how far a straight piece
/// may stray from the curve that it stands for.
namespace engine::outline {

struct Point {
    Vec2 position{0};
    Vec2 normal{0};
    /// The corner that it was made from.
    std::size_t corner = 0;
};

/// How many straight pieces an arc needs; at least one.
int ArcSteps(float radius, float radians, float tolerance);
/// The same for a bevel, which is left sharp (0) when it is too small to see.
int BevelSteps(float radius, float radians, float tolerance);

/// Positive when the outline runs anticlockwise.
float Area(std::span<const Vec2> corners);
/// The step from a corner that moves both of its edges outwards by one.
Vec2 Miter(std::span<const Vec2> corners, std::size_t corner);
/// Rounds the corners. A sharp one comes out as two points with different normals.
std::vector<Point> Round(std::span<const Vec2> corners, bool isClosed, float radius, float tolerance);
/// Anticlockwise triangles that fill an outline, which may be concave.
std::vector<std::uint32_t> Fill(std::span<const Point> points);

}  // namespace engine::outline
