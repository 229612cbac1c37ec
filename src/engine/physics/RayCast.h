#pragma once

#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

/// Rays against the running colliders, where they are at this very moment. A ray never hits a collider that it starts
/// in, nor one on the layer "Ignore Raycast".
namespace engine {

class Collider;

struct RayFilter {
    float maxDistance = infinity;
    LayerMask layers;
    bool triggers = true;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

/// The nearest hit.
std::optional<RayHit> CastRay(const Ray& ray, const RayFilter& filter = {});
/// Every hit, nearest first.
std::vector<RayHit> CastRayThrough(const Ray& ray, const RayFilter& filter = {});

}  // namespace engine
