/*
 * Loads small scenes written as inline content, drives them with a simulated finger or direct
 * component calls, lets game time pass and checks positions, sounds and raised actions. Reading
 * Actions() also empties the list, so each check sees what happened since the previous one and the
 * order of reads matters. Expected speeds follow from a force acting on one kilogram for 0.02
 * seconds: a force of 100 gives 2 metres a second. A Ref turns false once its target is destroyed,
 * which is how removal is checked.
 */
#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/rope/Rope.h"
#include "levels/drag/DragOnPath.h"
#include "levels/drag/DragOnPlane.h"
#include "levels/drag/Rotator.h"
#include "levels/mechanisms/Gun.h"
#include "levels/mechanisms/PhysicsProps.h"
#include "levels/mechanisms/Reel.h"
#include "levels/targets/PhysicsBehaviour.h"
#include "levels/targets/RopeBehaviour.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PhysicalPieces : public support::PieceTest {
protected:
    // Puts the actual coordinates into the result, so a failed EXPECT_TRUE prints where the piece
    // really was.
    testing::AssertionResult IsAt(std::string_view path, Vec3 place, float within = 0.02f) const {
        const Vec3 at = Find(path).Position();
        return testing::AssertionResult(glm::distance(at, place) <= within) << at.x << ", " << at.y << ", " << at.z;
    }
    // The wait gives a dragged piece time to catch up with the finger before its place is read.
    void Carry(Vec2 to) {
        MoveTo(to);
        Wait(1);
    }
    static bool IsHeard(std::string_view sound) { return Sounds::Instance()->IsPlaying(sound); }
};

// The floor's top lies at -0.7 + 0.5 = -0.2, exactly under plugs of half height 0.2, so they start
// at rest. Turning the plane by -90 degrees stands its 8 by 8 box upright, which lets the finger
// drag in x and y. Spare has no target on purpose.
constexpr const char* cable = R"(Floor: {at: [0, -.7, 0], BoxCollider: {size: [9, 1, 9]}}
  Plane: {turn: [-90, 0, 0], BoxCollider: {size: [8, 0, 8], enabled: false}}
  Socket: {at: [2, 2, 0], turn: [0, 180, 0]}
  Plug:
    BoxCollider: {size: .4}
    CableHandle: {plane: Plane, target: Socket, soundOnDragged: {soundId: slideLoop, loop: true}, soundOnPlugged: plug}
  Spare: {at: [-3, 0, 0], BoxCollider: {size: .4}, CableHandle: {plane: Plane}})";

TEST_F(PhysicalPieces, APieceOnAPlaneKeepsItsGripAndStaysInTheBoxUnderAnyParent) {
    LoadPieces(R"(Plane: {turn: [-90, 0, 0], BoxCollider: {size: [4, 0, 4], enabled: false}}
  Tray: {turn: [0, 0, 90], scale: 2}
  Puck: {under: Tray, BoxCollider: {}, DragOnPlane: {plane: Plane}})");
    // The finger takes the puck 0.5 right of its centre, and that offset has to survive the drag:
    // a finger at 1.5 means a puck at 1.
    Press({0.5f, 0});
    Carry({1.5f, 1});
    EXPECT_TRUE(IsAt("Puck", {1, 1, 0}));
    // Without a limit the puck would reach 4.5 - 0.5 = 4, but the 4 wide box ends at 2. The tray's
    // turn and double scale must not distort either result, as the limits hold in world space.
    Carry({4.5f, -1});
    EXPECT_TRUE(IsAt("Puck", {2, -1, 0}));
}

