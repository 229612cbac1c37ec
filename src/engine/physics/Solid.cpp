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
        enter = std::max(enter, (-side - ray.origin[i]) / ray.direction[i]);
        leave = std::min(leave, (side - ray.origin[i]) / ray.direction[i]);
    }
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
    const float steps = toNearest - std::sqrt(room / stepSquared);
    return steps >= 0 ? std::optional(steps) : std::nullopt;
}

std::optional<float> CastCapsule(const Ray& ray, float reach, float radius) {
    const Vec3 onAxis = axis::up * std::clamp(ray.origin.y, -reach, reach);
    if (glm::distance(ray.origin, onAxis) < radius) return std::nullopt;

    constexpr Vec3 flat{1, 0, 1};
    std::optional<float> nearest = StepsToBall(ray.origin * flat, ray.direction * flat, radius);
    if (nearest && std::abs(ray.At(*nearest).y) > reach) nearest.reset();
    for (const float end : {-reach, reach}) {
        const std::optional<float> cap = StepsToBall(ray.origin - axis::up * end, ray.direction, radius);
        if (cap && *cap < nearest.value_or(infinity)) nearest = cap;
    }
    return nearest;
}

}  // namespace

Bounds Solid::WorldBounds() const {
    Vec3 half(radius);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i) half += glm::abs(axes[i]) * reach[i];
    return {center - half, center + half};
}

Vec3 Solid::NearestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 outwards = rotation * (local - glm::clamp(local, -reach, reach));
    return point - Normalized(outwards) * std::max(glm::length(outwards) - radius, 0.f);
}

std::optional<float> Solid::Cast(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    const Quat back = glm::conjugate(rotation);
    const Ray local{back * (ray.origin - center), back * ray.direction};
    return radius > 0 ? CastCapsule(local, reach.y, radius) : CastBox(local, reach);
}

}  // namespace engine
