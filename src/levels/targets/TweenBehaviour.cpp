/*
 * Runs tweens of an object's position, rotation, scale or drag progress for rules. The methods
 * build their tween and pass it to Track, which sets the easing and raises StartTween now and
 * FinishTween at the end. Those that move, turn or scale the object get theirs from Begin, which
 * may first cancel what is still running.
 */
#include "levels/targets/TweenBehaviour.h"

#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "levels/drag/Draggable.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(TweenBehaviour);
void TweenBehaviour::Describe(Class<TweenBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Field("cancelPreviousTweens", &TweenBehaviour::cancelPreviousTweens)
        .Callable("Move", &TweenBehaviour::Move)
        .Callable("Rotate", &TweenBehaviour::Rotate)
        .Callable("RotateAround", &TweenBehaviour::RotateAround)
        .Callable("PunchBounce", &TweenBehaviour::PunchBounce)
        .Callable("Scale", &TweenBehaviour::Scale)
        .Callable("SetDraggableProgress", &TweenBehaviour::SetDraggableProgress);
}

void TweenBehaviour::Move(Vector3Argument position, FloatArgument time, Easing easing, BoolArgument isWorld) {
    Track(isWorld ? Begin().Move(position.value, time) : Begin().LocalMove(position.value, time), easing);
}

void TweenBehaviour::Rotate(Vector3Argument angle, FloatArgument time, Easing easing, BoolArgument isWorld) {
    Track(isWorld ? Begin().Rotate(angle.value, time) : Begin().LocalRotate(angle.value, time), easing);
}

void TweenBehaviour::RotateAround(Vector3Argument axis, FloatArgument angle, FloatArgument time, Easing easing,
                                  BoolArgument isWorld) {
    // A turn that is cut short would leave the next one crooked: a tile flipped twice in a hurry must end upright.
    lastTurn.Cancel(engine::Ending::Complete);
    // The last turn has to be completed before Begin runs, as Begin may cancel the object's tweens
    // without asking for their end state.
    lastTurn = isWorld ? Begin().Turn(axis.value, angle, time) : Begin().LocalTurn(axis.value, angle, time);
    Track(lastTurn, easing);
}

void TweenBehaviour::PunchBounce(Vector3Argument axisScale, Easing easing, FloatArgument time) {
    // Two legs lead out and back: a scale of 1 with 0.2 added grows to 1.2 and returns to 1. Each
    // leg takes the given time.
    Track(Begin().Scale(GetObject().LocalScale() + axisScale.value, time).PingPong(2), easing);
}

void TweenBehaviour::Scale(Vector3Argument scale, BoolArgument multiplyScale, Easing easing, FloatArgument time) {
    // When multiplying, a scale of 2 and a factor of 1.5 lead to 3. The factor applies to the
    // scale at this moment, which may be partway through another tween.
    Track(Begin().Scale(multiplyScale ? GetObject().LocalScale() * scale.value : scale.value, time), easing);
}

void TweenBehaviour::SetDraggableProgress(FloatArgument targetProgress, FloatArgument time, Easing easing) {
    const Ref<Draggable> draggable = GetObject().Get<Draggable>();
    if (!draggable) return log::Error("Draggable not attached to {}", GetObject().name);
    const auto write = [draggable](float progress) {
        if (draggable) draggable->TweenProgressUpdate(progress);
    };
    // This does not go through Begin, so cancelPreviousTweens has no say here.
    Track(Animate::Unbound(*this).Value(draggable->progress, targetProgress.value, time, write), easing);
}

Animate TweenBehaviour::Begin() {
    if (cancelPreviousTweens) CancelTweens(GetObject());
    return Animate(*this);
}

void TweenBehaviour::Track(Tween tween, Easing easing) {
    // The index is taken when the tween finishes, so it counts finishes in their own order. If
    // tweens 0 and 1 overlap and 1 ends first, that end is reported as 0.
    tween.Ease(easing).OnComplete([this] { DispatchAction(ActionEventType::FinishTween, finishedIndex++); });
    DispatchAction(ActionEventType::StartTween, startedIndex++);
}

}  // namespace orvex