TEST_F(PhysicalPieces, APlugConnectsOnlyWhenItMayAndThenFallsSilent) {
    LoadPieces(cable);
    CableHandle& plug = Get<CableHandle>("Plug");
    // With plugging barred, even a plug held right at its socket stays a dragged piece, and its
    // loop goes on sounding.
    plug.EnablePlugging(false);
    Press({0, 0});
    Carry({2, 2});
    // Connecting a handle without a target has to do nothing, so the list below holds just the
    // press.
    Get<CableHandle>("Spare").Connect();
    EXPECT_THAT(Actions(), ElementsAre("Plug.PointerDown"));
    EXPECT_FALSE(plug.HintEnabled());
    EXPECT_TRUE(IsHeard("slideLoop"));

    // The finger is still down here: the plug leaves it by itself once allowed. It first lines up
    // 0.3 in front of the socket, which is towards negative z because the socket is turned by 180
    // degrees.
    plug.EnablePlugging(true);
    Wait(0.2f);
    EXPECT_TRUE(IsAt("Plug", {2, 2, -0.3f}));
    EXPECT_FALSE(IsHeard("slideLoop"));
    Release();
    Wait(0.55f);
    EXPECT_TRUE(IsHeard("plug"));
    // A second connect while already plugged must not raise the action again, hence the single
    // entry below.
    plug.Connect();
    Wait(1);
    EXPECT_TRUE(IsAt("Plug", {2, 2, 0}));
    EXPECT_THAT(Actions(), ElementsAre("Plug.CableConnect Plug"));
}

TEST_F(PhysicalPieces, APlugThatIsSwitchedOffUnderTheFingerIsDropped) {
    LoadPieces(cable);
    Press({0, 0});
    Carry({0, 3});
    Get<CableHandle>("Plug").Enable(false);
    Release();
    Wait(0.5f);
    // The bound is loose because the plug just has to have left the height of 3 at which it was
    // held.
    EXPECT_LT(Find("Plug").Position().y, 2.5f);
    EXPECT_FALSE(IsHeard("slideLoop"));
}

TEST_F(PhysicalPieces, APieceOnAPathTurnsOnlyAtJunctionsAndNeverOntoABlockedLine) {
    LoadPieces(R"(Track: {objects: {A: {}, B: {at: [2, 0, 0]}, C: {at: [2, 2, 0]}}}
  D: {at: [0, 2, 0]}
  Knob: {BoxCollider: {}, DragOnPath: {tracks: Track, pathLines: [{p0: A, p1: D, isBlocked: true}]}})");
    Press({0, 0});
    // The straight way up from A to D is blocked, so the knob stays put although the finger is
    // exactly over D.
    Carry({0, 2});
    EXPECT_TRUE(IsAt("Knob", {0, 0, 0}));
    // On the line from A to B the knob takes over just the finger's x. It can't leave the line
    // between junctions, so y stays 0.
    Carry({1.5f, 2});
    EXPECT_TRUE(IsAt("Knob", {1.5f, 0, 0}));
    // Passing B opens the way up to C, where the track ends and holds the knob at (2, 2) short of
    // the finger.
    Carry({2.5f, 3});
    EXPECT_TRUE(IsAt("Knob", {2, 2, 0}));
    Get<DragOnPath>("Knob").Enable(false);
    Carry({2, 0});
    EXPECT_TRUE(IsAt("Knob", {2, 2, 0}));
}

TEST_F(PhysicalPieces, ControllersShowTheProgressUntilThePieceIsFrozen) {
    LoadPieces(R"(Bar: {Slider: {travel: [1, 0, 0]}}
  Wheel: {Rotator: {}}
  Cog: {DragRotationController: {draggable: Wheel, axis: [0, 1, 0]}}
  Cord: {Rope: {length: 2}, DragRopeController: {draggable: Bar, targetLength: 1}}
  Keen: {DragScaleController: {draggable: Bar, targetScale: 2, checkDraggableUpdate: false}}
  It:
    MaterialStyle: {color: [0, 0, 0, 1]}
    WorldParticles: {}
    Animator: {parameters: {Open: 0}, states: {Still: {}}}
    DragAnimationController: {draggable: Bar, animatorFloatId: Open}
    DragColorController: {draggable: Bar, targetColor: [1, 0, 0, 1]}
    DragParticleController: {draggable: Bar, startEmissionRate: 10, endEmissionRate: 20}
    DragPathController: {draggable: Bar, points: [0, [1, 0, 0], [1, 1, 0]]}
    DragRotationController: {draggable: Bar, minAngle: 10, maxAngle: 110, axis: [0, 1, 0]})");
    Draggable& bar = Get<Draggable>("Bar");
    bar.TweenProgressUpdate(0.7f);
    Get<Rotator>("Wheel").SetRotation(400);
    // This step lets the controllers take in 0.7 before updates are switched off. Without it they
    // would have nothing to keep when the progress jumps to 1.
    Step();
    bar.SetDoUpdate(false);
    bar.TweenProgressUpdate(1);
    Step();
    // The path is 2 long, so 0.7 of it is 1.4: the whole first leg and 0.4 of the second. The
    // values below mix their ends the same way, such as 10 + 0.7 * 100 = 80 degrees and 2 - 0.7 *
    // 1 = 1.3 of rope.
    EXPECT_TRUE(IsAt("It", {1, 0.4f, 0}));
    EXPECT_NEAR(Find("It").Euler().y, 80, 0.01f);
    EXPECT_NEAR(Get<Animator>("It").GetFloat("Open"), 0.7f, 1e-4f);
    EXPECT_NEAR(Get<MaterialStyle>("It").color.r, 0.7f, 1e-4f);
    EXPECT_NEAR(Get<ParticleEffect>("It").rate, 17, 1e-3f);
    EXPECT_NEAR(Get<Rope>("Cord").Length(), 1.3f, 1e-3f);
    // The cog copies the wheel's angle, not a progress, and 400 degrees reads back as 40.
    EXPECT_NEAR(Find("Cog").Euler().y, 40, 0.01f);
    // Keen ignores the freeze through checkDraggableUpdate, so it alone shows the later progress
    // of 1.
    EXPECT_NEAR(Find("Keen").LocalScale().x, 2, 1e-4f);
}

