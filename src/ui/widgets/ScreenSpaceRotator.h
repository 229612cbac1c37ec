#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace orvex {

/// Turns a model about the vertical axis, smoothly, as its owner passes on the player's sideways drags.
class ScreenSpaceRotator : public engine::Component {
public:
    static void Describe(engine::Class<ScreenSpaceRotator>& c);

    void OnDelta(float deltaX);
    /// While false, drags are ignored.
    void Enable(bool flag) { isEnabled = flag; }

    /// The short way round.
    void SetTarget(float angle);
    /// At once.
    void SetRotation(float angle);
    /// To the snap angle that the last drag was heading for, if there are any.
    void Snap();
    void SetSnap(int position);
    /// The snap angle that the last `Snap` chose, by its place in the list; -1 before any.
    int SnapPosition() const { return snapPosition; }

protected:
    void Update() override;

private:
    void TurnTo(float angle);

    bool isEnabled = true;
    /// Seconds.
    float smoothing = 0.12f;
    /// Degrees a second.
    float maxSpeed = 800;
    /// Degrees for each unit of a drag.
    float dragSenstivity = 0.15f;
    std::vector<int> snapAngles;
    int snapPosition = -1;

    float targetAngle = 0;
    float currentAngle = 0;
    float velocity = 0;
    float swipeInertia = 0;
};

}  // namespace orvex
