/*
 * Loads small scenes from text, lets time pass, and compares the places and speeds of bodies with
 * values worked out by hand. Fixture tests begin with a floor whose top is at height 0, and a
 * further Load adds to what is there, so a test that loads scenes in a loop must switch off or
 * destroy the old ones. Wait and Step advance by frames, PhysicsSteps by whole physics steps. The
 * last test builds worlds of its own to compare complete runs.
 */
#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Layers.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;
using support::IsWithin;
using support::Near;

class BodyTest : public support::WorldTest {
protected:
    // The floor is 1 thick and centred at -0.5, so a resting thing's height is just the distance
    // from its origin to its underside.
    BodyTest() { Load("objects: {Floor: {at: [0, -.5, 0], BoxCollider: {size: [20, 1, 20]}}}"); }

    Body& BodyOn(std::string_view name) { return *Find(name).Get<Body>(); }
    float HeightOf(std::string_view name) { return Find(name).Position().y; }
    // Advances by exactly one physics step per call, so that the effect of a force can be counted
    // in steps rather than frames.
    void PhysicsSteps(int count) {
        for (int i = 0; i < count; ++i) world.Step(Clock::physicsStep);
    }
};

TEST_F(BodyTest, LandsOnItsCollidersAndRests) {
    Load(R"(
objects:
  Ball: {at: [-4, 2, 0], scale: .5, Body: {}, SphereCollider: {}}
  Log: {at: [-2, 2, 0], Body: {}, CapsuleCollider: {along: z, radius: .2}}
  Bench:
    at: [0, 2, 0]
    Body: {}
    objects:
      Leg: {row: {count: 2, step: [1, 0, 0], centered: true}, at: [0, -.5, 0], BoxCollider: {size: [.2, 1, 1]}}
  Shelf:
    at: [4, 1, 0]
    turn: [0, 30, 0]
    scale: 2
    objects:
      Crate: {Body: {}, BoxCollider: {size: .5}, objects: {Lid: {at: [0, 1, 0], Body: {}, BoxCollider: {size: .2}}}}
  Held: {at: [7, 2, 0], Body: {isKinematic: true}, BoxCollider: {}}
  Afloat: {at: [9, 2, 0], Body: {useGravity: false}, BoxCollider: {}}
)");
    Wait(4);
    // Each height follows from the scaled collider: the ball has radius 0.5 * 0.5 = 0.25, and the
    // bench's legs reach 1 below its origin. The crate is 0.5 * 2 = 1 high, so the lid, half of
    // 0.4 high, rests at 1 + 0.2.
    const std::pair<std::string_view, float> heights[] = {
        {"Ball", 0.25}, {"Log", 0.2}, {"Bench", 1}, {"Crate", 0.5}, {"Lid", 1.2}, {"Held", 2}, {"Afloat", 2},
    };
    for (const auto& [name, height] : heights) {
        EXPECT_NEAR(HeightOf(name), height, 0.01) << name;
        // The comparison is exact, so a resting body must have no residual jitter at all.
        EXPECT_EQ(BodyOn(name).velocity, Vec3(0)) << name;
    }
}

TEST_F(BodyTest, AForceLastsOneStep) {
    Object& puck = Load("{at: [0, 5, 0], turn: [0, 90, 0], BoxCollider: {}}");
    Body& body = puck.Add<Body>();
    body.useGravity = false;
    body.mass = 2;
    body.angularDrag = 0;
    body.AddForce({0, 100, 0});
    body.AddLocalForce({0, 0, 200});
    // With steps of 0.02 the forces give 200 / 2 * 0.02 = 2 and 100 / 2 * 0.02 = 1. The turn of 90
    // degrees takes local z to world x and local x to world -z. A unit cube of mass 2 has inertia
    // 1/3, so the torque gives 50 * 0.02 * 3 = 3 about -z. Had the forces lasted, ten steps would
    // give ten times as much.
    body.AddLocalTorque({50, 0, 0});
    PhysicsSteps(10);
    EXPECT_THAT(body.velocity, Near(2, 1, 0));
    EXPECT_THAT(body.angularVelocity, Near(0, 0, -3));

    body.AddTorque({0, 0, -1000});
    // Drag takes 10 * 0.02 = 0.2 of the velocity in one step, so 2 becomes 1.6. The torque alone
    // would add 60 to the spin, but the result is held at 7.
    body.drag = 10;
    PhysicsSteps(1);
    EXPECT_THAT(body.velocity, Near(1.6, 0.8, 0));
    EXPECT_THAT(body.angularVelocity, Near(0, 0, -7));

    body.isKinematic = true;
    // A force given to a kinematic body must be dropped, not saved up until the body is dynamic
    // again.
    body.AddForce({500, 0, 0});
    PhysicsSteps(1);
    body.isKinematic = false;
    PhysicsSteps(1);
    EXPECT_THAT(body.velocity, Near(0, 0, 0));
}

