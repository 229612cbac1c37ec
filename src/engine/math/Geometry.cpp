/*
 * Works out containment, box growth and ray distances for the basic shapes.
 */
#include "engine/math/Geometry.h"

#include <cmath>

namespace engine {

bool Rect::Contains(Vec2 point) const {
    // Half open, so a point on an edge shared by two rectangles is in only one.
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    // The bits of i pick the sides: 5 is max x, min y, max z.
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

void Bounds::Add(Vec3 point) {
    Add(Bounds{point, point});
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result;
    // The infinite corners of an empty box would turn into NaN in the matrix.
    if (IsEmpty()) return result;
    for (const Vec3 corner : Corners()) result.Add(TransformPoint(matrix, corner));
    return result;
}

std::optional<float> Plane::Cast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace engine
