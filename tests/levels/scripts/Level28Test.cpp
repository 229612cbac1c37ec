/*
 * Drives the level script in a room holding just the pieces its settings name, plus a few for
 * contrast. Crank steps go in through OnGunDrag, story events through RobotReleased and
 * TruckStopped, and items through the inventory's pickup event. The script answers through
 * bullets, sound, the robot's Cover parameter, the truck's hover and the card's touchability.
 * Several rules change with a story event, so tests try the same input before and after it.
 */
#include "ScriptTest.h"
#include "core/inventory/Inventory.h"
#include "core/level/View.h"
#include "core/pieces/Item.h"
#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "levels/drag/Rotator.h"
#include "levels/mechanisms/Gun.h"
#include "levels/props/Hover.h"
#include "levels/scripts/Level28.h"

namespace orvex {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Ge;
using testing::Lt;

constexpr const char* script = R"({gatlingGun: Gatling, gunController: Crank, bulletTargets: [Near, Far],
  truckHover: Truck, bigRobotAnimator: BigRobot, cardTouch: Keycard, pistolItem: Pistol})";

// Bullet is inactive and serves as the gun's prefab. Wrench is missing from the script's settings,
// so it stands for an item the script must ignore.
constexpr const char* room = R"(
  Bullet: {active: false, SphereCollider: {radius: .05}, Bullet: {}}
  Gatling: {at: [0, 1, 0], Gun: {bulletPrefab: Bullet}}
  Near: {at: [3, 1, 0]}
  Far: {at: [0, 1, 6]}
  Crank: {at: [-2, 0, 0], shapes: [{box: .5}], Rotator: {}}
  Truck: {at: [0, 0, -3], shapes: [{box: [3, 1, 1.5]}], Hover: {hoverAmount: [0, .3, 0]}}
  BigRobot: {Animator: {parameters: {Cover: 0}, states: {Idle: {}}}}
  Keycard: {at: [2, 0, -3], shapes: [{box: .3}], Touchable: {}}
  Pistol: {at: [-2, 0, -3], shapes: [{box: .3}], Item: {}}
  Wrench: {at: [-3, 0, -3], shapes: [{box: .3}], Item: {}}
  TruckView: {use: Rooms/View, with: {of: Truck}}
)";

class Level28Test : public support::ScriptTest {
protected:
    // The level has to be entered first, since the script is looked up in it and the fixture just
    // keeps a pointer.
    Level28Test() {
        Enter(28, script, room);
        gatling = &Script<Level28>();
    }

    /// The crank's step, as the rule that follows the crank's moves hands it on.
    void Crank(float degrees) {
        Get<Rotator>("Crank").angleDelta = degrees;
        gatling->OnGunDrag();
    }
    std::vector<Bullet*> Bullets() const { return FindAll<Bullet>(); }
    bool Covered() const { return Get<Animator>("BigRobot").GetBool("Cover"); }
    bool Firing() const { return Sounds::Instance()->IsPlaying("shoot1"); }

    Level28* gatling = nullptr;
};