TEST_F(BodyTest, AnExplosionFadesWithDistanceAndLifts) {
    Load(R"(
objects:
  Close: {at: [1.5, 5, 0], Body: {useGravity: false}, SphereCollider: {}}
  Far: {at: [-6, 5, 0], Body: {useGravity: false}, SphereCollider: {}}
  Lifted: {at: [0, 5, 3], Body: {useGravity: false}, SphereCollider: {}}
)");
    // The fading goes by the nearest point of the collider: the sphere's surface is 1 away, which
    // leaves 1 - 1/4 of the force, and 100 * 0.75 * 0.02 = 1.5. Far's surface is 5.5 away, beyond
    // the radius of 4.
    BodyOn("Close").AddExplosionForce(100, {0, 5, 0}, 4, 0);
    BodyOn("Far").AddExplosionForce(100, {0, 5, 0}, 4, 0);
    // Radius 0 means no fading. The lift lowers the blast's centre by 4, so the push runs along
    // (0, 4, 3) / 5 with a strength of 250 * 0.02 = 5.
    BodyOn("Lifted").AddExplosionForce(250, {0, 5, 0}, 0, 4);
    PhysicsSteps(1);
    EXPECT_THAT(BodyOn("Close").velocity, Near(1.5, 0, 0));
    EXPECT_THAT(BodyOn("Far").velocity, Near(0, 0, 0));
    EXPECT_THAT(BodyOn("Lifted").velocity, Near(0, 4, 3));
}

TEST_F(BodyTest, ASleeperNoticesEveryChange) {
    const std::pair<std::string_view, void (*)(Object & crate, Object & shelf)> changes[] = {
        {"shelf destroyed", [](Object&, Object& shelf) { shelf.Destroy(); }},
        {"shelf moved",
         [](Object&, Object& shelf) {
             shelf.SetPosition({5, 2, 0});
         }},
        {"shelf shrunk", [](Object&, Object& shelf) { shelf.SetLocalScale(Vec3(0)); }},
        {"shelf a trigger", [](Object&, Object& shelf) { shelf.Get<Collider>()->isTrigger = true; }},
        {"shelf on another layer", [](Object&, Object& shelf) { shelf.layer = LayerNamed("IgnorePhysics"); }},
        {"crate moved",
         [](Object& crate, Object&) {
             crate.SetPosition({3, 3, 0});
         }},
        {"crate pushed",
         [](Object& crate, Object&) {
             crate.Get<Body>()->AddForce({250, 0, 0});
         }},
    };
    for (const auto& [name, change] : changes) {
        Object& scene = Load(R"(
objects:
  Crate: {at: [0, 3, 0], Body: {}, BoxCollider: {}}
  Shelf: {at: [0, 2, 0], BoxCollider: {}}
)");
        // Searched for within this scene, since the scenes of earlier rounds are only switched off
        // and hold the same names.
        Object& crate = *scene.FindChild("Crate");
        Wait(3);
        ASSERT_NEAR(crate.Position().y, 3, 0.01) << name;
        change(crate, *scene.FindChild("Shelf"));
        Wait(3);
        EXPECT_NEAR(crate.Position().y, 0.5, 0.01) << name;
        scene.SetActive(false);
    }
}

TEST_F(BodyTest, StaysWhereItIsWhenItsBodyIsTakenAway) {
    Object& ball = Load("{at: [0, 9, 0], Body: {}, SphereCollider: {}}");
    Wait(0.5);
    ball.Get<Body>()->Destroy();
    // The frame lets the removal take effect before the place is noted.
    Step();
    const Vec3 place = ball.Position();
    Wait(0.5);
    EXPECT_LT(place.y, 8);
    EXPECT_EQ(ball.Position(), place);
}

TEST_F(BodyTest, AKinematicBodyCarriesWhatLiesOnIt) {
    Load(R"(
objects:
  Tray: {at: [0, 1, 0], Body: {isKinematic: true}, BoxCollider: {size: [1, .2, 1]}}
  Cup: {at: [0, 1.2, 0], Body: {}, BoxCollider: {size: .2}}
)");
    Wait(3);
    for (int i = 1; i <= 120; ++i) {
        // The tray is moved only by its pose, 1/120 per frame, and friction has to take the cup
        // along from that.
        Find("Tray").SetPosition({i / 120.f, 1, 0});
        Step();
    }
    Wait(0.5);
    EXPECT_THAT(Find("Cup").Position(), IsWithin(0.1f, Vec3(1, 1.2, 0)));
}

