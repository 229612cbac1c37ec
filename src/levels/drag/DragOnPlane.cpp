/*
 * Moves a piece over a bounded plane, and builds the plug of a cable on top of that. The pointer's
 * ray is cut with the plane, the result is held within the box and turned into a target in the
 * parent's space, and the piece is damped towards it. The plug changes hands between this
 * movement, while it is held, and its rigid body, while it is loose; doUpdate and the body's
 * kinematic flag must therefore switch together. Connecting ends both and leaves the plug to
 * tweens.
 */
#include "levels/drag/DragOnPlane.h"

#include "core/services/Sounds.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float approachSeconds = 0.2f;
constexpr float seatSeconds = 0.5f;

Quat TurnTowards(Quat from, Quat to, float mostDegrees) {
    // The absolute value is there because a quaternion and its negative are the same rotation, and
    // the cap because rounding can push the dot product past 1, where acos has no result. For 90
    // degrees apart and a limit of 9, the slerp goes a tenth of the way.
    const float angle = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
    return angle <= mostDegrees ? to : glm::slerp(from, to, mostDegrees / angle);
}

}  // namespace

ENGINE_CLASS(DragOnPlane);
void DragOnPlane::Describe(Class<DragOnPlane>& c) {
    c.Base<DragBase>()
        .Field("plane", &DragOnPlane::plane)
        .Callable("SetTargetPosition", &DragOnPlane::SetTargetPosition);
}

void DragOnPlane::Assemble(const Value& source) {
    if (plane && !plane->Get<BoxCollider>()) source.Fail("the plane to drag on needs a BoxCollider");
}

void DragOnPlane::Init() {
    Halt();
    if (!plane) return;
    planeBounds = plane->Get<BoxCollider>();
    if (MeshRenderer* renderer = plane->Get<MeshRenderer>()) renderer->SetEnabled(false);
}

void DragOnPlane::SetTargetPosition(Vector3Argument newTarget, BoolArgument instant) {
    targetPosition = newTarget;
    if (instant) GetObject().SetLocalPosition(targetPosition);
}

void DragOnPlane::Halt() {
    // Without this the first update would glide the piece to the target's initial value, its
    // parent's origin.
    targetPosition = GetObject().LocalPosition();
    velocity = Vec3(0);
}

void DragOnPlane::OnPointerDown() {
    DragBase::OnPointerDown();
    CalculateDragOffset();
}

void DragOnPlane::CalculateDragOffset() {
    if (const auto hit = PointerOnPlane()) offset = GetObject().Position() - planeBounds->NearestPoint(*hit);
}

void DragOnPlane::HandleDrag() {
    const auto hit = PointerOnPlane();
    if (!hit) return;
    // The offset is added before the clamp, so it is the piece that stays in the box, not the
    // finger. With an edge at 2 and an offset of 0.3, a finger at 1.9 gives 2.2 and so 2.
    const Vec3 point = planeBounds->NearestPoint(*hit + offset);
    const Object* parent = GetObject().Parent();
    targetPosition = parent ? parent->ToLocal(point) : point;
}

void DragOnPlane::UpdateMovement() {
    Object& object = GetObject();
    object.SetLocalPosition(Damp(object.LocalPosition(), targetPosition, velocity, smoothing, The<Clock>().Delta()));
}

std::optional<Vec3> DragOnPlane::PointerOnPlane() const {
    const Camera* camera = GetCamera();
    if (!camera || !planeBounds) return std::nullopt;
    const Ray ray = camera->ScreenRay(The<Input>().Pointer());
    const Plane dragPlane{plane->Position(), plane->Up()};
    const std::optional<float> distance = dragPlane.Cast(ray);
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

ENGINE_CLASS(CableHandle);
void CableHandle::Describe(Class<CableHandle>& c) {
    c.Base<DragOnPlane>()
        .Requires<Body>()
        .Field("target", &CableHandle::target)
        .Field("pickOrientation", &CableHandle::pickOrientation)
        .Field("rotationSpeed", &CableHandle::rotationSpeed)
        .Field("canPlug", &CableHandle::canPlug)
        .Field("connectWithPhysics", &CableHandle::connectWithPhysics)
        .Field("connectDistance", &CableHandle::connectDistance)
        .Field("connectInitialDistance", &CableHandle::connectInitialDistance)
        .Field("connectEasing", &CableHandle::connectEasing)
        .Field("soundOnPlugged", &CableHandle::soundOnPlugged)
        .Field("soundOnDragged", &CableHandle::soundOnDragged)
        .Callable("EnablePlugging", &CableHandle::EnablePlugging)
        .Callable("Connect", &CableHandle::Connect);
}

void CableHandle::Init() {
    DragOnPlane::Init();
    // It stays off until a press. Otherwise PostMovementUpdate would also connect a loose plug
    // when connectWithPhysics is off.
    doUpdate = false;
    handleRigidbody = GetObject().Get<Body>();
}

void CableHandle::OnPointerDown() {
    DragOnPlane::OnPointerDown();
    // It has fallen since it was last held.
    Halt();
    doUpdate = true;
    SetFloating(true);
    Sounds::Instance()->PlaySound(soundOnDragged);
}

void CableHandle::OnPointerUp() {
    DragOnPlane::OnPointerUp();
    Drop();
}

void CableHandle::Drop() {
    doUpdate = false;
    SetFloating(false);
    Sounds::Instance()->StopSound(soundOnDragged.soundId);
}

void CableHandle::SetFloating(bool floating) {
    if (!handleRigidbody) return;
    handleRigidbody->isKinematic = floating;
    handleRigidbody->useGravity = !floating;
    // Cleared both ways, so a plug that is let go drops from rest instead of being thrown.
    handleRigidbody->velocity = Vec3(0);
}

void CableHandle::UpdateMovement() {
    if (!pointerDown || connected) return;
    DragOnPlane::UpdateMovement();
    Object& plug = GetObject();
    plug.SetLocalRotation(TurnTowards(plug.LocalRotation(), pickOrientation, rotationSpeed * The<Clock>().Delta()));
}

void CableHandle::PhysicsStep() {
    if (inited && !pointerDown && connectWithPhysics) ConnectIfNear();
}

void CableHandle::ConnectIfNear() {
    // This is asked again and again while the plug is near; Connect itself turns down repeats. A
    // plug held there while canPlug is false goes in soon after that is switched on.
    if (target && glm::distance(GetObject().Position(), target->Position()) <= connectDistance) Connect();
}

void CableHandle::Connect() {
    if (connected || !canPlug || !target) return;
    connected = true;
    // No release will follow to stop it.
    if (std::exchange(pointerDown, false)) Sounds::Instance()->StopSound(soundOnDragged.soundId);
    doUpdate = false;
    SetFloating(true);
    Enable(false);

    // The place is read once, so a socket that moves later is not followed.
    const Vec3 seat = target->Position();
    Animate(*this)
        .Move(seat + target->Forward() * connectInitialDistance, approachSeconds)
        .Ease(TweenEase::easeOutCubic);
    // The delay lets the approach end first: the plug is lined up at 0.2 seconds, and is seated
    // with its sound at 0.7.
    Animate(*this).Move(seat, seatSeconds).Ease(connectEasing).Delay(approachSeconds).OnComplete([this] {
        Sounds::Instance()->PlaySound(soundOnPlugged);
    });
    GetObject().SetLocalRotation(pickOrientation);
    // Raised at once, while the plug is still on its way to the socket.
    DispatchAction(ActionEventType::CableConnect, GetObject().name);
}

}  // namespace orvex
