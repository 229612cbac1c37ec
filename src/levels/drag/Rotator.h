#pragma once

#include "levels/drag/Draggable.h"

namespace orvex {

enum class RotateGesture {
    /// It follows a finger that circles it on the screen; clockwise adds to its angle.
    Rotate,
    /// It follows a finger that moves straight.
    Drag,
};

/// A piece that turns about one of its own axes: a lever, a crank, a dial. With limits, its progress is its place
/// between them; without, its place within the current turn.
class Rotator : public Draggable {
public:
    static void Describe(engine::Class<Rotator>& c);

    /// The limit at which the progress is 0.
    enum class ProgressCalculation { MinAngle, MaxAngle };

    RotateGesture gesture = RotateGesture::Rotate;
    /// With both at 0 it turns without end.
    float minAngle = 0;
    float maxAngle = 0;
    /// The pose that content gives it counts as this angle.
    float currentAngle = 0;
    float targetAngle = 0;
    /// How far its last step turned it.
    float angleDelta = 0;

    bool HasLimits() const { return minAngle != 0 || maxAngle != 0; }
    /// Between the limits, in 0..1.
    float GetProgressFromAngle(float angle) const;
    /// In the world.
    engine::Vec3 Axis() const;
    /// What is left to its end; a whole turn when it has none.
    float AngleToGo() const;
    /// At once, and raising nothing.
    void SetRotation(float rotation);

    void SetProgress(FloatArgument newProgress) override;
    void TweenProgressUpdate(float val) override;
    void CalculateProgress() override;
    /// It keeps its target.
    void SetDoUpdate(BoolArgument flag) override;

protected:
    void Init() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void HandleDrag() override;
    void UpdateMovement() override;

private:
    bool StartsAtMin() const { return startingPosition == ProgressCalculation::MinAngle; }
    float StartAngle() const { return StartsAtMin() ? minAngle : maxAngle; }
    float EndAngle() const { return StartsAtMin() ? maxAngle : minAngle; }
    float PointerAngle() const;
    /// The degrees that the pointer has asked for since the last call.
    float TakePointerDelta();
    void TurnTo(float angle);

    /// The default follows the finger when it is seen from the front.
    engine::Vec3 axis{0, 0, -1};
    ProgressCalculation startingPosition = ProgressCalculation::MinAngle;
    /// For the gesture `Rotate`.
    bool reverse = false;
    /// For the gesture `Drag`: degrees for each pixel across and up, and the share of the second.
    engine::Vec2 dragInputDirection{1};
    float xToY = 0;
    float sensitivity = 1;
    /// It cannot be dragged back.
    bool limitDragDirection = false;
    /// The most degrees in a 60th of a second, and in proportion in a longer frame; 0 for any.
    float maxDelta = 10;

    /// Where the pointer was a frame ago.
    engine::Vec2 startPosition{0};
    float mouseAngle = 0;
    float velocity = 0;
};

}  // namespace orvex
