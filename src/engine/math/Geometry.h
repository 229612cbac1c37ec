#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"

namespace engine {

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows around what is added.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool IsEmpty() const { return min.x > max.x; }
    /// Both zero while it is empty.
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.f; }
    std::array<Vec3, 8> Corners() const;

    void Add(Vec3 point);
    void Add(const Bounds& other);
    /// The box around this one's transformed corners.
    Bounds Transformed(const Mat4& matrix) const;
    /// Wider by `margin` on every side.
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// All that it passes through on a straight move.
    Bounds Swept(Vec3 move) const { return {glm::min(min, min + move), glm::max(max, max + move)}; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

struct Ray {
    Vec3 origin{0};
    /// A unit vector.
    Vec3 direction = axis::forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 point{0};
    Vec3 normal = axis::up;

    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Cast(const Ray& ray) const;
};

}  // namespace engine
