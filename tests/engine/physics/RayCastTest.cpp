/*
 * Casts one fixed ray into small scenes and compares the distance, order or point of its hits with
 * values worked out by hand. Queries mostly follow directly on a load or a change without a step
 * between, so they also show that colliders answer from their current pose and size. Bounds and
 * nearest points are checked in the same way.
 */
#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RayCast.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;
using support::Near;

using RayCastTest = support::WorldTest;

// Runs along +z from -10, so a surface at z is hit at distance z + 10.
constexpr Ray ahead{{0, 0, -10}, axis::forward};

// Keeps the order in which the hits are returned, which the tests rely on.
std::vector<std::string> NamesHit(const RayFilter& filter) {
    std::vector<std::string> names;
    for (const RayHit& hit : CastRayThrough(ahead, filter)) names.push_back(hit.collider->GetObject().name);
    return names;
}

TEST_F(RayCastTest, HitsEachFormWhereItsSurfaceIs) {
    constexpr float miss = -1;
    // A ray that starts inside a form misses it, as does one that meets a form of scale 0, but a
    // flat box is hit. A sphere of radius 1 set 0.6 aside is met sqrt(1 - 0.36) = 0.8 before its
    // centre, at 9.2. It grows with the largest scale, a capsule's radius only with the scales
    // across its axis: doubled along x it still gives 9. In the last case the parent stretches the
    // turned child to a half depth of 2.
    const std::pair<std::string_view, float> cases[] = {
        {"BoxCollider: {}", 9.5},
        {"BoxCollider: {size: [1, 1, 4], center: [0, 0, 1]}, scale: 2", 8},
        {"BoxCollider: {size: 2}, turn: [0, 45, 0]", 8.586},
        {"BoxCollider: {size: [1, 1, 0]}", 10},
        {"BoxCollider: {}, scale: -2", 9},
        {"BoxCollider: {}, at: [.51, 0, 0]", miss},
        {"BoxCollider: {}, at: [0, 0, -12]", miss},
        {"BoxCollider: {size: 30}", miss},
        {"BoxCollider: {}, scale: 0", miss},
        {"SphereCollider: {radius: 1}, at: [.6, 0, 0]", 9.2},
        {"SphereCollider: {radius: 1}, scale: [1, 3, 1]", 7},
        {"SphereCollider: {radius: 1}, at: [.8, .8, 0]", miss},
        {"SphereCollider: {radius: 11}", miss},
        {"SphereCollider: {}, scale: 0", miss},
        {"CapsuleCollider: {radius: 1, height: 6}, at: [.6, 1.9, 0]", 9.2},
        {"CapsuleCollider: {radius: 1, height: 6}, at: [0, 2.6, 0]", 9.2},
        {"CapsuleCollider: {radius: 1, height: 6}, at: [0, 3.1, 0]", miss},
        {"CapsuleCollider: {radius: 1, height: 6, along: z}", 7},
        {"CapsuleCollider: {radius: 1, height: 6, along: x}, at: [4, 0, 0], scale: [2, 1, 1]", 9},
        {"CapsuleCollider: {radius: 1, height: 30, along: z}", miss},
        {"scale: [1, 1, 4], objects: {Turned: {turn: [0, 90, 0], BoxCollider: {}}}", 8},
    };
    for (const auto& [yaml, distance] : cases) {
        Object& scene = Load(fmt::format("{{{}}}", yaml));
        EXPECT_NEAR(CastRay(ahead).value_or(RayHit{.distance = miss}).distance, distance, 1e-3) << yaml;
        // Switched off so that it cannot stand in the way of the next case's ray.
        scene.SetActive(false);
    }
}

