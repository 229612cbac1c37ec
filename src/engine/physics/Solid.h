#pragma once

#include <algorithm>
#include <optional>

#include "engine/math/Geometry.h"

namespace engine {

/// The space that a collider fills in the world: all within `radius` of a box. A sphere's box is a point, a capsule's
/// is a line along y, and a box has no radius.
struct Solid {
    Vec3 center{0};
    Quat rotation = noRotation;
    /// Half the size of the box.
    Vec3 reach{0};
    float radius = 0;

    /// Scaled to nothing: it has neither surface nor volume.
    bool IsEmpty() const { return radius <= 0 && reach.x * reach.y + reach.y * reach.z + reach.z * reach.x <= 0; }
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vec3 NearestPoint(Vec3 point) const;

    /// How far along the ray its surface lies; nothing when the ray misses it or starts inside.
    std::optional<float> Cast(const Ray& ray) const;
    bool Overlaps(const Solid& other) const;
    /// Whether it overlapped the other anywhere on a straight `move` that ended where it is.
    bool HasCrossed(const Solid& other, Vec3 move) const;

    /// Half its width where it is thinnest.
    float HalfThickness() const { return radius + std::min({reach.x, reach.y, reach.z}); }
    bool operator==(const Solid&) const = default;
};

}  // namespace engine