TEST_F(PhysicalPieces, APushedPropGetsABodyPassesThroughThingsForAWhileAndGoes) {
    LoadPieces(R"(Crate: {turn: [0, 90, 0], shapes: [{box: [1, 2, 3]}], PhysicsBehaviour: {destroyDelay: 1}})");
    const Ref<BoxCollider> box = &Get<BoxCollider>("Crate");
    // The size is in the crate's own space: the quarter turn doesn't swap x and z.
    EXPECT_NEAR(box->Size().z, 3, 0.01f);
    Wait(0.2f);
    // Until it is pushed the crate hangs still, with nothing below it.
    EXPECT_TRUE(IsAt("Crate", {0, 0, 0}));
    Get<PhysicsBehaviour>("Crate").AddForce(Vec3(0, 0, 100), Vec3(0), 0.3f, true, false);
    EXPECT_THAT(Actions(), ElementsAre("Crate.Physics"));
    EXPECT_TRUE(box->isTrigger);
    Wait(0.5f);
    EXPECT_FALSE(box->isTrigger);
    // The push is given along the crate's own z, which the turn points along world x: 100 * 0.02 =
    // 2.
    EXPECT_NEAR(Get<Body>("Crate").velocity.x, 2, 0.01f);
    // Now 1.1 seconds have passed since the push, just over the destroyDelay of 1.
    Wait(0.6f);
    EXPECT_FALSE(box);
}

TEST_F(PhysicalPieces, AGroupPushesInItsOwnSpaceAndKeepsItsMembersOnlyInAnExplosion) {
    LoadPieces(R"(Wall: {turn: [0, 90, 0], PhysicsBehaviourGroup: {}}
  Brick: {under: Wall, turn: [30, 40, 0], BoxCollider: {}, PhysicsBehaviour: {}}
  Heap: {at: [5, 0, 0], PhysicsBehaviourGroup: {}, objects: {Layer: {}}}
  Stone: {under: Layer, at: [-1, 0, 0], BoxCollider: {}, PhysicsBehaviour: {}})");
    Get<PhysicsBehaviourGroup>("Wall").AddForce(Vec3(0, 0, 50), Vec3(0), 0);
    Get<PhysicsBehaviourGroup>("Heap").AddExplosionForce(100, &Find("Heap"), 0, 0, 0);
    Step(3);
    // Members report before their group does.
    EXPECT_THAT(Actions(), ElementsAre("Brick.Physics", "Wall.Physics", "Stone.Physics", "Heap.Physics"));
    // The push follows the wall's axes, whatever the brick's own turn: 50 * 0.02 = 1 along world
    // x.
    EXPECT_NEAR(Get<Body>("Brick").velocity.x, 1, 0.01f);
    EXPECT_NEAR(Get<Body>("Stone").velocity.x, -2, 0.01f);
    // A plain push moves the brick out to the wall's own parent, while the explosion lifts the
    // stone out of Layer but keeps it under Heap.
    EXPECT_EQ(Find("Brick").Parent(), Find("Wall").Parent());
    EXPECT_EQ(Find("Stone").Parent(), &Find("Heap"));
}

