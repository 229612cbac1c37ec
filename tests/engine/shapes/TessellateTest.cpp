/*
 * Turns each kind of shape into triangles and checks that the result is closed, faces outwards and
 * has the right size and volume. A table of solids with known measures feeds the two parameterised
 * tests, which mesh every entry at several tolerances. The remaining tests look at how the
 * triangle count follows size and detail, and at how meshes are placed when joined.
 */
#include <map>
#include <string>

#include "engine/shapes/Combine.h"
#include "engine/shapes/Tessellate.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::IsWithin;

// A shape with the bounding size and volume its mesh must have. The name becomes part of the
// test's name, so it must be unique and hold no spaces.
struct Solid {
    std::string name;
    Shape shape;
    Vec3 size;
    float volume;
};

// Ends away from the axis at both heights, so the lathe has to add the lids itself to reach the
// cylinder's volume of 2 * pi.
const std::vector<Vec3> drum{{1, 0, 0}, {1, 2, 0}};
// Runs clockwise, against the usual order, and must still give faces that look outwards. Its area
// is 2 + 1 = 3.
const std::vector<Vec3> clockwiseL{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}};

// Some entries test limits. A bevel of 9 is far more than a box of size 2 can take, and leaves a
// sphere of radius 1. A negative scale mirrors the box, whose volume must stay positive at 12. The
// capsule is a cylinder of length 3 with half a sphere at each end.
const Solid solids[] = {
    {"SharpBox", {.size = {1, 2, 3}}, {1, 2, 3}, 6},
    {"BevelledBox", {.size = {1, 2, 3}, .bevel = 0.1f}, {1, 2, 3}, 5.95f},
    {"BoxThatIsAllBevel", {.size = {2, 2, 2}, .bevel = 9}, {2, 2, 2}, 4 * pi / 3},
    {"MirroredBox", {.size = {1, 2, 3}, .placement = Pose{.scale = {-2, 1, 1}}.Matrix()}, {2, 2, 3}, 12},
    {"Ellipsoid", {ShapeKind::Sphere, {1, 2, 0.5f}}, {2, 4, 1}, 4 * pi / 3},
    {"Torus", {ShapeKind::Torus, {1, 0.25f, 0}}, {2.5f, 0.5f, 2.5f}, pi* pi / 8},
    {"Cylinder", {ShapeKind::Lathe, {}, drum, 0.05f}, {2, 2, 2}, 2 * pi},
    {"ConeFromTheTop", {ShapeKind::Lathe, {}, {{0, 3, 0}, {1, 0, 0}}}, {2, 3, 2}, pi},
    {"Hoop", {ShapeKind::Lathe, {}, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 0.05f}, {4, 1, 4}, 3 * pi},
    {"ConcaveExtrusion", {ShapeKind::Extrusion, {0, 0, 1}, clockwiseL, 0.05f}, {2, 2, 1}, 3},
    {"Capsule", {ShapeKind::Tube, {1, 1, 0}, {{0, 0, 0}, {3, 0, 0}}}, {5, 2, 2}, 3 * pi + 4 * pi / 3},
    {"BentTube",
     {ShapeKind::Tube, {0.2f, 0.2f, 0}, {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}}, 0.4f},
     {2.4f, 2.4f, 0.4f},
     0.517f},
};

Mesh MeshOf(const Shape& shape, float tolerance) {
    Mesh mesh;
    Tessellate(mesh, shape, tolerance);
    return mesh;
}

/// Whether every edge is walked once in each direction.
bool IsClosed(const Mesh& mesh) {
    std::vector<std::size_t> first;
    for (const Vertex& vertex : mesh.vertices) {
        // Corners that share a position but not a normal are separate vertices, so each is
        // replaced by the first vertex at its place. The search ends at the vertex itself at the
        // latest.
        std::size_t twin = 0;
        while (glm::distance(mesh.vertices[twin].position, vertex.position) > 1e-5f) ++twin;
        first.push_back(twin);
    }
    std::map<std::pair<std::size_t, std::size_t>, int> balance;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const std::size_t from = first[mesh.indices[i]], to = first[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]];
        // Both directions share one key: walking from 3 to 7 adds 1, and from 7 to 3 takes 1 away.
        // An edge with a triangle on one side only is left at 1 or -1. An edge between two corners
        // at the same place counts for nothing.
        balance[std::minmax(from, to)] += (from < to) - (to < from);
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

