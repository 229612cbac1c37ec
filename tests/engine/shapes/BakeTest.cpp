/*
 * Bakes small scenes of boxes, spheres and lamps, then checks the light and openness stored in the
 * vertices, which surfaces survive, and how meshes come through packing. Mesh 0 that Bake returns
 * is the scenery, and the parts follow in order. Most tests shoot a ray at a chosen spot and
 * compare the vertex blended there with a value that follows from the geometry. The ground and the
 * block are shared, so moving either shifts the expected numbers of several tests.
 */
#include "engine/shapes/Bake.h"
#include "engine/shapes/Facet.h"
#include "engine/shapes/MeshFile.h"
#include "engine/shapes/RayTree.h"
#include "support/Near.h"

namespace engine {
namespace {

constexpr Vec3 down = -axis::up;

Shape Box(Vec3 center, Vec3 size, Paint paint = {}) {
    return {.size = size, .bevel = 0.04f, .placement = Pose{center}.Matrix(), .paint = paint};
}

// The ground's top lies at height 0. The block reaches from -0.1 to 0.9, so its lowest tenth is
// sunk into the ground.
const Shape ground = Box({0, -0.5f, 0}, {6, 1, 6});
const Shape block = Box({0, 0.4f, 0}, {1, 1, 1});

/// What a picture would blend from the vertices where the ray meets the mesh.
Vertex Sample(const Mesh& mesh, const Ray& ray) {
    // A ray that meets nothing within 100 makes value() throw, which fails the test.
    const RayTree::Hit hit = RayTree(mesh).Nearest(ray, 100).value();
    Vertex blend{.position = ray.At(hit.distance), .openness = 0};
    for (int corner = 0; corner < 3; ++corner) {
        const auto at = [&](int step) { return mesh.vertices[mesh.indices[hit.triangle * 3 + (corner + step) % 3]]; };
        const Vec3 opposite = glm::cross(at(1).position - blend.position, at(2).position - blend.position);
        // A corner weighs as much as the share of the triangle that lies opposite it, so the three
        // weights add up to 1. A hit right on a corner gives that one 1 and the others 0.
        const float weight = glm::length(opposite) / 2 / Facet(mesh, hit.triangle).Area();
        blend.openness += at(0).openness * weight;
        blend.bakedLight += at(0).bakedLight * weight;
    }
    return blend;
}

Vertex OnGround(const Mesh& mesh, float x, float z) {
    return Sample(mesh, {{x, 0.1f, z}, down});
}

TEST(Bake, DarkensWhereThingsMeetAndNowhereElse) {
    for (int quality = 0; quality < bakeQualityCount; ++quality) {
        const Mesh mesh = Bake({.scenery = {{ground, block}}}, quality)[0];
        EXPECT_GT(OnGround(mesh, 2.5f, 2.4f).openness, 0.97f);
        EXPECT_GT(Sample(mesh, {{0.1f, 5, 0}, down}).openness, 0.97f);
        // The block's wall stands at x 0.5, so this close to it about half the sky is hidden.
        EXPECT_NEAR(OnGround(mesh, 0.55f, 0.1f).openness, 0.55f, quality == 0 ? 0.2f : 0.17f) << quality;
        // The foot of the block is buried, and must not blacken its side.
        EXPECT_NEAR(Sample(mesh, {{2, 0.05f, 0.1f}, -axis::right}).openness, 0.5f, 0.12f) << quality;
    }
}

TEST(Bake, LampsFallOffCastShadowsAndShineThroughWhatGlows) {
    const Shape glass = Box({2, 0.6f, 0}, Vec3(0.4f), {.color = {0, 0, 0, 1}, .glow = Vec3(0.001f)});
    const Mesh mesh = Bake({.scenery = {{ground, block, glass}, {{{2, 0.6f, 0}, {2, 1, 0}, 0.05f}}}}, 1)[0];

    const Vec3 below = OnGround(mesh, 2.01f, 0.02f).bakedLight;
    // The lamp hangs 0.6 above this spot, and 0.36 is that distance squared; the quotient is about
    // 3.4. The lamp has half as much green as red and no blue.
    EXPECT_NEAR(below.r, 2 / (0.36f + 0.22f), 0.5f);
    EXPECT_NEAR(below.g, below.r / 2, 0.02f);
    EXPECT_LT(below.b, 0.001f);
    EXPECT_NEAR(OnGround(mesh, 2.01f, 2).bakedLight.r, 0.125f, 0.04f);
    EXPECT_LT(OnGround(mesh, -0.7f, 0.02f).bakedLight.r, 0.01f);
}

TEST(Bake, SunlightBouncesInTheColourOfWhatItFallsOn) {
    const Shape redGround = Box({0, -0.5f, 0}, {6, 1, 6}, {.color = {1, 0, 0, 1}});
    const Mesh mesh = Bake({.scenery = {{redGround, block}}, .sun = {axis::up, Vec3(1)}}, 0)[0];
    // The sun stands straight overhead and misses the upright side, so the red there has bounced
    // off the ground. The top is in full sun and still reads 0: direct sunlight is not baked.
    EXPECT_THAT(Sample(mesh, {{2, 0.3f, 0.1f}, -axis::right}).bakedLight, support::IsWithin(0.15f, Vec3(0.3f, 0, 0)));
    EXPECT_THAT(Sample(mesh, {{0.1f, 5, 0}, down}).bakedLight, support::Near(0, 0, 0));
}

TEST(Bake, DropsWhatIsBuriedButLeavesNoHoles) {
    ShapeList list{{ground, block}};
    for (int i = 0; i < 12; ++i) {
        const Vec3 center{std::sin(i * 2.4f), 0.1f * i, std::cos(i * 2.4f)};
        list.shapes.push_back({ShapeKind::Sphere, Vec3(0.4f), {}, 0, Pose{center * 0.7f}.Matrix()});
    }
    // Lies wholly inside the ground. Its gloss marks it, so any vertex with gloss in the mesh
    // would be one of its own.
    list.shapes.push_back(Box({2, -0.5f, 2}, Vec3(0.5f), {.gloss = 1}));
    const Mesh baked = Bake({.scenery = list}, 0)[0];

    EXPECT_THAT(baked.vertices, testing::Each(testing::Field(&Vertex::gloss, 0)));
    const RayTree tree(baked);
    int holes = 0;
    for (int i = 0; i < 5000; ++i) {
        // Aimed at the ground under the heap, so each must meet the outside of something.
        const Vec3 direction = -Spot(Vec3(0), axis::up).SkyDirection(i, 5000);
        const auto hit = tree.Nearest({Vec3(std::sin(i), 0, std::cos(i * 1.3f)) - direction * 10.f, direction}, 11);
        // Through a gap, a ray meets nothing or the back of a surface, whose normal points along
        // the ray.
        holes += !hit || glm::dot(Facet(baked, hit->triangle).Normal(), direction) > 0;
    }
    EXPECT_LE(holes, 2);
}

TEST(Bake, KeepsWhatShowsOnlyThroughASlit) {
    const auto slat = [](float x) {
        return Shape{.size = {0.6f, 0.1f, 1.2f}, .placement = Pose{{x, 0.52f, 0}}.Matrix()};
    };
    // The slats end at x -0.01 and 0.01, and the core's top at 0.45 shows only between them.
    const Shape core{.size = Vec3(0.9f)};
    const Mesh mesh = Bake({.scenery = {{core, slat(-0.31f), slat(0.31f)}}}, 0)[0];
    for (const float z : {-0.3f, 0.3f}) EXPECT_NEAR(Sample(mesh, {{0, 5, z}, down}).position.y, 0.45f, 1e-3f);
}

TEST(Bake, KeepsWhatIsBehindGlass) {
    const Shape glass = Box(Vec3(0), Vec3(2), {.color = {1, 1, 1, 0.3f}});
    const Mesh mesh = Bake({.scenery = {{glass, Box(Vec3(0), Vec3(1))}}}, 0)[0];
    EXPECT_GT(Sample(mesh, {{0.1f, 5, 0}, down}).openness, 0.99f);
}

TEST(Bake, APartLeavesNoMarkAndLooksRightWhenItComesOut) {
    const Lamp lamp{{2, 1, 0}, Vec3(1)};
    const Recipe::Part lid{{{Box({-2, 0.1f, 0}, {1, 0.2f, 1})}, {{{-2, 1, 0}, {0, 0, 9}}}}};
    // Placed in the scene, the drawer is buried in the block. The matrix lowers its mesh by 0.4,
    // from 0.15..0.65 to -0.25..0.25, around the part's own origin.
    const Recipe::Part drawer{{{Box({0, 0.4f, 0}, Vec3(0.5f))}}, Pose{{0, -0.4f, 0}}.Matrix()};
    const Recipe alone{.scenery = {{ground, block}, {lamp}}};
    const auto meshes = Bake({.scenery = alone.scenery, .parts = {lid, drawer}}, 0);

    EXPECT_EQ(PackMeshes({&meshes[0], 1}), PackMeshes(Bake(alone, 0)));
    EXPECT_GT(Sample(meshes[1], {{-2, 5, 0.1f}, down}).bakedLight.b, 2);
    EXPECT_THAT(meshes[2].bounds.min, support::Near(-0.25f, -0.25f, -0.25f));
    for (const Vec3 side : {axis::right, -axis::right, axis::up, down}) {
        const Vertex outside = Sample(meshes[2], {side + Vec3(0, 0, 0.05f), -side});
        EXPECT_NEAR(outside.openness, 0.6f, 0.1f);
        // The lamp at x 2 faces the right side. It also grazes the top, but at so flat an angle
        // that this stays below 0.05.
        EXPECT_EQ(outside.bakedLight.r > 0.05f, side == axis::right);
    }
}

TEST(MeshFile, GivesBackWhatWasPackedAndRefusesDamage) {
    const Shape lit = Box({0, 0.5f, 0}, Vec3(1), {{0.1f, 0.2f, 0.3f, 1}, {4, 2, 0}, 0.5f, 0.7f});
    const auto meshes = Bake({.scenery = {{ground, lit}, {{{2, 1, 0}}}}, .parts = {{}}}, 0);
    const std::string bytes = PackMeshes(meshes);

    const auto read = UnpackMeshes(bytes).value();
    ASSERT_EQ(read.size(), 2u);
    ASSERT_EQ(read[0].indices, meshes[0].indices);
    EXPECT_EQ(read[0].bounds.max, meshes[0].bounds.max);
    for (std::size_t i = 0; i < read[0].vertices.size(); ++i) {
        const Vertex &a = read[0].vertices[i], &b = meshes[0].vertices[i];
        // These must come back exactly, while normals, uvs and baked light may differ by a little
        // under 0.01.
        ASSERT_EQ(std::tie(a.position, a.color, a.glow, a.gloss, a.metal),
                  std::tie(b.position, b.color, b.glow, b.gloss, b.metal));
        ASSERT_LT(glm::distance(a.normal, b.normal) + glm::distance(a.uv, b.uv), 0.01f);
        ASSERT_LT(glm::distance(Vec4(a.bakedLight, a.openness), Vec4(b.bakedLight, b.openness)), 0.01f);
    }
    EXPECT_FALSE(UnpackMeshes(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(UnpackMeshes("x" + bytes));
}

}  // namespace
}  // namespace engine