TEST_F(BodyTest, LayersDecideWhatMeets) {
    Load(R"(
objects:
  Ghost: {at: [3, 1, 0], layer: IgnorePhysics, Body: {}, BoxCollider: {}}
  Chip: {row: {count: 2, step: [0, 2, 0]}, at: [0, 1, 0], layer: Debris, Body: {}, BoxCollider: {}}
)");
    Wait(2);
    EXPECT_LT(HeightOf("Ghost"), -10);
    // Chip1 starts 2 above its twin and still ends on the floor: debris meets the floor but not
    // other debris, or it would rest at 1.5.
    EXPECT_NEAR(HeightOf("Chip1"), 0.5, 0.01);
}

TEST_F(BodyTest, MovesTheSameDistanceInEveryFrame) {
    Object& puck = Load("{at: [0, 5, 0], Body: {useGravity: false}, SphereCollider: {}}");
    puck.Get<Body>()->velocity = {6, 0, 0};
    Step(3);
    for (int i = 0; i < 20; ++i) {
        const float before = puck.Position().x;
        Step();
        // Frames of 1/60 do not line up with physics steps of 0.02, so the position shown must be
        // smoothed; raw steps would give jumps of 0.12 and frames without movement.
        EXPECT_NEAR(puck.Position().x - before, 0.1, 1e-3) << i;
    }
}

TEST_F(BodyTest, FastBulletsNeverPassAThinWall) {
    Load(R"(
objects:
  Wall: {at: [0, 5, 0], BoxCollider: {size: [4, 4, .02]}}
  Tower: {row: {count: 4, step: [0, .5, 0]}, at: [6, .25, 0], Body: {}, BoxCollider: {size: .5}}
)");
    for (const std::string_view form : {"SphereCollider: {radius: .03}", "BoxCollider: {size: [.06, .06, .2]}"}) {
        // Even the slowest bullet moves 0.24 per step, far more than the wall's 0.02. At 150 it
        // would go from -0.1 to 2.9 in one step without ever standing in the wall.
        for (const float speed : {12.f, 16.f, 37.f, 150.f}) {
            Object& bullet = Load(fmt::format("{{at: [0, 5, -3.1], Body: {{useGravity: false}}, {}}}", form));
            bullet.Get<Body>()->velocity = {0, 0, speed};
            Wait(0.4);
            EXPECT_LT(bullet.Position().z, 0) << form << " at " << speed;
            bullet.Destroy();
            // The short steps that a bullet needs must not shake the rest of the room.
            EXPECT_THAT(Find("Tower3").Position(), IsWithin(0.02f, Vec3(6, 1.75, 0)));
        }
    }
}

/// Where a heap of things comes to lie after a blast, in a world of its own.
std::vector<Vec3> BlastResult(std::uint64_t seed) {
    World world;
    Random& random = world.Install<Random>(seed);
    Object::Create("Floor").Add<BoxCollider>().SetSize({50, 1, 50});
    std::vector<Object*> things;
    for (int i = 0; i < 40; ++i) {
        Object& thing = *things.emplace_back(&Object::Create("Thing"));
        // The braces fix the order in which the random numbers are drawn, x before z; as plain
        // function arguments that order would be unspecified.
        thing.SetPosition({random.Range(-1.f, 1.f), 1 + i * 0.4f, random.Range(-1.f, 1.f)});
        // The casts to void give both branches one type, as the two Add calls return different
        // ones.
        i % 2 ? void(thing.Add<BoxCollider>()) : void(thing.Add<SphereCollider>());
        thing.Add<Body>();
    }
    for (int frame = 0; frame < 240; ++frame) {
        world.Step(1 / 60.f);
        if (frame != 120) continue;
        for (Object* thing : things) thing->Get<Body>()->AddExplosionForce(400, Vec3(0), 6, 0.5f);
    }
    std::vector<Vec3> places;
    for (const Object* thing : things) places.push_back(thing->Position());
    return places;
}

TEST(BodyRunsTest, TheSameSeedAndInputGiveTheSameResult) {
    const std::vector<Vec3> first = BlastResult(7);
    // Running another seed between the two equal ones also shows that nothing carries over from
    // one world to the next.
    EXPECT_NE(BlastResult(8), first);
    EXPECT_EQ(BlastResult(7), first);
}

}  // namespace
}  // namespace engine
