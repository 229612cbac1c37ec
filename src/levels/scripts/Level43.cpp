/*
 * Runs two timed loops, one that spawns robots and one that alternates the shooting target, and
 * both start in `Init`. A robot counts as arrived two seconds after its spawn; breaking it clears
 * that state and schedules the next. `DumpsterMoved` and `RobotArrived` can come in either order,
 * so both end in `CheckSwatShoot`, which waits for the two conditions. The hydrant is handled
 * apart from the robots.
 */
#include "levels/scripts/Level43.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "levels/drag/Rotator.h"
#include "levels/mechanisms/Gun.h"
#include "levels/scripts/HalfTurnSnap.h"
#include "levels/scripts/Spawning.h"

namespace orvex {

using namespace engine;

namespace {

constexpr int firstTarget = 1;
constexpr int secondTarget = 2;
constexpr int hydrantTurned = 0;
constexpr int weakShot = 3;
/// How long a new robot takes to come into place.
constexpr float arrivalSeconds = 2;
/// A broken robot lies there this long.
constexpr float wreckSeconds = 5;
constexpr float respawnPause = 2.5f;

}  // namespace

ENGINE_CLASS(Level43);
void Level43::Describe(Class<Level43>& c) {
    c.Base<Level>()
        .Field("hydrant", &Level43::hydrant)
        .Field("swatRobotPrefab", &Level43::swatRobotPrefab)
        .Field("swatLaserWall", &Level43::swatLaserWall)
        .Field("completeThreshold", &Level43::completeThreshold)
        .Field("switchTargetDelay", &Level43::switchTargetDelay)
        .Callable("LaserShot", &Level43::LaserShot)
        .Callable("RobotBroken", &Level43::RobotBroken)
        .Callable("DumpsterMoved", &Level43::DumpsterMoved)
        .Callable("BazookaBroken", &Level43::BazookaBroken)
        .Callable("HydrantBroken", &Level43::HydrantBroken)
        .Callable("OnHydrantUpdate", &Level43::OnHydrantUpdate);
}

void Level43::Init() {
    Level::Init();
    SpawnSwatRobot();
    ShootTarget();
}

void Level43::RobotBroken() {
    // A robot broken within its two seconds of arrival must not be marked as arrived afterwards.
    CancelCall("RobotArrived");
    robotArrived = false;
    swatLaserWall->GetObject().SetActive(false);
    if (lastSpawnedRobot) lastSpawnedRobot->GetObject().Destroy(wreckSeconds);
    // Cleared at once, though the wreck stays for five seconds, so that `DumpsterMoved` can tell
    // that no robot is standing.
    lastSpawnedRobot = {};
    // With the default delay the next robot comes after 5 + 2.5 = 7.5 seconds.
    CallLater("SpawnSwatRobot", switchTargetDelay + respawnPause, [this] { SpawnSwatRobot(); });
}

void Level43::DumpsterMoved() {
    dumpsterMoved = true;
    swatLaserWall->GetObject().SetActive(false);
    if (lastSpawnedRobot) return CheckSwatShoot();
    // The replacement comes now, so the pending spawn is dropped; otherwise a second robot would
    // follow.
    CancelCall("SpawnSwatRobot");
    SpawnSwatRobot();
}

void Level43::BazookaBroken() {
    CancelCall("ShootTarget");
}

void Level43::OnHydrantUpdate() {
    // The flag is tested first because the snap itself changes the rotator's target, which must
    // not happen before the hydrant is broken.
    if (!checkHydrant || !SnapToHalfTurn(*hydrant, completeThreshold)) return;
    checkHydrant = false;
    DispatchAction(ActionEventType::Action, hydrantTurned);
}

void Level43::SpawnSwatRobot() {
    lastSpawnedRobot = SpawnFromTemplate(swatRobotPrefab->GetObject(), true).Get<Animator>();
    if (!dumpsterMoved) swatLaserWall->GetObject().SetActive(true);
    CallLater("RobotArrived", arrivalSeconds, [this] { RobotArrived(); });
}

void Level43::ShootTarget() {
    DispatchAction(ActionEventType::Action, currentShootTarget);
    currentShootTarget = currentShootTarget == firstTarget ? secondTarget : firstTarget;
    // Each call books the next, giving targets 1, 2, 1, 2 until `BazookaBroken` cancels the
    // pending one.
    CallLater("ShootTarget", switchTargetDelay, [this] { ShootTarget(); });
}

void Level43::RobotArrived() {
    robotArrived = true;
    CheckSwatShoot();
}

void Level43::CheckSwatShoot() {
    if (weakAmmoShot || !dumpsterMoved || !robotArrived) return;
    weakAmmoShot = true;
    DispatchAction(ActionEventType::Action, weakShot);
}

}  // namespace orvex
