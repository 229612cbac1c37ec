/*
 * Drags, snaps and set targets move `targetAngle`; `Update` eases `currentAngle` after it, and
 * `TurnTo` turns the object by the difference. Angles aren't wrapped to one turn, so a target may
 * pass 360.
 */
#include "ui/widgets/ScreenSpaceRotator.h"

#include <algorithm>

#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float greatestInertia = 30;
constexpr float restingAngle = 0.01f;

}  // namespace

ENGINE_CLASS(ScreenSpaceRotator);
void ScreenSpaceRotator::Describe(Class<ScreenSpaceRotator>& c) {
    c.Field("isEnabled", &ScreenSpaceRotator::isEnabled)
        .Field("smoothing", &ScreenSpaceRotator::smoothing)
        .Field("maxSpeed", &ScreenSpaceRotator::maxSpeed)
        .Field("dragSenstivity", &ScreenSpaceRotator::dragSenstivity)
        .Field("snapAngles", &ScreenSpaceRotator::snapAngles);
}

void ScreenSpaceRotator::OnDelta(float deltaX) {
    if (!isEnabled) return;
    swipeInertia = -deltaX;
    targetAngle -= dragSenstivity * deltaX;
}

void ScreenSpaceRotator::SetTarget(float angle) {
    // From a target of 350, an angle of 10 gives 370: the model turns 20 on, not 340 back.
    targetAngle += DeltaAngle(targetAngle, angle);
}

void ScreenSpaceRotator::SetRotation(float angle) {
    targetAngle = angle;
    TurnTo(angle);
}

void ScreenSpaceRotator::Snap() {
    if (snapAngles.empty()) return;
    // With snap angles 0 and 90, a target of 40 and a last drag of -50, the inertia of 50 is cut
    // to 30, the aim is 70 and 90 wins; without inertia it would be 0.
    const float aim = targetAngle + std::clamp(swipeInertia, -greatestInertia, greatestInertia);
    const auto away = [aim](int angle) { return std::abs(DeltaAngle(aim, static_cast<float>(angle))); };
    snapPosition = static_cast<int>(std::ranges::min_element(snapAngles, {}, away) - snapAngles.begin());
    SetSnap(snapPosition);
}

void ScreenSpaceRotator::SetSnap(int position) {
    swipeInertia = 0;
    // `at` throws for a position outside the list.
    SetTarget(static_cast<float>(snapAngles.at(position)));
}

void ScreenSpaceRotator::Update() {
    const float angle = Damp(currentAngle, targetAngle, velocity, smoothing, The<Clock>().Delta(), maxSpeed);
    // Landing exactly on the target lets `TurnTo` see no change and leave the object alone.
    TurnTo(std::abs(angle - targetAngle) < restingAngle ? targetAngle : angle);
}

void ScreenSpaceRotator::TurnTo(float angle) {
    const float oldAngle = std::exchange(currentAngle, angle);
    if (angle != oldAngle) GetObject().SetRotation(AngleAxis(angle - oldAngle, axis::up) * GetObject().Rotation());
}

}  // namespace orvex
