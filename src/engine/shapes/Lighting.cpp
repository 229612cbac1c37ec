#include "engine/shapes/Lighting.h"

#include <algorithm>
#include <functional>

#include "engine/shapes/Parallel.h"

namespace engine {
namespace {

/// What is further away than this neither darkens a spot nor throws light on it.
constexpr float gatherReach = 1.8f;
/// Keeps a lamp's light finite at its centre.
constexpr float lampSoftening = 0.22f;
constexpr float faintestLight = 0.006f;
/// A lamp gets a shadow ray for each step of this much light.
constexpr float lightPerRay = 0.04f;
constexpr int mostLampRays = 6;
/// A few rays that happen on the wall right beside a lamp would make blotches.
constexpr float brightestBounce = 1.2f;
constexpr float sunReach = 100;

/// The most that the scenery takes from a visitor, of the sky and of each lamp.
constexpr float visitorSkyLoss = 0.4f;
constexpr float visitorLampLoss = 0.6f;

}  // namespace

template <class Shadowing>
Vec3 Lighting::LampLight(const Spot& spot, int mostRays, const Shadowing& passes) const {
    Vec3 total{0};
    for (const Lamp& lamp : lamps) {
        const Vec3 offset = lamp.position - spot.position;
        const float distance = glm::length(offset);
        if (distance < 1e-4f) continue;
        const Vec3 light =
            lamp.light * glm::dot(spot.normal, offset / distance) / (distance * distance + lampSoftening);
        const float strength = std::max({light.r, light.g, light.b});
        if (strength < faintestLight) continue;

        const Spot face(lamp.position, -offset / distance);
        const int rays = std::min(1 + static_cast<int>(std::min(strength, 1.f) / lightPerRay), mostRays);
        for (int i = 0; i < rays; ++i) {
            const Vec3 target = lamp.position + (rays == 1 ? face.normal : face.SkyDirection(i, rays)) * lamp.radius;
            const Ray ray{spot.position, Normalized(target - spot.position)};
            total += light * (distance <= lamp.radius ? 1 : passes(ray, glm::distance(target, spot.position))) /
                     static_cast<float>(rays);
        }
    }
    return total;
}

Lighting::Lighting(const Mesh& mesh, const RayTree& tree, std::span<const std::uint32_t> seen, std::vector<Lamp> lamps,
                   const Sun& sun, int skyRays)
    : tree(tree), lamps(std::move(lamps)), skyRays(skyRays), bounces(mesh.indices.size() / 3, Vec3(0)) {
    ParallelFor(seen.size(), [&](std::size_t i) {
        const Facet facet(mesh, seen[i]);
        const Spot spot(facet.Center(), facet.Normal());
        Vec3 light = LampLight(spot, 1, std::bind_front(&Lighting::Passes, this));
        if (const float facing = glm::dot(spot.normal, sun.towards); facing > 0) {
            light += sun.light * facing * Passes({spot.position, sun.towards}, sunReach);
        }
        const Vertex& surface = mesh.vertices[mesh.indices[seen[i] * 3]];
        bounces[seen[i]] = glm::min(light * Vec3(surface.color) + surface.glow, brightestBounce);
    });
}

bool Lighting::IsBuried(const Spot& spot) const {
    // Askew, because a ray along the normal tends to meet other shapes exactly on an edge.
    return tree.StartsInside({spot.position, glm::normalize(spot.normal + Vec3(0.137f, 0.291f, 0.073f))});
}

Illumination Lighting::Gather(const Spot& spot) const {
    Illumination found;
    for (int i = 0; i < skyRays; ++i) {
        const auto hit = tree.Nearest({spot.position, spot.SkyDirection(i, skyRays)}, gatherReach);
        if (!hit) continue;
        const float share = (1 - std::pow(hit->distance / gatherReach, 2.f)) / skyRays;
        found.openness -= share;
        found.light += bounces[hit->triangle] * share;
    }
    found.openness = Clamp01(found.openness);
    return found;
}

Illumination Lighting::At(const Spot& spot) const {
    Illumination found = Gather(spot);
    found.light += LampLight(spot, mostLampRays, std::bind_front(&Lighting::Passes, this));
    return found;
}

Illumination Lighting::AtVisitor(const Spot& spot, const Lighting& visitor) const {
    Illumination found = visitor.At(spot);
    const Illumination around = IsBuried(spot) ? Illumination{.openness = 0} : Gather(spot);
    found.light += around.light * found.openness;
    found.light += LampLight(spot, mostLampRays, [&](const Ray& ray, float reach) {
        return visitor.Passes(ray, reach) * std::max(Passes(ray, reach), 1 - visitorLampLoss);
    });
    found.openness *= std::max(around.openness, 1 - visitorSkyLoss);
    return found;
}

}  // namespace engine
