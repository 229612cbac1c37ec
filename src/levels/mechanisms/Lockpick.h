#pragma once

#include "core/services/Sound.h"
#include "levels/mechanisms/Mechanism.h"

namespace orvex {

class Touchable;

/// A pick that each tap swings one step across a half circle, bouncing back at either end, and a trigger that tries
/// the lock: at `unlockPosition` the lock turns open and it raises `Action`, anywhere else the lock shakes.
class Lockpick : public Mechanism, public ISkippable {
public:
    static void Describe(engine::Class<Lockpick>& c);

    engine::Ref<Touchable> pickTouch;
    engine::Ref<Touchable> triggerTouch;
    /// It turns on success and shakes on failure.
    engine::Ref<engine::Object> rotatingLock;
    /// In their own axes, of the pick's steps and of the lock's turns.
    engine::Vec3 rotationAxis{0, 0, 1};
    int unlockPosition = 0;
    int startPosition = 0;
    /// The highest position: there are one more stops than this.
    int positionsCount = 4;
    float unlockTime = 1;
    Sound soundOnToggle;
    Sound soundOnUnlock;
    Sound soundOnFail;

    void Init() override;
    void TogglePick();
    void StartUnlock();
    /// Swings the pick to the stop that opens and tries the lock, unless it is dead or opening.
    void Skip() override;

    int currentPosition = 0;

private:
    void Assemble(const engine::Value& source) override;
    void EnableBoth();

    float anglePerPosition = 0;
    float startAngle = 0;
    int rotationDirection = 1;
};

}  // namespace orvex
