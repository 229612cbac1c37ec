#pragma once

#include "core/level/Level.h"

namespace engine {
class Animator;
}

namespace orvex {

class LaserWall;
class Rotator;

/// The SWAT robot. A robot comes in behind its laser wall and takes aim at targets 1 and 2 by turns, raising `Action`
/// with the target, until the bazooka is broken; each robot that is broken is followed by another. Once the dumpster
/// has moved the wall stays down, and the robot that is there raises `Action` 3, once in the room, for the weak shot.
/// The broken hydrant raises `Action` 0 when it is turned round.
class Level43 : public Level {
public:
    static void Describe(engine::Class<Level43>& c);

    engine::Ref<Rotator> hydrant;
    /// Hidden; each robot is a copy.
    engine::Ref<engine::Animator> swatRobotPrefab;
    engine::Ref<LaserWall> swatLaserWall;
    /// The hydrant is broken and waits to be turned round.
    bool checkHydrant = false;
    /// Degrees from the half turn at which the hydrant snaps there.
    float completeThreshold = 25;
    int currentShootTarget = 1;
    /// Seconds between the robot's targets.
    float switchTargetDelay = 5;
    engine::Ref<engine::Animator> lastSpawnedRobot;
    bool dumpsterMoved = false;
    bool robotArrived = false;
    /// The robot has been sent the weak shot.
    bool weakAmmoShot = false;

    void Init() override;

    void LaserShot() {}
    void RobotBroken();
    void DumpsterMoved();
    /// Ends the robot's round of targets.
    void BazookaBroken();
    void HydrantBroken() { checkHydrant = true; }
    /// Whenever the hydrant moves.
    void OnHydrantUpdate();

private:
    void SpawnSwatRobot();
    void ShootTarget();
    void RobotArrived();
    void CheckSwatShoot();
};

}  // namespace orvex