class EverySolid : public testing::TestWithParam<Solid> {};

TEST_P(EverySolid, IsClosedAndFacesOutwardsAtAnyTolerance) {
    for (const float tolerance : {0.2f, 0.02f, 0.004f}) {
        const Mesh mesh = MeshOf(GetParam().shape, tolerance);
        EXPECT_TRUE(IsClosed(mesh)) << tolerance;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]]; };
            const Vec3 facing = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
            // Above zero means that the winding agrees with the normals. A triangle without area
            // gives 0 and fails too.
            ASSERT_GT(glm::dot(facing, at(0).normal + at(1).normal + at(2).normal), 0) << tolerance;
            ASSERT_NEAR(glm::length(at(0).normal), 1, 1e-4f);
        }
    }
}

TEST_P(EverySolid, HasItsSizeAndVolume) {
    const Mesh mesh = MeshOf(GetParam().shape, 0.001f);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
        // Adds the signed volume of the tetrahedron between the triangle and the origin. Parts
        // outside the solid cancel out, and a mesh wound inside out would give a negative sum.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * 0.02f);
    EXPECT_THAT(mesh.bounds.Size(), IsWithin(0.02f, GetParam().size));
    EXPECT_THAT(GetParam().shape.BoundsIn().min, IsWithin(0.02f, mesh.bounds.min));
    EXPECT_THAT(GetParam().shape.BoundsIn().max, IsWithin(0.02f, mesh.bounds.max));
}

INSTANTIATE_TEST_SUITE_P(Tessellate, EverySolid, testing::ValuesIn(solids),
                         [](const auto& info) { return info.param.name; });

TEST(Tessellate, SpendsTrianglesByPlacedSizeAndDetail) {
    const auto count = [](float radius, float scale, float detail) {
        const Mat4 placement = Pose{.scale = Vec3(scale)}.Matrix();
        return MeshOf({ShapeKind::Sphere, Vec3(radius), {}, 0, placement, {}, detail}, 0.01f).indices.size();
    };
    EXPECT_GT(count(1, 1, 1), 4 * count(0.1f, 1, 1));
    // Only the size after placement counts: 0.25 scaled by 4 is as large as 1.
    EXPECT_EQ(count(1, 1, 1), count(0.25f, 4, 1));
    EXPECT_EQ(count(1, 1, 0.25f), count(0.25f, 1, 1));
}

TEST(AppendMesh, PlacesEachPartAndKeepsNormalsSquareToAStretchedSurface) {
    const Vec3 slope = glm::normalize(Vec3(1, 1, 0));
    const Mesh part{{{{1, 0, 0}, slope}, {{0, 1, 0}, slope}, {{0, 1, 1}, slope}}, {0, 1, 2}};
    Mesh whole;
    AppendMesh(whole, part);
    AppendMesh(whole, part, Pose{.position = {0, 5, 0}, .scale = {2, 1, 1}}.Matrix());

    EXPECT_THAT(whole.indices, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(whole.vertices[3].position, support::Near(2, 5, 0));
    // Stretching x by 2 halves the normal's x, so (1, 1, 0) turns into (0.5, 1, 0), which points
    // along (1, 2, 0). Scaling the normal like a position would give (2, 1, 0).
    EXPECT_THAT(whole.vertices[3].normal, IsWithin(1e-4f, glm::normalize(Vec3(1, 2, 0))));
    EXPECT_THAT(whole.bounds.max, support::Near(2, 6, 1));
}

}  // namespace
}  // namespace engine
