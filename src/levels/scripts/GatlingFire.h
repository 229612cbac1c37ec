#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Class.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace orvex {

class Gun;
class Rotator;

/// The gatling gun of a room whose player fires it by cranking: while the crank turns fast enough, the gun sends a
/// stream of bullets at a cycle of targets. A level that has one takes this in beside `Level`; the cycle keeps its
/// place from one burst to the next.
class GatlingFire {
public:
    engine::Ref<Gun> gatlingGun;
    /// Its last step drives the fire.
    engine::Ref<Rotator> gunController;
    /// Fired at in turn.
    std::vector<engine::Ref<engine::Object>> targets;
    /// A bullet was fired and the next is not ready.
    bool inCooldown = false;
    /// The crank turned fast enough in its last step.
    bool isShooting = false;
    float betweenBulletTime = 0.03f;
    /// Degrees of the crank's last step above which the gun fires, either way round.
    float deltAngleThreshold = 1.5f;
    int currentBulletTarget = 0;

protected:
    /// Its fields, under the names that every such room gives them; the targets under the room's own.
    template <class L>
    static void DescribeGatling(engine::Class<L>& c, std::string targetsName) {
        c.Field("gatlingGun", &L::gatlingGun)
            .Field("gunController", &L::gunController)
            .Field(std::move(targetsName), &L::targets)
            .Field("betweenBulletTime", &L::betweenBulletTime)
            .Field("deltAngleThreshold", &L::deltAngleThreshold);
    }

    bool CrankTurnsFast() const;
    /// One bullet at the current target; the next is ready `betweenBulletTime` later, by the delayed call
    /// "BulletReady" of the level.
    void ShootGun(engine::Component& level);
    void BulletReady();
};

}  // namespace orvex
