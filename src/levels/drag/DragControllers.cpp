/*
 * Turns the progress of a Draggable into something visible: an animator parameter, a colour, a
 * rope length, an emission rate, a position, a rotation or a scale. SetUp runs at creation and
 * records any starting state, and LateUpdate then hands the progress to OnUpdate. Colour, rotation
 * and scale are worked out afresh from that start, so nothing piles up. The rope applies
 * differences and the path remembers its leg, so for these two the earlier frames matter.
 */
#include "levels/drag/DragControllers.h"

#include "core/MaterialStyle.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/rope/Rope.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(DragControllerBase);
void DragControllerBase::Describe(Class<DragControllerBase>& c) {
    c.Field("draggable", &DragControllerBase::draggable)
        .Field("checkDraggableUpdate", &DragControllerBase::checkDraggableUpdate)
        .Field("doUpdate", &DragControllerBase::doUpdate)
        .Callable("SetControllerUpdate", &DragControllerBase::SetControllerUpdate);
}

void DragControllerBase::LateUpdate() {
    // Two switches gate it: its own doUpdate and, unless checkDraggableUpdate is off, the piece's.
    // With that check off it also follows a piece that a tween moves while it is frozen.
    if (!inited || !doUpdate || !draggable) return;
    if (!checkDraggableUpdate || draggable->doUpdate) OnUpdate(draggable->progress);
}

ENGINE_CLASS(DragAnimationController);
void DragAnimationController::Describe(Class<DragAnimationController>& c) {
    c.Base<DragControllerBase>().Field("animatorFloatId", &DragAnimationController::animatorFloatId).Required();
}

bool DragAnimationController::SetUp() {
    animator = GetObject().Get<Animator>();
    return static_cast<bool>(animator);
}

void DragAnimationController::OnUpdate(float progress) {
    if (animator) animator->SetFloat(animatorFloatId, progress);
}

ENGINE_CLASS(DragColorController);
void DragColorController::Describe(Class<DragColorController>& c) {
    c.Base<DragControllerBase>().Field("targetColor", &DragColorController::targetColor);
}

bool DragColorController::SetUp() {
    style = GetObject().Get<MaterialStyle>();
    if (!style) {
        log::Error("Missing MaterialSyle on {}", GetObject().name);
        return false;
    }
    initialColor = style->color;
    return true;
}

void DragColorController::OnUpdate(float progress) {
    const Color color = Lerp(initialColor, targetColor, progress);
    // The exchange remembers the last colour sent, so a piece at rest does not set the style again
    // in each frame.
    if (style && std::exchange(currentColor, color) != color) style->SetColor(MaterialStyle::colorId, color, true);
}

ENGINE_CLASS(DragRopeController);
void DragRopeController::Describe(Class<DragRopeController>& c) {
    c.Base<DragControllerBase>().Field("targetLength", &DragRopeController::targetLength);
}

bool DragRopeController::SetUp() {
    chain = GetObject().Get<Rope>();
    if (!chain) return false;
    lengthPerProgress = std::abs(targetLength - chain->Length());
    return true;
}

void DragRopeController::OnUpdate(float progress) {
    // Leaving before the exchange keeps the old progress while the piece is hidden, so the whole
    // missed change is applied in one step once it is shown.
    if (!chain || !draggable->GetObject().IsShown()) return;
    // The difference is negative as the progress grows. With a rope of 1.1 and a target of 0.1,
    // going from 0.2 to 0.5 changes the length by (0.2 - 0.5) * 1 = -0.3.
    chain->ChangeLength((std::exchange(lastDraggableProgress, progress) - progress) * lengthPerProgress);
}

ENGINE_CLASS(DragParticleController);
void DragParticleController::Describe(Class<DragParticleController>& c) {
    c.Base<DragControllerBase>()
        .Field("startEmissionRate", &DragParticleController::startEmissionRate)
        .Field("endEmissionRate", &DragParticleController::endEmissionRate);
}

bool DragParticleController::SetUp() {
    particles = GetObject().Get<ParticleEffect>();
    return static_cast<bool>(particles);
}

void DragParticleController::OnUpdate(float progress) {
    if (particles) particles->rate = Lerp(startEmissionRate, endEmissionRate, progress);
}

ENGINE_CLASS(DragPathController);
void DragPathController::Describe(Class<DragPathController>& c) {
    c.Base<DragControllerBase>().Field("points", &DragPathController::points);
}

void DragPathController::Assemble(const Value& source) {
    if (points.size() < 2) source.Fail("a DragPathController needs two points or more");
}

void DragPathController::OnUpdate(float progress) {
    const int legs = std::ssize(points) - 1;
    const float pointFraction = 1.f / legs;
    // Five points make four legs of 0.25. On leg 1 a progress of 0.6 is above 0.5, so it moves to
    // leg 2 and stands (0.6 - 0.5) / 0.25 = 0.4 of the way along it. At exactly 0.5 it belongs to
    // the end of leg 1; as one test is strict and the other is not, it cannot flicker between the
    // two.
    if (progress > pointFraction * (currentPoint + 1) && currentPoint + 1 < legs) {
        ++currentPoint;
    } else if (progress <= pointFraction * currentPoint && currentPoint > 0) {
        --currentPoint;
    }
    const Vec3 startPt = points[currentPoint];
    const Vec3 endPt = points[currentPoint + 1];
    GetObject().SetLocalPosition(Lerp(startPt, endPt, (progress - pointFraction * currentPoint) / pointFraction));
}

ENGINE_CLASS(DragRotationController);
void DragRotationController::Describe(Class<DragRotationController>& c) {
    c.Base<DragControllerBase>()
        .Field("minAngle", &DragRotationController::minAngle)
        .Field("maxAngle", &DragRotationController::maxAngle)
        .Field("axis", &DragRotationController::axis);
}

void DragRotationController::Assemble(const Value& source) {
    if (Normalized(axis) == Vec3(0)) source.Fail("a DragRotationController needs an axis");
}

bool DragRotationController::SetUp() {
    initialAngle = GetObject().LocalRotation();
    return true;
}

void DragRotationController::SetControllerUpdate(BoolArgument flag) {
    DragControllerBase::SetControllerUpdate(flag);
    if (flag) initialAngle = GetObject().LocalRotation();
}

void DragRotationController::OnUpdate(float progress) {
    const Ref<Rotator> rotator = draggable.As<Rotator>();
    // Without limits the angle comes straight from the rotator, and minAngle and maxAngle are
    // ignored. Otherwise -30 and 90 give 30 degrees at a progress of 0.5.
    const float angle = rotator && !rotator->HasLimits() ? rotator->currentAngle : Lerp(minAngle, maxAngle, progress);
    // The turn is multiplied on the right, which makes the axis one of the object's own as it
    // stood in initialAngle.
    GetObject().SetLocalRotation(initialAngle * AngleAxis(angle, axis));
}

ENGINE_CLASS(DragScaleController);
void DragScaleController::Describe(Class<DragScaleController>& c) {
    c.Base<DragControllerBase>().Field("targetScale", &DragScaleController::targetScale);
}

bool DragScaleController::SetUp() {
    startScale = GetObject().LocalScale();
    return true;
}

void DragScaleController::OnUpdate(float progress) {
    GetObject().SetLocalScale(Lerp(startScale, targetScale, progress));
}

}  // namespace orvex
