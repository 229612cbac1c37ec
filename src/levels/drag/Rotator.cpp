/*
 * Turns an object about an axis by keeping two angles: the target, which drags and progress calls
 * move, and the current one, which follows it. HandleDrag adds the pointer's movement to the
 * target within the limits, and UpdateMovement damps the current angle towards it and reports the
 * progress of both. SetRotation and TweenProgressUpdate skip the damping and turn the object at
 * once. Turns go through TurnTo, which keeps the object's rotation and the current angle in step.
 */
#include "levels/drag/Rotator.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float fullTurn = 360;
/// `maxDelta` is for a frame at this rate.
constexpr float framesASecond = 60;

}  // namespace

ENGINE_CLASS(Rotator);
void Rotator::Describe(Class<Rotator>& c) {
    c.Base<Draggable>()
        .Field("gesture", &Rotator::gesture)
        .Field("reverse", &Rotator::reverse)
        .Field("dragInputDirection", &Rotator::dragInputDirection)
        .Field("xToY", &Rotator::xToY)
        .Field("sensitivity", &Rotator::sensitivity)
        .Field("axis", &Rotator::axis)
        .Field("startingPosition", &Rotator::startingPosition)
        .Field("minAngle", &Rotator::minAngle)
        .Field("maxAngle", &Rotator::maxAngle)
        .Field("limitDragDirection", &Rotator::limitDragDirection)
        .Field("maxDelta", &Rotator::maxDelta)
        .Field("currentAngle", &Rotator::currentAngle);
}

void Rotator::Init() {
    targetAngle = currentAngle;
    Draggable::Init();
}

float Rotator::GetProgressFromAngle(float angle) const {
    return InverseLerp(StartAngle(), EndAngle(), angle);
}

Vec3 Rotator::Axis() const {
    return GetObject().Rotation() * axis;
}

float Rotator::AngleToGo() const {
    // Signed: from a start at 90 to an end at 0, a piece at 30 has -30 to go.
    return HasLimits() ? EndAngle() - currentAngle : fullTurn;
}

void Rotator::SetRotation(float rotation) {
    targetAngle = rotation;
    TurnTo(rotation);
}

// Moves the target alone, and the turn follows in UpdateMovement. With limits of 0 and 90,
// starting at the minimum, 0.5 gives 45; without limits 0.25 gives 90.
void Rotator::SetProgress(FloatArgument newProgress) {
    Draggable::SetProgress(newProgress);
    targetAngle = HasLimits() ? Lerp(StartAngle(), EndAngle(), newProgress) : Clamp01(newProgress) * fullTurn;
}

void Rotator::TweenProgressUpdate(float val) {
    SetProgress(val);
    TurnTo(targetAngle);
    CalculateProgress();
}

void Rotator::CalculateProgress() {
    const auto progressAt = [this](float angle) {
        // Without limits 450 degrees wraps to 90 and reads as 0.25, so the progress falls back to
        // 0 at each whole turn.
        return HasLimits() ? GetProgressFromAngle(angle) : Wrap(angle, fullTurn) / fullTurn;
    };
    ReportProgress(progressAt(currentAngle), progressAt(targetAngle));
}

void Rotator::SetDoUpdate(BoolArgument flag) {
    Draggable::SetDoUpdate(flag);
    // A speed left over from before the switch would otherwise carry into the next damped step.
    velocity = 0;
}

void Rotator::OnPointerDown() {
    Draggable::OnPointerDown();
    // Both gestures measure from the press; an old reference would turn the first drag step into a
    // leap.
    startPosition = The<Input>().Pointer();
    mouseAngle = PointerAngle();
}

void Rotator::OnPointerUp() {
    // A finger often lifts in the frame in which it last moved, and that move belongs to the drag that it ends.
    if (doUpdate && inited) HandleDrag();
    Draggable::OnPointerUp();
}

void Rotator::HandleDrag() {
    dragDelta = TakePointerDelta() * sensitivity;
    if (maxDelta > 0) {
        // A long frame lets a finger go further round than a short one: the limit grows with it, or a brisk turn
        // would be cut short and snap back to where it began.
        const float limit = maxDelta * std::max(1.f, The<Clock>().Delta() * framesASecond);
        dragDelta = std::clamp(dragDelta, -limit, limit);
    }
    // Only movement towards the end passes: positive when it starts at the minimum, negative when
    // it starts at the maximum.
    if (limitDragDirection && (dragDelta >= 0) != StartsAtMin()) dragDelta = 0;
    targetAngle += dragDelta;
    if (!HasLimits()) return;

    // maxProgress closes off the far end, whichever side that is. Starting at 90 with the minimum
    // at 0, a maxProgress of 0.5 keeps the target between 45 and 90.
    const float furthest = Lerp(StartAngle(), EndAngle(), maxProgress);
    const float low = StartsAtMin() ? minAngle : furthest;
    const float high = StartsAtMin() ? furthest : maxAngle;
    targetAngle = targetAngle < low ? low : std::min(targetAngle, high);
}

void Rotator::UpdateMovement() {
    if (!targetReached) {
        const float angle = Damp(currentAngle, targetAngle, velocity, smoothing, The<Clock>().Delta());
        // Taken before TurnTo, which overwrites currentAngle and would leave a difference of 0.
        angleDelta = angle - currentAngle;
        TurnTo(angle);
    }
    CalculateProgress();
    CheckTargetReached(std::abs(targetAngle - currentAngle));
}

float Rotator::PointerAngle() const {
    const Camera* camera = GetCamera();
    // The last angle again, so that TakePointerDelta finds no movement.
    if (!camera) return mouseAngle;
    const Vec2 arm = The<Input>().Pointer() - Vec2(camera->WorldToScreen(GetObject().Position()));
    return glm::degrees(std::atan2(arm.y, arm.x));
}

float Rotator::TakePointerDelta() {
    if (gesture == RotateGesture::Drag) {
        const Vec2 pointer = The<Input>().Pointer();
        // In canvas units, so that the same gesture turns it as far on a screen of any size.
        const Vec2 pixelsPerUnit = Vec2(The<Screen>().size) / Vec2(Screen::referenceSize);
        const Vec2 push = (pointer - std::exchange(startPosition, pointer)) /
                          std::min(pixelsPerUnit.x, pixelsPerUnit.y) * dragInputDirection;
        return push.x * (1 - xToY) + push.y * xToY;
    }
    const float before = std::exchange(mouseAngle, PointerAngle());
    // The shortest difference carries it over the seam of atan2: from -170 to 170 is 20 degrees
    // clockwise, not 340 the other way.
    const float clockwise = DeltaAngle(mouseAngle, before);
    return reverse ? -clockwise : clockwise;
}

void Rotator::TurnTo(float angle) {
    // Turns by the difference on top of the present pose, so the pose from content needs no stored
    // copy.
    GetObject().SetLocalRotation(GetObject().LocalRotation() * AngleAxis(angle - currentAngle, axis));
    currentAngle = angle;
}

}  // namespace orvex