TEST_F(RayCastTest, ListsHitsNearestFirstAndFiltersThem) {
    Load(R"(
objects:
  Far: {at: [0, 0, 4], BoxCollider: {}}
  Zone: {BoxCollider: {isTrigger: true}}
  Panel: {at: [0, 0, 2], layer: UI, BoxCollider: {}}
  Off: {BoxCollider: {enabled: false}}
  Glass: {layer: Ignore Raycast, BoxCollider: {}}
)");
    // Far is loaded first but hit last, at 13.5; Zone lies at 9.5 and Panel at 11.5, so a limit of
    // 12 cuts off Far alone. A disabled collider and the layer Ignore Raycast are left out even by
    // the default filter.
    EXPECT_THAT(NamesHit({}), ElementsAre("Zone", "Panel", "Far"));
    EXPECT_THAT(NamesHit({.triggers = false}), ElementsAre("Panel", "Far"));
    EXPECT_THAT(NamesHit({.maxDistance = 12}), ElementsAre("Zone", "Panel"));
    EXPECT_THAT(NamesHit({.layers = LayerMask::Only(LayerNamed("UI"))}), ElementsAre("Panel"));
}

TEST_F(RayCastTest, WhatIsLeftOutOfAColliderIsFittedToTheShapesThatItStandsFor) {
    Load(R"(
objects:
  Desk:
    at: [10, 0, 0]
    shapes: [{box: [2, 1, 1], at: [0, .5, 0]}]
    BoxCollider: {}
    objects:
      Lamp: {at: [0, 1.5, 0], scale: 2, shapes: [{box: .5}]}
      Secret: {active: false, shapes: [{box: 9}]}
      Knob: {at: [0, 0, -3], shapes: [{box: .2}], SphereCollider: {margin: .1}}
      Rail: {shapes: [{box: [4, .2, .2], at: [0, 5, 0]}], CapsuleCollider: {along: x, radius: .5}}
)");
    const auto boundsOf = [&](std::string_view name) { return Find(name).Get<Collider>()->WorldBounds(); };
    // The desk's own shape reaches from 0 to 1 and the lamp, 0.5 * 2 high, from 1 to 2. The
    // inactive Secret and the children with colliders of their own do not count.
    EXPECT_THAT(boundsOf("Desk").min, Near(9, 0, -0.5));
    EXPECT_THAT(boundsOf("Desk").max, Near(11, 2, 0.5));
    // Half of 0.2 plus the margin of 0.1 gives a radius of 0.2 about (10, 0, -3).
    EXPECT_THAT(boundsOf("Knob").max, Near(10.2, 0.2, -2.8));
    // The radius that was given is kept, and only the length of 4 is taken from the shape.
    EXPECT_THAT(boundsOf("Rail").max, Near(12, 5.5, 0.5));
}

TEST_F(RayCastTest, SeesEveryChangeAtOnce) {
    Object& shelf = Load("objects: {Crate: {BoxCollider: {}}}");
    BoxCollider& box = *Find("Crate").Get<BoxCollider>();
    ASSERT_THAT(CastRay(ahead)->point, Near(0, 0, -0.5));

    shelf.SetPosition({0, 0, 3});
    EXPECT_THAT(CastRay(ahead)->point, Near(0, 0, 2.5));
    box.SetSize({1, 2, 4});
    EXPECT_THAT(CastRay(ahead)->point, Near(0, 0, 1));
    // The quarter turn swaps width and depth: the box now reaches 2 to each side in x and 0.5 in z
    // about z = 3.
    shelf.SetEuler({0, 90, 0});
    EXPECT_THAT(box.WorldBounds().max, Near(2, 1, 3.5));
    EXPECT_THAT(box.NearestPoint({9, 0.5, 0}), Near(2, 0.5, 2.5));

    box.SetEnabled(false);
    EXPECT_FALSE(CastRay(ahead));
    Object& copy = shelf.Clone();
    // The original stays disabled, so this hit belongs to the copy, which has taken over the size
    // and the turn.
    copy.GetInTree<Collider>()->SetEnabled(true);
    EXPECT_THAT(CastRay(ahead)->point, Near(0, 0, 2.5));
    copy.Destroy();
    // A destroyed object is gone for certain only after a frame.
    Step();
    EXPECT_FALSE(CastRay(ahead));
}

}  // namespace
}  // namespace engine
