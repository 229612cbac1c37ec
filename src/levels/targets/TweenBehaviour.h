#pragma once

#include "core/rules/OrvexBehaviour.h"
#include "engine/tween/Tween.h"

namespace orvex {

/// Lets rules move, turn and scale its object over time. It raises `StartTween` and `FinishTween`, each with a count of
/// its own from 0, so that rules can chain steps.
class TweenBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<TweenBehaviour>& c);

    using Easing = EnumArgument<engine::TweenEase>;

    void Move(Vector3Argument position, FloatArgument time, Easing easing, BoolArgument isWorld);
    /// To those angles.
    void Rotate(Vector3Argument angle, FloatArgument time, Easing easing, BoolArgument isWorld);
    /// By that angle, from where the last such turn ends: quick repeats add up.
    void RotateAround(Vector3Argument axis, FloatArgument angle, FloatArgument time, Easing easing,
                      BoolArgument isWorld);
    /// Grows by that much in `time`, and shrinks back in as long again.
    void PunchBounce(Vector3Argument axisScale, Easing easing, FloatArgument time);
    void Scale(Vector3Argument scale, BoolArgument multiplyScale, Easing easing, FloatArgument time);
    /// Of the drag piece on its object. It cancels nothing, and nothing cancels it.
    void SetDraggableProgress(FloatArgument targetProgress, FloatArgument time, Easing easing);

private:
    /// For a tween of the object's pose.
    engine::Animate Begin();
    void Track(engine::Tween tween, Easing easing);

    /// A tween that is cancelled so raises no `FinishTween`.
    bool cancelPreviousTweens = false;

    int startedIndex = 0;
    int finishedIndex = 0;
    engine::Tween lastTurn;
};

}  // namespace orvex
