/*
 * Steps a pick through a half turn of stops and tries the lock at the stop it is on. TogglePick
 * moves the pick by one, and StartUnlock compares its stop with unlockPosition, then shakes the
 * lock or opens it, with Action raised once it is open. currentPosition changes as a turn starts,
 * ahead of the tween that shows it. EnableBoth gives the pieces back after a turn or a shake but
 * not after a success, and Skip relies on that.
 */
#include "levels/mechanisms/Lockpick.h"

#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float halfTurn = 180;
constexpr float stepSeconds = 0.15f;
constexpr float shakeDegrees = 15;
constexpr float shakeSeconds = 0.1f;
/// Three swings out and back.
constexpr int shakeLegs = 6;
constexpr float openDegrees = 90;

}  // namespace

ENGINE_CLASS(Lockpick);
void Lockpick::Describe(Class<Lockpick>& c) {
    c.Base<Mechanism>()
        .Field("pickTouch", &Lockpick::pickTouch)
        .Field("triggerTouch", &Lockpick::triggerTouch)
        .Field("rotatingLock", &Lockpick::rotatingLock)
        .Field("rotationAxis", &Lockpick::rotationAxis)
        .Field("unlockPosition", &Lockpick::unlockPosition)
        .Field("startPosition", &Lockpick::startPosition)
        .Field("positionsCount", &Lockpick::positionsCount)
        .Field("unlockTime", &Lockpick::unlockTime)
        .Field("soundOnToggle", &Lockpick::soundOnToggle)
        .Field("soundOnUnlock", &Lockpick::soundOnUnlock)
        .Field("soundOnFail", &Lockpick::soundOnFail)
        .Callable("TogglePick", &Lockpick::TogglePick)
        .Callable("StartUnlock", &Lockpick::StartUnlock)
        .Callable("Skip", &Lockpick::Skip);
}

void Lockpick::Assemble(const Value& source) {
    // This counts the steps, not the stops: 6 means stops 0 to 6. Init divides by it, so 0 can't
    // pass.
    if (positionsCount < 1) source.Fail("its positionsCount needs to be 1 or more");
    if (!pickTouch || !triggerTouch || !rotatingLock)
        source.Fail("it needs a pickTouch, a triggerTouch and a rotatingLock");
    const auto isStop = [this](int position) { return position >= 0 && position <= positionsCount; };
    if (!isStop(unlockPosition) || !isStop(startPosition)) {
        source.Fail("its unlockPosition and startPosition go from 0 to its positionsCount");
    }
}

void Lockpick::Init() {
    Mechanism::Init();
    Wire(*triggerTouch, ActionEventType::PointerUp, "StartUnlock");
    Wire(*pickTouch, ActionEventType::PointerUp, "TogglePick");
    currentPosition = startPosition;
    anglePerPosition = halfTurn / positionsCount;
    // With 6 steps of 30 degrees the stops run from -90 to 90, and stop 2 lies at -30.
    startAngle = positionsCount * -0.5f * anglePerPosition;
    Object& pick = pickTouch->GetObject();
    // The turn is added to the rotation that the pick was placed with, which is thus the middle of
    // its range.
    pick.SetLocalRotation(pick.LocalRotation() * AngleAxis(startAngle + anglePerPosition * currentPosition, axis::up));
}

void Lockpick::TogglePick() {
    int step = rotationDirection;
    // The pick goes back and forth: from stop 6 of 6 it turns to 5, and carries on down to 0. With
    // at least one step, a reversal at one end can't overshoot the other.
    if (currentPosition + step > positionsCount) step = -1;
    if (currentPosition + step < 0) step = 1;
    rotationDirection = step;
    currentPosition += step;
    // The lock can't be tried until the pick has come to rest, when EnableBoth runs.
    triggerTouch->Enable(false);
    // The hint moves to the piece worth touching next: the trigger at the right stop, the pick at
    // the others.
    triggerTouch->EnableHint(currentPosition == unlockPosition);
    pickTouch->EnableHint(currentPosition != unlockPosition);
    Animate(*this, pickTouch->GetObject())
        .LocalTurn(rotationAxis, anglePerPosition * step, stepSeconds)
        .Ease(TweenEase::easeOutQuad)
        .OnComplete([this] { EnableBoth(); });
    Sounds::Instance()->PlaySound(soundOnToggle);
}

void Lockpick::StartUnlock() {
    pickTouch->Enable(false);
    if (currentPosition != unlockPosition) {
        // Whatever its Touchable says, the trigger waits for the shake to end.
        triggerTouch->Enable(false);
        Sounds::Instance()->PlaySound(soundOnFail);
        Animate(*this, *rotatingLock)
            .LocalTurn(rotationAxis, shakeDegrees, shakeSeconds)
            .PingPong(shakeLegs)
            .OnComplete([this] { EnableBoth(); });
        return;
    }
    Sounds::Instance()->PlaySound(soundOnUnlock);
    Animate(*this, *rotatingLock).LocalRotate(rotationAxis * openDegrees, unlockTime).OnComplete([this] {
        DispatchAction(ActionEventType::Action);
    });
}

void Lockpick::Skip() {
    // A swing or a shake under way ends first; either leaves both pieces usable again.
    Object& pick = pickTouch->GetObject();
    // Completing the tweens, not just dropping them, leaves the pick exactly at currentPosition,
    // from which the turn below is counted.
    CancelTweens(pick, Ending::Complete);
    CancelTweens(*rotatingLock, Ending::Complete);
    // A success leaves the pick disabled, so a second Skip ends here.
    if (!pickTouch->isEnabled) return;
    // From stop 2 to stop 5 of 6 this is 3 times 30, a turn of 90 degrees; going back, it is
    // negative.
    pick.SetLocalRotation(pick.LocalRotation() *
                          AngleAxis(anglePerPosition * (unlockPosition - currentPosition), rotationAxis));
    // Set before StartUnlock, which would shake the lock at the old stop.
    currentPosition = unlockPosition;
    // As the knob does when it is tapped.
    triggerTouch->Enable(false);
    StartUnlock();
}

void Lockpick::EnableBoth() {
    triggerTouch->Enable(true);
    pickTouch->Enable(true);
}

}  // namespace orvex
