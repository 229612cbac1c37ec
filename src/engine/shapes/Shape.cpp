/*
 * Finds the boxes around placed shapes without cutting them into triangles, and copies one list of
 * shapes and lamps into another under a further placement. Apart from boxes, each kind is covered
 * by transformed ellipsoids, some flattened to a disc or a line, whose boxes are added together.
 */
#include "engine/shapes/Shape.h"

#include <algorithm>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// How far an ellipsoid with these radii reaches along each axis once it is transformed.
Vec3 Reach(const Mat4& matrix, Vec3 radii) {
    // The length of row i, weighted by the radii, is the furthest the ellipsoid gets along axis i.
    // Radii 3 and 4 turned by 45° in their plane reach 3.54.
    const glm::mat3 rows = glm::transpose(glm::mat3(matrix));
    return {glm::length(rows[0] * radii), glm::length(rows[1] * radii), glm::length(rows[2] * radii)};
}

}  // namespace

Bounds Shape::BoundsIn(const Mat4& space) const {
    const Mat4 matrix = space * placement;
    Bounds bounds;
    const auto add = [&](Vec3 center, Vec3 reach) {
        const Vec3 placed = TransformPoint(matrix, center);
        bounds.Add(Bounds{placed - reach, placed + reach});
    };
    switch (kind) {
        case ShapeKind::Box: return Bounds{-size / 2.f, size / 2.f}.Transformed(matrix);
        case ShapeKind::Sphere: add(Vec3(0), Reach(matrix, size)); break;
        // A torus is a ball swept round a ring, so the reach of the flat disc and that of the ball
        // add up.
        case ShapeKind::Torus: add(Vec3(0), Reach(matrix, {size.x, 0, size.x}) + Reach(matrix, Vec3(size.y))); break;
        case ShapeKind::Lathe:
            for (const Vec3 point : points) add({0, point.y, 0}, Reach(matrix, {point.x, 0, point.x}));
            break;
        case ShapeKind::Extrusion:
            for (const Vec3 point : points) add(point, Reach(matrix, {0, 0, size.z / 2}));
            break;
        case ShapeKind::Tube:
            for (const Vec3 point : points) add(point, Reach(matrix, Vec3(std::max(size.x, size.y))));
            break;
    }
    return bounds;
}

void ShapeList::Append(const ShapeList& other, const Mat4& placement) {
    for (const Shape& shape : other.shapes) shapes.emplace_back(shape).placement = placement * shape.placement;
    // A lamp has a single radius, so the length of the y axis stands for the scale in every
    // direction.
    const float scale = glm::length(Vec3(placement[1]));
    for (const Lamp& lamp : other.lamps) {
        lamps.push_back({TransformPoint(placement, lamp.position), lamp.light, lamp.radius * scale});
    }
}

Bounds ShapeList::BoundsIn(const Mat4& space) const {
    Bounds bounds;
    for (const Shape& shape : shapes) bounds.Add(shape.BoundsIn(space));
    return bounds;
}

}  // namespace engine
