#include "levels/scripts/GatlingFire.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "levels/drag/Rotator.h"
#include "levels/mechanisms/Gun.h"

namespace orvex {

using namespace engine;

namespace {

/// The force of a bullet is drawn from these, the last excluded, so that the stream spreads a little.
constexpr int weakestShot = 600;
constexpr int strongestShot = 800;

}  // namespace

bool GatlingFire::CrankTurnsFast() const {
    return gunController && std::abs(gunController->angleDelta) > deltAngleThreshold;
}

void GatlingFire::ShootGun(Component& level) {
    const Ref<Object> target = targets.empty() ? Ref<Object>() : targets[currentBulletTarget];
    const float force = static_cast<float>(The<Random>().Range(weakestShot, strongestShot));
    if (gatlingGun) gatlingGun->Shoot(target, force, Vec3(0), false);
    inCooldown = true;
    level.CallLater("BulletReady", betweenBulletTime, [this] { BulletReady(); });
}

void GatlingFire::BulletReady() {
    inCooldown = false;
    if (!targets.empty()) currentBulletTarget = (currentBulletTarget + 1) % static_cast<int>(targets.size());
}

}  // namespace orvex
