#include "engine/shapes/Unseen.h"

#include <algorithm>

#include "engine/base/Hash.h"
#include "engine/shapes/Facet.h"
#include "engine/shapes/Parallel.h"

namespace engine {
namespace {

/// The sine of the lowest angle that scenery is seen from: a level camera still looks up a little at what is high.
constexpr float lowestView = -0.15f;
constexpr int firstTries = 6;
constexpr int secondTries = 24;
constexpr float triesPerSquareMeter = 700;
/// A triangle counts as seen when it has this much open air before it. The larger it is, the worse a hole would be and
/// the less room it needs: a crate's core shows between the slats.
constexpr float mostClearance = 0.6f;
constexpr float clearanceTimesArea = 0.005f;

/// Whether any of a number of rays gets clear of the triangle.
bool Escapes(const Facet& facet, const RayTree& tree, Viewpoints viewpoints, int tries) {
    const int count = tries + RoundToInt(std::min(facet.Area(), 1.f) * triesPerSquareMeter);
    const float clearance = std::min(clearanceTimesArea / facet.Area(), mostClearance);
    const Vec3 normal = facet.Normal();
    for (int i = 0; i < count; ++i) {
        // What shows of a half-buried triangle is mostly a corner, so the tries crowd there.
        Vec3 weights{HashToUnit(Hash(i, 1)), HashToUnit(Hash(i, 2)), HashToUnit(Hash(i, 3))};
        weights = weights * weights * weights + 1e-3f;
        weights /= weights.x + weights.y + weights.z;
        const Spot spot(facet.a * weights.x + facet.b * weights.y + facet.c * weights.z, normal);
        Vec3 direction = spot.SkyDirection(i, count);
        if (viewpoints == Viewpoints::LevelOrAbove && direction.y < lowestView) {
            direction = Normalized(Vec3(direction.x, lowestView, direction.z));
            if (glm::dot(direction, normal) <= 0) continue;
        }
        const Ray ray{spot.position, direction};
        if (!tree.BlocksSight(ray, clearance) && !tree.StartsInside(ray)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::uint32_t> SeenTriangles(const Mesh& mesh, const RayTree& tree, Viewpoints viewpoints) {
    std::vector<char> isSeen(mesh.indices.size() / 3);
    ParallelFor(isSeen.size(), [&](std::size_t i) { isSeen[i] = Escapes({mesh, i}, tree, viewpoints, firstTries); });

    // A wrong verdict leaves a hole, and is likeliest beside what is seen: those triangles get a longer look.
    std::vector<char> touchesSeen(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) touchesSeen[mesh.indices[i]] |= isSeen[i / 3];
    ParallelFor(isSeen.size(), [&](std::size_t i) {
        const auto touches = [&](int corner) { return touchesSeen[mesh.indices[i * 3 + corner]]; };
        if (isSeen[i] || !(touches(0) || touches(1) || touches(2))) return;
        isSeen[i] = Escapes({mesh, i}, tree, viewpoints, secondTries);
    });

    std::vector<std::uint32_t> seen;
    for (std::uint32_t i = 0; i < isSeen.size(); ++i) {
        if (isSeen[i]) seen.push_back(i);
    }
    return seen;
}

}  // namespace engine
