/*
 * Turns each move of the crank into gunfire, robot cover and the firing sound, and sets the
 * truck's hover as views open and close. `OnGunDrag` is the centre: it measures the crank once,
 * and flags carried between its calls keep a burst from restarting the sound or the cover timer.
 * `RobotReleased` and `TruckStopped` only set flags, which the other handlers test before they
 * act.
 */
#include "levels/scripts/Level28.h"

#include "core/inventory/Inventory.h"
#include "core/pieces/Item.h"
#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"
#include "levels/mechanisms/Gun.h"
#include "levels/props/Hover.h"

namespace orvex {

using namespace engine;

namespace {

constexpr const char* shootSound = "shoot1";
/// How long the robot stays in cover once the firing stops.
constexpr float coverSeconds = 0.35f;
constexpr Vec3 truckBobbing{0, 0.3f, 0};
constexpr float settleSeconds = 0.8f;

}  // namespace

ENGINE_CLASS(Level28);
void Level28::Describe(Class<Level28>& c) {
    c.Base<Level>();
    DescribeGatling(c, "bulletTargets");
    c.Field("truckHover", &Level28::truckHover)
        .Field("bigRobotAnimator", &Level28::bigRobotAnimator)
        .Field("cardTouch", &Level28::cardTouch)
        .Field("pistolItem", &Level28::pistolItem)
        .Callable("OnGunDrag", &Level28::OnGunDrag)
        .Callable("RobotReleased", &Level28::RobotReleased)
        .Callable("TruckStopped", &Level28::TruckStopped);
}

void Level28::Init() {
    Level::Init();
    Inventory::OnItemPickup.Add(this, &Level28::OnItemPickup);
}

void Level28::Destroyed() {
    Level::Destroyed();
    // Pairs with the `Add` in `Init`, so that the pickup event keeps no handler of a destroyed
    // level.
    Inventory::OnItemPickup.RemoveAll(this);
}

void Level28::OnGunDrag() {
    isShooting = CrankTurnsFast();
    if (isShooting) {
        if (robotReleased) RobotShot();
        // Cover is renewed on every fast move, but a bullet leaves only when the cooldown has run
        // out.
        if (!inCooldown) ShootGun(*this);
    } else if (robotReleased && !robotToIdle) {
        // Stays set until the next shot, so that further slow moves don't schedule the return
        // again.
        robotToIdle = true;
        CallLater("RobotToIdle", coverSeconds, [this] { RobotToIdle(); });
    }

    if (isShooting && !shootSoundStarted) {
        Sounds::Instance()->PlaySound(shootSound, 1, 0, 1, true, 1);
        shootSoundStarted = true;
    } else if (!isShooting && shootSoundStarted) {
        Sounds::Instance()->StopSound(shootSound);
        shootSoundStarted = false;
    }
}

void Level28::HandleViewOpened(View& view, bool isOpen) {
    Level::HandleViewOpened(view, isOpen);
    // After the stop, views no longer change the hover.
    if (truckStopped) return;
    truckHover->ChangeHoverAmountOverTime(isOpen ? Vec3(0) : truckBobbing, settleSeconds, TweenEase::easeOutQuad);
}

void Level28::OnItemPickup(Ref<Item> item, bool pickedUp) {
    if (!pistolItem || item != pistolItem || !truckStopped) return;
    cardTouch->Activate(!pickedUp);
}

void Level28::RobotShot() {
    robotToIdle = false;
    // Firing again within 0.35 seconds must drop the pending return, or the robot would leave
    // cover under fire.
    CancelCall("RobotToIdle");
    bigRobotAnimator->SetBool("Cover", true);
}

void Level28::RobotToIdle() {
    bigRobotAnimator->SetBool("Cover", false);
}

}  // namespace orvex
