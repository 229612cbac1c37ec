/*
 * Tests a ray against each running collider and sorts the hits by distance. The single cast takes
 * the first of that list, so both follow the same filter.
 */
#include "engine/physics/RayCast.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Looked up once, since the pointer casts in every frame.
struct IgnoredLayer {
    int layer = LayerNamed("Ignore Raycast");
};

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, const RayFilter& filter) {
    const std::vector<RayHit> hits = CastRayThrough(ray, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> CastRayThrough(const Ray& ray, const RayFilter& filter) {
    const int ignored = The<IgnoredLayer>().layer;
    std::vector<RayHit> hits;
    for (Collider* collider : Collider::All()) {
        const int layer = collider->GetObject().layer;
        // The ignored layer is left out even when the filter names it.
        if (layer == ignored || !filter.layers.Has(layer) || (collider->isTrigger && !filter.triggers)) continue;
        const std::optional<float> distance = collider->WorldSolid().Cast(ray);
        // A hit at exactly the greatest distance still counts.
        if (distance && *distance <= filter.maxDistance) hits.push_back({collider, ray.At(*distance), *distance});
    }
    // Stable, so hits at equal distances stay in the order in which their colliders were switched
    // on.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace engine
