/*
 * Sweeps a cross-section along a smooth curve through each path and stitches the copies into
 * closed tubes. The constructor works out just the bounds; the mesh is built when a quality is
 * first asked for, and kept until a different one is. Everything is reckoned in world units until
 * the finished vertices go through `toLocal`.
 */
#include "engine/physics/rope/RopeMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int cords = 3;
// Indexed by quality, 0 to 2, like the tables below. Multiples of twice `cords` put crests and
// grooves right on vertices: with 6 sides, a crest at 0 degrees and a groove at 60.
constexpr int twistedSides[] = {6, 12, 12};
constexpr int smoothSides[] = {6, 8, 10};
constexpr int ringsPerLink[] = {2, 3, 4};
/// In radii: how far a cord runs for one turn, and how deep the grooves between cords are.
constexpr float twistLength = 11;
constexpr float grooveDepth = 0.32f;
constexpr float grooveShade = 0.4f;
constexpr float cableGloss = 0.5f;

/// A place along a tube.
struct Ring {
    Vec3 center;
    Vec3 tangent;
    float distance;
};

/// Rings along a smooth curve through the path's points.
std::vector<Ring> RingsAlong(const RopeMesh::Path& path, int perLink) {
    const std::vector<Vec3>& points = path.points;
    // A path needs at least one point, or this wraps round.
    const std::size_t last = points.size() - 1;
    const auto heading = [&](std::size_t i) {
        return Normalized(points[std::min(i + 1, last)] - points[i ? i - 1 : 0]);
    };

    std::vector<Ring> rings;
    float distance = 0;
    for (std::size_t i = 0; i < last; ++i) {
        // Handles a third of the chord long make each link a cubic Bézier curve. Links that meet
        // at a point share its heading, so the tube has no kink there.
        const float handle = glm::distance(points[i], points[i + 1]) / 3;
        const Vec3 leaving = points[i] + heading(i) * handle;
        const Vec3 arriving = points[i + 1] - heading(i + 1) * handle;
        // Stops short of t = 1, which is the next link's first ring. Three links at 4 rings each
        // make 13, with the one added after the loop.
        for (int k = 0; k < perLink; ++k) {
            const float t = static_cast<float>(k) / perLink;
            const Vec3 middle = Lerp(leaving, arriving, t);
            const Vec3 before = Lerp(Lerp(points[i], leaving, t), middle, t);
            const Vec3 after = Lerp(middle, Lerp(arriving, points[i + 1], t), t);
            // The distance counts rope at rest, so stretching draws the twist out instead of
            // adding turns.
            rings.push_back({Lerp(before, after, t), Normalized(after - before), distance + path.links[i] * t});
        }
        distance += path.links[i];
    }
    rings.push_back({points[last], heading(last), distance});
    return rings;
}

/// One ring's vertices, round +z.
std::vector<Vertex> CrossSection(const RopeMesh::Look& look, int sides) {
    std::vector<Vertex> section;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * i / sides;
        const float groove = look.isTwisted ? 1 - std::abs(std::cos(angle * cords / 2)) : 0;
        // Tilts the normal towards the groove, square to the slanting cord: 0 on crests and in
        // grooves, 0.5 halfway at 30 degrees.
        const float lean = look.isTwisted ? std::sin(angle * cords) / 2 : 0;
        const Vec3 outwards{std::cos(angle), std::sin(angle), 0};
        section.push_back({
            .position = outwards * look.radius * (1 - grooveDepth * groove),
            .normal = glm::normalize(outwards + Vec3(-outwards.y, outwards.x, -2 * pi / twistLength) * lean),
            .color = {look.color.Linear() * Lerp(1.f, grooveShade, groove), look.color.a},
            .gloss = look.isTwisted ? 0 : cableGloss,
        });
    }
    return section;
}

void AddTube(Mesh& mesh, const std::vector<Ring>& rings, const std::vector<Vertex>& section, float degreesPerMeter) {
    const std::uint32_t first = mesh.vertices.size();
    // Each ring takes its turn from the last, so that the tube never wrings itself. The first takes it from a slanting
    // direction, since the turn jumps at the opposite one and ropes like to hang along the axes.
    Quat frame = LookRotation({0.37f, -0.41f, 0.83f});
    const auto addRing = [&](const Ring& ring, float cap) {
        if (ring.tangent != Vec3(0)) frame = glm::normalize(Quat(frame * axis::forward, ring.tangent) * frame);
        // The twist is taken afresh from the distance and kept out of `frame`, which would
        // otherwise add it up from ring to ring.
        const glm::mat3 axes = glm::mat3_cast(frame * AngleAxis(ring.distance * degreesPerMeter, axis::forward));
        for (Vertex vertex : section) {
            // A cap gathers its whole ring in one point, half a radius beyond the end. Vertex 0 is
            // a crest on the x axis, so its x is the full radius.
            vertex.position =
                ring.center + (cap ? axes[2] * cap * section[0].position.x / 2.f : axes * vertex.position);
            vertex.normal = cap ? axes[2] * cap : axes * vertex.normal;
            mesh.vertices.push_back(vertex);
        }
    };
    addRing(rings.front(), -1);
    for (const Ring& ring : rings) addRing(ring, 0);
    addRing(rings.back(), 1);

    const std::uint32_t sides = section.size();
    // Joins each ring to the next, caps included. Starting at `first` keeps the tube apart from
    // those already in the mesh.
    for (std::uint32_t ring = first; ring + sides < mesh.vertices.size(); ring += sides) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            const std::uint32_t a = ring + side;
            const std::uint32_t b = ring + (side + 1) % sides;
            mesh.indices.insert(mesh.indices.end(), {a, b, b + sides, a, b + sides, a + sides});
        }
    }
}

}  // namespace

RopeMesh::RopeMesh(std::vector<Path> strands, const Look& look, const Mat4& toLocal)
    : paths(std::move(strands)), look(look), toLocal(toLocal) {
    for (const Path& path : paths) {
        for (const Vec3 point : path.points) bounds.Add(point);
    }
    // The curve bulges a little between its points.
    bounds = bounds.Grown(2 * look.radius).Transformed(toLocal);
}

std::shared_ptr<const Mesh> RopeMesh::MeshAt(int quality) const {
    if (std::exchange(meshQuality, quality) == quality) return mesh;
    const std::vector<Vertex> section = CrossSection(look, (look.isTwisted ? twistedSides : smoothSides)[quality]);
    // At a radius of 0.03 a turn takes 0.33 m, so this is about 1091.
    const float degreesPerMeter = look.isTwisted ? 360 / (twistLength * look.radius) : 0;

    Mesh tubes{.bounds = bounds};
    for (const Path& path : paths) AddTube(tubes, RingsAlong(path, ringsPerLink[quality]), section, degreesPerMeter);
    // The inverse transpose keeps normals square to the surface where `toLocal` scales unevenly.
    const glm::mat3 normalToLocal = glm::transpose(glm::inverse(glm::mat3(toLocal)));
    for (Vertex& vertex : tubes.vertices) {
        vertex.position = TransformPoint(toLocal, vertex.position);
        vertex.normal = glm::normalize(normalToLocal * vertex.normal);
    }
    return mesh = std::make_shared<const Mesh>(std::move(tubes));
}

}  // namespace engine