TEST_F(PhysicalPieces, ChangesOfARopesLengthAddUpAndOutliveTheRope) {
    LoadPieces("Cord: {Rope: {length: 2}, RopeBehaviour: {}}");
    RopeBehaviour& cord = Get<RopeBehaviour>("Cord");
    cord.ChangeLength(0.5f, 1, TweenEase::linear);
    cord.ChangeLength(-1, 0, TweenEase::linear);
    Wait(0.5f);
    // Both changes run at once: 2 - 1 at once, plus half of the 0.5 that takes a second, gives
    // 1.25.
    EXPECT_NEAR(Get<Rope>("Cord").Length(), 1.25f, 0.02f);
    Wait(1);
    EXPECT_NEAR(Get<Rope>("Cord").Length(), 1.5f, 1e-3f);
    cord.ChangeLength(1, 1, TweenEase::linear);
    // The change is still running when its rope goes. Getting through the wait without a crash is
    // the check.
    Get<Rope>("Cord").Destroy();
    Wait(1);
}

TEST_F(PhysicalPieces, AReelFollowsItsLeverBothWaysWhileThatIsShown) {
    LoadPieces(R"(Lever: {Rotator: {maxAngle: 720}}
  Cord: {Rope: {length: 2.1}, Reel: {lever: Lever, chain: Cord}})");
    Get<Reel>("Cord").Init();
    // The step lets the reel react to the lever before the length is read.
    const auto lengthAt = [&](float progress) {
        Get<Rotator>("Lever").TweenProgressUpdate(progress);
        Step();
        return Get<Rope>("Cord").Length();
    };
    EXPECT_NEAR(lengthAt(1), 0.7f, 1e-3f);
    EXPECT_NEAR(lengthAt(0), 2.1f, 1e-3f);
    Find("Lever").SetActive(false);
    // With the lever hidden its progress no longer reaches the reel, so the length keeps its last
    // value.
    EXPECT_NEAR(lengthAt(1), 2.1f, 1e-3f);
}

TEST_F(PhysicalPieces, AWallCountsBulletsUntilItsLastAndIgnoresOtherThings) {
    // At 16 metres a second a bullet covers 0.32 in one 0.02 second step, far more than the wall's
    // thickness of 0.05, so hits must not depend on overlap at the end of a step.
    LoadPieces(R"(Shot: {active: false, SphereCollider: {radius: .05}, Bullet: {}}
  Gun: {Gun: {bulletPrefab: Shot}}
  Unloaded: {Gun: {}}
  Stone: {at: [3, 1.2, 0], SphereCollider: {}, Body: {}}
  Wall: {at: [3, 0, 0], BoxCollider: {size: [.05, 1, 1]}, BulletWall: {maxHits: 2}}
  Net: {at: [0, 0, 3], BoxCollider: {isTrigger: true}, BulletWall: {maxHits: 0, destroyBulletOnEnter: false}})");
    const Ref<Object> wall = &Find("Wall");
    const auto shoot = [&](std::string_view gun, Ref<Object> target) {
        Get<Gun>(gun).Shoot(target, 800, Vec3(0), false);
        Wait(1);
        return Actions();
    };
    // During this second the stone drops onto the wall, so the empty list also shows that it isn't
    // counted as a hit.
    EXPECT_THAT(shoot("Unloaded", wall), IsEmpty());
    EXPECT_THAT(shoot("Gun", wall), ElementsAre("Gun.Action", "Wall.Action 0"));
    EXPECT_THAT(shoot("Gun", wall), ElementsAre("Gun.Action", "Wall.Action 1"));
    EXPECT_FALSE(wall);
    EXPECT_THAT(FindAll<Bullet>(), IsEmpty());

    EXPECT_THAT(shoot("Gun", nullptr), Contains("Net.Action 0"));
    ASSERT_EQ(FindAll<Bullet>().size(), 1u);
    EXPECT_EQ(FindFirst<Bullet>()->GetObject().GetScene(), Find("Gun").GetScene());
    // Together with the second spent in shoot this makes 15.1 seconds, by which time a bullet that
    // nothing destroyed has to be gone.
    Wait(14.1f);
    EXPECT_THAT(FindAll<Bullet>(), IsEmpty());
}

