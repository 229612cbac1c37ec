/*
 * Answers where a solid lies, what is nearest, what a ray hits and whether two solids meet. Points
 * and rays are turned into the solid's own space, where its inner box lies along the axes.
 * Overlaps take one of two ways: if either solid is round, its center line is searched for the
 * point closest to the other; two boxes are tested for a line that separates them. Fast movers are
 * tested at several places along their move.
 */
#include "engine/physics/Solid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float parallel = 1e-9f;

std::optional<float> CastBox(const Ray& ray, Vec3 reach) {
    float enter = -infinity;
    float leave = infinity;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ray.direction[i]) < parallel) {
            if (std::abs(ray.origin[i]) > reach[i]) return std::nullopt;
            continue;
        }
        const float side = std::copysign(reach[i], ray.direction[i]);
        // On each axis the ray is between the two faces for a stretch, and it is in the box where
        // all three stretches overlap. With reach 1, origin -3 and direction 1, that axis gives 2
        // to 4.
        enter = std::max(enter, (-side - ray.origin[i]) / ray.direction[i]);
        leave = std::min(leave, (side - ray.origin[i]) / ray.direction[i]);
    }
    // A start inside makes `enter` negative, which counts as no hit, as does a box behind the ray.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

/// How many times `step` leads from `from` to within `radius` of the origin.
std::optional<float> StepsToBall(Vec3 from, Vec3 step, float radius) {
    const float stepSquared = glm::dot(step, step);
    if (stepSquared < parallel) return std::nullopt;
    const float toNearest = -glm::dot(from, step) / stepSquared;
    const Vec3 nearest = from + step * toNearest;
    const float room = radius * radius - glm::dot(nearest, nearest);
    if (room < 0) return std::nullopt;
    // Steps back from the nearest point by half the chord. From (-5, 3, 0) with step (1, 0, 0) and
    // radius 5, the nearest point is 5 steps on, the half chord is 4, and the hit is at 1.
    const float steps = toNearest - std::sqrt(room / stepSquared);
    return steps >= 0 ? std::optional(steps) : std::nullopt;
}

std::optional<float> CastCapsule(const Ray& ray, float reach, float radius) {
    const Vec3 onAxis = axis::up * std::clamp(ray.origin.y, -reach, reach);
    // Needed because a ray that starts between the ends could otherwise hit an end ball from
    // within: with reach 2 and radius 1, one going up from the center would hit at 1.
    if (glm::distance(ray.origin, onAxis) < radius) return std::nullopt;

    constexpr Vec3 flat{1, 0, 1};
    // Seen along the axis the side is a circle. Dropping y leaves the number of steps unchanged,
    // so it holds for the full ray.
    std::optional<float> nearest = StepsToBall(ray.origin * flat, ray.direction * flat, radius);
    // Beyond the reach there is no side, only the end balls tested next.
    if (nearest && std::abs(ray.At(*nearest).y) > reach) nearest.reset();
    for (const float end : {-reach, reach}) {
        const std::optional<float> cap = StepsToBall(ray.origin - axis::up * end, ray.direction, radius);
        if (cap && *cap < nearest.value_or(infinity)) nearest = cap;
    }
    return nearest;
}

float Gap(Vec3 point, const Solid& solid) {
    return glm::distance(point, solid.NearestPoint(point));
}

bool RoundOverlaps(const Solid& round, const Solid& other) {
    constexpr int narrowings = 24;
    // Along a line the distance to a convex thing has a single low point, so a third can be dropped at a time.
    const Vec3 half = round.rotation * round.reach;
    Vec3 from = round.center - half;
    Vec3 to = round.center + half;
    // Each turn keeps two thirds, so 24 turns shrink a line of 2 m to about 0.1 mm. A ball has no
    // line and skips the loop.
    for (int i = 0; i < narrowings && from != to; ++i) {
        const Vec3 third = (to - from) / 3.f;
        if (Gap(from + third, other) < Gap(to - third, other)) {
            to -= third;
        } else {
            from += third;
        }
    }
    // The gap already allows for the other's radius, so only this one's is compared. Touching
    // counts as overlapping.
    return Gap(from, other) <= round.radius;
}

bool BoxesOverlap(const Solid& a, const Solid& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto areApartAlong = [&](Vec3 line) {
        // Half the length of each box's shadow on the line. The line need not have length 1, since
        // both sides of the comparison grow with it.
        const float spans = glm::dot(glm::abs(line * axesA), a.reach) + glm::dot(glm::abs(line * axesB), b.reach);
        // Parallel edges have a cross product near zero, which is no direction to test; the boxes'
        // own axes cover that case.
        return glm::dot(line, line) > parallel && std::abs(glm::dot(line, b.center - a.center)) > spans;
    };
    for (int i = 0; i < 3; ++i) {
        if (areApartAlong(axesA[i]) || areApartAlong(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (areApartAlong(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Bounds Solid::WorldBounds() const {
    Vec3 half(radius);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A box with reach (1, 1, 1) turned 45 degrees about z comes to about 1.41 in x and y.
    for (int i = 0; i < 3; ++i) half += glm::abs(axes[i]) * reach[i];
    return {center - half, center + half};
}

Vec3 Solid::NearestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    // What sticks out past the inner box. Within `radius` nothing is taken off and the point
    // itself comes back; 3 m from the center of a ball of radius 1, the point moves back by 2.
    const Vec3 outwards = rotation * (local - glm::clamp(local, -reach, reach));
    return point - Normalized(outwards) * std::max(glm::length(outwards) - radius, 0.f);
}

std::optional<float> Solid::Cast(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    const Quat back = glm::conjugate(rotation);
    const Ray local{back * (ray.origin - center), back * ray.direction};
    // A round solid is cast as a capsule, which counts on its reach in x and z being 0.
    return radius > 0 ? CastCapsule(local, reach.y, radius) : CastBox(local, reach);
}

bool Solid::Overlaps(const Solid& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    if (radius > 0) return RoundOverlaps(*this, other);
    return other.radius > 0 ? RoundOverlaps(other, *this) : BoxesOverlap(*this, other);
}

bool Solid::HasCrossed(const Solid& other, Vec3 move) const {
    constexpr float shortestStride = 0.01f;
    // Steps no longer than the two half thicknesses together keep thin things from being jumped
    // over. Two balls of radius 0.1 and a move of 0.9 give 5 tests, 0.18 apart. The shortest
    // stride limits the number of tests for flat boxes.
    const float stride = std::max(HalfThickness() + other.HalfThickness(), shortestStride);
    const int strides = 1 + static_cast<int>(glm::length(move) / stride);
    Solid earlier = *this;
    for (int i = 0; i < strides; ++i) {
        if (earlier.Overlaps(other)) return true;
        earlier.center -= move / static_cast<float>(strides);
    }
    return false;
}

}  // namespace engine
