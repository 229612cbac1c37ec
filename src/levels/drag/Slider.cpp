/*
 * Moves an object along a straight track between two points in its parent's space. A press stores
 * the depth and the offset of the grab; HandleDrag then projects the pointer onto the track to set
 * the target, and UpdateMovement damps the object towards it and reports progress. Progress is the
 * distance from the start as a share of the track's length.
 */
#include "levels/drag/Slider.h"

#include "core/Extensions.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Slider);
void Slider::Describe(Class<Slider>& c) {
    c.Base<Draggable>()
        .Field("startPosition", &Slider::startPosition)
        .Field("endPosition", &Slider::endPosition)
        .Field("travel", &Slider::travel);
}

void Slider::Assemble(const Value& source) {
    if (travel) {
        startPosition = GetObject().LocalPosition();
        // The pose's matrix carries the travel from the object's own axes into its parent's space,
        // where the ends are compared and used.
        endPosition = TransformPoint(GetObject().LocalPose().Matrix(), *travel);
    }
    // Equal ends would leave the track without a direction and make CalculateProgress divide by 0.
    if (startPosition == endPosition) source.Fail("a Slider needs a travel, or two different ends");
}

void Slider::Init() {
    targetPosition = GetObject().LocalPosition();
    Draggable::Init();
}

void Slider::SetProgress(FloatArgument newProgress) {
    Draggable::SetProgress(newProgress);
    targetPosition = Lerp(startPosition, endPosition, newProgress);
}

void Slider::TweenProgressUpdate(float val) {
    SetProgress(val);
    GetObject().SetLocalPosition(targetPosition);
    CalculateProgress();
    // While held, the grab is measured afresh from the new place; with the old offset the next
    // HandleDrag would pull the piece back.
    if (pointerDown) offset = GetObject().LocalPosition() - MappedPointer();
}

void Slider::CalculateProgress() {
    const auto progressAt = [this](Vec3 position) {
        return glm::distance(startPosition, position) / glm::distance(startPosition, endPosition);
    };
    ReportProgress(progressAt(GetObject().LocalPosition()), progressAt(targetPosition));
}

void Slider::SetDoUpdate(BoolArgument flag) {
    Draggable::SetDoUpdate(flag);
    velocity = Vec3(0);
    targetPosition = GetObject().LocalPosition();
}

void Slider::OnPointerDown() {
    Draggable::OnPointerDown();
    // Must come before MappedPointer, which uses this depth to place the pointer in the world.
    if (const Camera* camera = GetCamera()) grabDepth = camera->WorldToScreen(GetObject().Position()).z;
    offset = GetObject().LocalPosition() - MappedPointer();
    mousePoint = The<Input>().Pointer();
}

void Slider::HandleDrag() {
    const Vec2 oldMousePos = std::exchange(mousePoint, The<Input>().Pointer());
    // A length, so it is never negative; the target below doesn't depend on it.
    dragDelta = glm::distance(oldMousePos, mousePoint);

    const Vec3 along = Normalized(endPosition - startPosition);
    // On a track from (0, 0, 0) to (10, 0, 0), a grabbed point that leads to (4, 3, 0) gives a
    // target of (4, 0, 0).
    targetPosition = startPosition + along * glm::dot(MappedPointer() + offset - startPosition, along);
    Vector3Extensions::Clamp(targetPosition, Lerp(startPosition, endPosition, minProgress),
                             Lerp(startPosition, endPosition, maxProgress));
}

void Slider::UpdateMovement() {
    Object& object = GetObject();
    if (!targetReached) {
        object.SetLocalPosition(
            Damp(object.LocalPosition(), targetPosition, velocity, smoothing, The<Clock>().Delta()));
    }
    CalculateProgress();
    CheckTargetReached(glm::distance(object.LocalPosition(), targetPosition));
}

Vec3 Slider::MappedPointer() const {
    const Camera* camera = GetCamera();
    // Zero at the press and during the drag alike, so the offset alone holds the target at the
    // place of the press.
    if (!camera) return Vec3(0);
    const Vec3 point = camera->ScreenToWorld({The<Input>().Pointer(), grabDepth});
    const Object* parent = GetObject().Parent();
    return parent ? parent->ToLocal(point) : point;
}

}  // namespace orvex