TEST_F(Level28Test, TheGunFiresABulletACycleAtTheNextTargetWhileTheCrankTurnsFasterThanItsThreshold) {
    // The threshold is a size, not a direction, and 1.5 itself is still too slow: -1.5 fires
    // nothing, -1.6 does.
    for (const float slow : {1.5f, -1.5f, 0.f}) {
        Crank(slow);
        EXPECT_FALSE(gatling->isShooting);
    }
    EXPECT_TRUE(Bullets().empty());
    EXPECT_FALSE(Firing());

    Crank(-1.6f);
    ASSERT_EQ(Bullets().size(), 1u);
    const Object& first = Bullets().front()->GetObject();
    // A dot product above .999 keeps the bullet within about 2.6 degrees of the line to the
    // target.
    EXPECT_GT(glm::dot(first.Forward(), Normalized(Find("Near").Position() - Find("Gatling").Position())), .999f);
    EXPECT_TRUE(gatling->isShooting && gatling->inCooldown);
    EXPECT_TRUE(Firing());
    // A fast step during the cooldown adds no bullet, so the rate of fire doesn't depend on how
    // often the crank reports.
    Crank(5);
    EXPECT_EQ(Bullets().size(), 1u);

    Wait(.04f);
    EXPECT_FALSE(gatling->inCooldown);
    EXPECT_EQ(gatling->currentBulletTarget, 1);
    // The force is 600 up to 800, which a kilogram leaves with at 12 up to 16 metres a second.
    EXPECT_THAT(glm::length(first.Get<Body>()->velocity), AllOf(Ge(12.f), Lt(16.f)));

    Crank(5);
    ASSERT_EQ(Bullets().size(), 2u);
    Wait(.04f);
    // With two targets the index goes 0, 1 and back to 0.
    EXPECT_EQ(gatling->currentBulletTarget, 0);

    Crank(1);
    EXPECT_FALSE(Firing());
}

TEST_F(Level28Test, TheReleasedRobotHidesUnderFireAndComesOutOnceTheFiringHasStoppedAWhile) {
    // Before the release, firing and stopping must neither send the robot into cover nor schedule
    // its return.
    Crank(5);
    Crank(1);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(gatling->IsCallPending("RobotToIdle"));

    gatling->RobotReleased();
    Crank(5);
    EXPECT_TRUE(Covered());
    Crank(1);
    Wait(.2f);
    // This second slow step must not restart the delay that the first one began: the robot is out
    // 0.4 seconds after the first.
    Crank(.5f);
    Wait(.2f);
    EXPECT_FALSE(Covered());
    // It was told once, however many slow steps followed.
    EXPECT_FALSE(gatling->IsCallPending("RobotToIdle"));

    Crank(5);
    Crank(1);
    Wait(.2f);
    // Firing again calls off the return that is under way, so even half a second later the robot
    // is still in cover.
    Crank(5);
    Wait(.5f);
    EXPECT_TRUE(Covered());
}

TEST_F(Level28Test, TheTruckBobsOnlyOutsideTheViewsUntilItStops) {
    const Hover& truck = Get<Hover>("Truck");
    level->OpenView(&Get<View>("TruckView"), 1);
    Wait(1);
    EXPECT_EQ(truck.hoverAmount, Vec3(0));
    level->GoBack();
    Wait(1);
    EXPECT_EQ(truck.hoverAmount, Vec3(0, .3f, 0));

    // Once the truck has stopped, the script no longer touches the hover amount when a view opens,
    // so the value stays at .3 and doesn't drop to zero.
    gatling->TruckStopped();
    level->OpenView(&Get<View>("TruckView"), 1);
    Wait(1);
    EXPECT_EQ(truck.hoverAmount, Vec3(0, .3f, 0));
}

TEST_F(Level28Test, ThePistolInHandBarsTheCardOnlyOnceTheTruckHasStopped) {
    const Touchable& card = Get<Touchable>("Keycard");
    const Ref<Item> pistol = &Get<Item>("Pistol");
    ASSERT_TRUE(card.isActive);
    // The flag tells whether the item is taken in hand or put away. Raising the event directly
    // spares the test a real pickup.
    Inventory::OnItemPickup.Raise(pistol, true);
    EXPECT_TRUE(card.isActive);
    Inventory::OnItemPickup.Raise(pistol, false);

    gatling->TruckStopped();
    // Another item in hand leaves the card usable, even after the stop.
    Inventory::OnItemPickup.Raise(&Get<Item>("Wrench"), true);
    EXPECT_TRUE(card.isActive);
    Inventory::OnItemPickup.Raise(pistol, true);
    EXPECT_FALSE(card.isActive);
    Inventory::OnItemPickup.Raise(pistol, false);
    EXPECT_TRUE(card.isActive);
}

}  // namespace
}  // namespace orvex
