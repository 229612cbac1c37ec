#pragma once

#include "core/level/Level.h"
#include "levels/scripts/GatlingFire.h"

namespace engine {
class Animator;
}

namespace orvex {

class Hover;
class Item;
class Touchable;

/// The truck and the gatling gun. The player cranks the gun to fire it; once the big robot is out, it takes cover
/// under fire and comes back out a moment after the firing stops. The truck bobs while the player looks round the
/// room and keeps still in the close-ups, until it stops for good.
class Level28 : public Level, public GatlingFire {
public:
    static void Describe(engine::Class<Level28>& c);

    engine::Ref<Hover> truckHover;
    engine::Ref<engine::Animator> bigRobotAnimator;
    engine::Ref<Touchable> cardTouch;
    engine::Ref<Item> pistolItem;
    bool truckStopped = false;
    bool robotReleased = false;
    /// The robot is about to come out of cover.
    bool robotToIdle = false;
    bool shootSoundStarted = false;

    void Init() override;

    /// Whenever the crank moves.
    void OnGunDrag();
    void RobotReleased() { robotReleased = true; }
    void TruckStopped() { truckStopped = true; }

protected:
    void HandleViewOpened(View& view, bool isOpen) override;
    void Destroyed() override;

private:
    /// The card can't be taken while the pistol is in hand, once the truck has stopped.
    void OnItemPickup(engine::Ref<Item> item, bool pickedUp);
    void RobotShot();
    void RobotToIdle();
};

}  // namespace orvex
