#pragma once

#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

/// A place on a surface, lifted just clear of it so that rays can start there.
struct Spot {
    static constexpr float lift = 0.002f;

    Spot(Vec3 onSurface, Vec3 normal) : position(onSurface + normal * lift), normal(normal) {}

    /// The direction of ray `i` of `count` that cover the sky above the spot, each as important as the next.
    Vec3 SkyDirection(int i, int count) const {
        constexpr float goldenAngle = 2.39996323f;
        const Vec3 across = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.7f ? axis::up : axis::right));
        const float spread = (i + 0.5f) / count;
        const Vec3 out = across * std::cos(i * goldenAngle) + glm::cross(normal, across) * std::sin(i * goldenAngle);
        return out * std::sqrt(spread) + normal * std::sqrt(1 - spread);
    }

    Vec3 position;
    Vec3 normal;
};

/// One triangle of a mesh.
struct Facet {
    Facet(const Mesh& mesh, std::size_t number)
        : a(mesh.vertices[mesh.indices[number * 3]].position),
          b(mesh.vertices[mesh.indices[number * 3 + 1]].position),
          c(mesh.vertices[mesh.indices[number * 3 + 2]].position) {}

    float Area() const { return glm::length(glm::cross(b - a, c - a)) / 2; }
    Vec3 Normal() const { return Area() > 0 ? glm::cross(b - a, c - a) / (2 * Area()) : axis::up; }
    Vec3 Center() const { return (a + b + c) / 3.f; }

    Vec3 a, b, c;
};

}  // namespace engine