TEST_F(PhysicalPieces, ALaserHitsTheFirstThingOnItsLayers) {
    LoadPieces(R"(Laser: {LaserGun: {wallLayers: [Default]}}
  Glass: {at: [0, 0, 2], layer: Debris, BoxCollider: {}}
  Shutter: {at: [0, 0, 4], BoxCollider: {}}
  Eye: {at: [0, 0, 6], BoxCollider: {}, LaserWall: {}})");
    Get<LaserGun>("Laser").Shoot();
    Find("Shutter").SetActive(false);
    Get<LaserGun>("Laser").Shoot();
    // Glass is on an unlisted layer and lets both shots through. The shutter stops the first; the
    // second reaches the eye, which reports before the laser does.
    EXPECT_THAT(Actions(), ElementsAre("Laser.Action", "Eye.Action", "Laser.Action"));
}

TEST_F(PhysicalPieces, ZonesReportListedThingsAndSnowSwallowsThemSlowly) {
    LoadPieces(R"(Ball: {at: [0, 3, 0], SphereCollider: {radius: .1}, Body: {}}
  Other: {at: [1, 3, 0], SphereCollider: {radius: .1}, Body: {}}
  Hoop: {at: [0, 2, 0], BoxCollider: {size: [4, .1, 4], isTrigger: true}, CollisionDetector: {colliders: Ball}}
  Snow: {BoxCollider: {size: [4, .1, 4]}, SnowCollider: {}}
  Pit: {at: [0, -2, 0], BoxCollider: {size: [4, .1, 4], isTrigger: true}, PhysicsGarbageCollector: {}})");
    const Ref<Object> ball = &Find("Ball");
    Wait(1.8f);
    EXPECT_THAT(Actions(), ElementsAre("Hoop.Action Ball", "Hoop.Finish Ball"));
    // The ball is already below the snow yet still exists. In free fall it would have met the pit
    // after about a second, so the snow must have slowed it.
    EXPECT_LT(ball->Position().y, -0.2f);
    Wait(3);
    EXPECT_FALSE(ball);
}

TEST_F(PhysicalPieces, ADispenserThrowsItsNumberOrGoesOnForEver) {
    LoadPieces(R"(Nut: {active: false, Body: {useGravity: false}}
  Chute: {ObjectDispenser: {prefabs: Nut, force: 50, sound: {soundId: click, delay: .1}}})");
    const auto thrownAfter = [&](float seconds) {
        Wait(seconds);
        return FindAll<Body>().size();
    };
    Get<ObjectDispenser>("Chute").Activate(3, 0.5f);
    // The first throw comes at once and the next at 0.5. The inactive prefab isn't counted.
    EXPECT_EQ(thrownAfter(0.75f), 2u);
    EXPECT_TRUE(IsHeard("click"));
    EXPECT_NEAR(FindFirst<Body>()->velocity.z, 1, 0.01f);
    EXPECT_EQ(thrownAfter(2), 3u);
    EXPECT_FALSE(IsHeard("click"));
    Get<ObjectDispenser>("Chute").Activate(0, 0.5f);
    // A count of 0 means no end: throws at 0, 0.5, 1, 1.5 and 2 add five to the earlier three.
    EXPECT_EQ(thrownAfter(2.25f), 8u);
}

TEST_F(PhysicalPieces, ValuesThatCannotWorkAreContentErrors) {
    // Each entry pairs content that can't work with a part of the message it must cause; self
    // names the piece being loaded.
    const std::pair<const char*, const char*> cases[] = {
        {"DragPathController: {points: [0]}", "two points"},
        {"DragRotationController: {axis: 0}", "needs an axis"},
        {"DragOnPlane: {plane: self}", "BoxCollider"},
        {"DragOnPath: {tracks: self}", "two objects"},
        {"ObjectDispenser: {}", "needs prefabs"},
        {"{Rotator: {}, Rope: {length: 1}, Reel: {lever: self, chain: self}}", "two limits"},
    };
    for (const auto& [content, complaint] : cases) EXPECT_THAT(MistakeIn(content), HasSubstr(complaint));
}

}  // namespace
}  // namespace orvex
