#pragma once

#include "core/rules/OrvexBehaviour.h"
#include "engine/tween/Tween.h"

namespace orvex {

/// Bobs and sways its object about a rest pose.
class Hover : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<Hover>& c);

    bool doHover = true;
    /// How far it goes each way, in metres and degrees.
    engine::Vec3 hoverAmount{0};
    engine::Vec3 rotateAmount{0};
    /// Radians of its wave a second.
    float hoverSpeed = 1.2f;
    float rotateSpeedMultiplier = 1;
    bool resetOnDisable = true;

    /// Where it is now becomes the rest pose.
    void StartHover();
    /// It stays where it is.
    void StopHover();
    void StopOverTime(FloatArgument duration);

    /// These start it too, about the rest pose that it has.
    void ChangeHoverAmountOverTime(Vector3Argument targetHover, FloatArgument duration,
                                   EnumArgument<engine::TweenEase> easing);
    void ChangeRotateAmountOverTime(Vector3Argument targetRotate, FloatArgument duration,
                                    EnumArgument<engine::TweenEase> easing);
    void ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration, EnumArgument<engine::TweenEase> easing);

private:
    void Created() override;
    void Update() override;
    void Disabled() override;

    template <class T>
    engine::Tween Change(T& field, T target, float duration, engine::TweenEase easing);

    engine::Vec3 initialPosition{0};
    engine::Quat initialRotation = engine::noRotation;
    float positionTimePassed = 0;
    float rotationTimePassed = 0;
    bool inited = false;
};

}  // namespace orvex
