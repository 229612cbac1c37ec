#pragma once

#include <span>
#include <vector>

#include "engine/shapes/Facet.h"
#include "engine/shapes/RayTree.h"
#include "engine/shapes/Recipe.h"

namespace engine {

/// What the bake finds out about a spot.
struct Illumination {
    float openness = 1;
    Vec3 light{0};
};

/// Works out the light among the closed surfaces of one mesh. Safe on any thread.
class Lighting {
public:
    /// Light bounces off the `seen` triangles only. The tree must outlive this.
    Lighting(const Mesh& mesh, const RayTree& tree, std::span<const std::uint32_t> seen, std::vector<Lamp> lamps,
             const Sun& sun, int skyRays);

    bool IsBuried(const Spot& spot) const;
    Illumination At(const Spot& spot) const;
    /// The light at a spot of something else that is here now, but may not stay. This mesh never shades it so much
    /// that it would look wrong elsewhere.
    Illumination AtVisitor(const Spot& spot, const Lighting& visitor) const;

private:
    /// The open sky and the bounced light.
    Illumination Gather(const Spot& spot) const;
    /// `passes(ray, reach)` says what share of the light gets along a ray.
    template <class Shadowing>
    Vec3 LampLight(const Spot& spot, int mostRays, const Shadowing& passes) const;
    float Passes(const Ray& ray, float reach) const { return tree.BlocksLight(ray, reach) ? 0 : 1; }

    const RayTree& tree;
    std::vector<Lamp> lamps;
    int skyRays;
    /// The light that leaves each triangle.
    std::vector<Vec3> bounces;
};

}  // namespace engine
