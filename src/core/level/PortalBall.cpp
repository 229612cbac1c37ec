/*
 * Sends a ball to its end position and opens the portal there. Init ties a tap on openBall to
 * GoToEndPosition, which detaches the ball, switches the view's camera and starts Jump; the last
 * tween of the jump calls Open, which plays the director and raises Action. EnablePhysics throws
 * the ball loose instead, and after a delay ResetViewPosition turns the view's cameras to it and
 * to the end position. PrepareEnter places the final camera for leaving the level.
 */
#include "core/level/PortalBall.h"

#include "core/level/GameCamera.h"
#include "core/level/View.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/OpenView.h"
#include "core/pieces/Touchable.h"
#include "core/rules/Reactor.h"
#include "core/services/Sounds.h"
#include "engine/animation/Timeline.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "levels/props/Hover.h"

namespace orvex {

using namespace engine;

namespace {

/// Seconds for each metre of the jump.
constexpr float moveTime = 0.6f;
constexpr float delay = 0.05f;
constexpr float spinDegrees = 1080;
/// The share of the jump in which it spins; in the rest it rights itself.
constexpr float spinShare = 0.7f;
/// How far above the seat the view looks, once the ball has been knocked loose.
constexpr float watchHeight = 0.7f;
/// The final camera stands this far above the ball, and this far before it.
constexpr float enterDistance = 0.5f;

}  // namespace

ENGINE_CLASS(PortalBall);
void PortalBall::Describe(Class<PortalBall>& c) {
    c.Base<LogicObject>().Requires<Reactor>().Requires<Hover>();
    c.Field("director", &PortalBall::director).Required();
    c.Field("finalCamera", &PortalBall::finalCamera).Required();
    c.Field("exit", &PortalBall::exit).Required();
    c.Field("openBall", &PortalBall::openBall).Required();
    c.Field("openPortalView", &PortalBall::openPortalView).Required();
    c.Field("trails", &PortalBall::trails)
        .Field("openParticle", &PortalBall::openParticle)
        .Field("resetRestrictionsOnOpen", &PortalBall::resetRestrictionsOnOpen)
        .Field("viewCameraId", &PortalBall::viewCameraId)
        .Field("viewAim", &PortalBall::viewAim)
        .Field("initialOpenView", &PortalBall::initialOpenView)
        .Field("seat", &PortalBall::seat)
        .Field("endPosition", &PortalBall::endPosition)
        .Field("endRotation", &PortalBall::endRotation)
        .Field("jumpHeight", &PortalBall::jumpHeight)
        .Field("stopPhysicsDelay", &PortalBall::stopPhysicsDelay)
        .Callable("GoToEndPosition", &PortalBall::GoToEndPosition)
        .Callable("EnablePhysics", &PortalBall::EnablePhysics);
}

void PortalBall::Assemble(const Value&) {
    // A seat overrides the end position and rotation given as fields; without one those stand.
    if (!seat) return;
    endPosition = seat->Position();
    endRotation = seat->Rotation();
}

Ref<View> PortalBall::PortalView() const {
    return openPortalView->view;
}

void PortalBall::Init() {
    LogicObject::Init();
    hover = GetObject().Get<Hover>();
    // The director has to wait for Open, which plays it after the jump.
    director->playsByItself = false;
    finalCamera->GetObject().SetActive(false);
    if (const Ref<View> view = PortalView()) {
        view->Controller()->AddComponent(exit);
        view->Controller()->AddComponent(openBall);
        // Aimed again whenever the view is switched, as the ball may have moved in the meantime.
        if (viewAim) view->OnEnable.Add(this, [this](bool) { AimView(); });
    }
    AimView();
    GetObject().Get<Reactor>()->AddEvent({openBall->GetDispatcher(), ActionEventType::PointerUp, "GoToEndPosition"});
}

void PortalBall::AimView() {
    if (viewAim) viewAim->SetPosition(GetObject().Position());
}

void PortalBall::PrepareState() {
    director->Stop();
    director->Evaluate();
    // Detached so that no parent carries the ball along while it jumps or falls.
    GetObject().SetParent(nullptr);
    for (const Ref<ParticleEffect>& trail : trails) trail->Play();
}

void PortalBall::GoToEndPosition() {
    // Hovering rests during the flight; Open starts it again.
    hover->StopHover();
    PrepareState();
    if (const Ref<View> view = PortalView()) view->SetCamera(viewCameraId, true, 1);
    if (initialOpenView) initialOpenView->Enable(false);
    Jump();
    Sounds::Instance()->PlaySound("portalOpen");
}

void PortalBall::Jump() {
    using enum TweenEase;
    const Vec3 start = GetObject().Position();
    // The top is straight above the end, so the ball crosses over while rising and then drops
    // straight down.
    const Vec3 top = endPosition + axis::up * jumpHeight;
    // The mean of three distances, at 0.6 seconds a metre. For an end 2 metres away at the same
    // height and a jump height of 1.5, that is (2 + 1.5 + 2.5) / 3 = 2 metres, or 1.2 seconds.
    const float time = (glm::distance(start, endPosition) + jumpHeight + glm::distance(start, top)) / 3 * moveTime;

    const Animate animate(*this);
    animate.Move(top, time / 2).Ease(easeOutCirc).Delay(delay);
    animate.Move(endPosition, time / 2).Ease(easeOutBack).Delay(delay + time / 2);
    animate.LocalTurn(axis::right, spinDegrees, time * spinShare).Ease(easeOutQuad).Delay(delay);
    // Starts as the spin ends. With a time of 1.2 the spin takes 0.84 seconds and this 0.36, so it
    // finishes together with the second move, and Open runs as the ball arrives.
    animate.Rotate(ToEuler(endRotation), time * (1 - spinShare))
        .Ease(easeInOutQuad)
        .Delay(delay + time * spinShare)
        .OnComplete([this] { Open(); });
}

void PortalBall::Open() {
    if (resetRestrictionsOnOpen) openPortalView->ResetDisabledCameras();
    director->Play();
    if (openParticle) openParticle->Play();
    hover->StartHover();
    // Raised last, when the director and the hovering have been started. The level answers it with
    // PortalOpen.
    DispatchAction(ActionEventType::Action);
}

void PortalBall::EnablePhysics(Vector3Argument force, Vector3Argument torque) {
    GetObject().SetActive(true);
    hover->StopHover();
    PrepareState();
    Body& body = GetObject().GetOrAdd<Body>();
    body.AddLocalForce(force);
    body.AddLocalTorque(torque);
    // Physics is ended by time, whether or not the ball has come to rest.
    CallLater("ResetViewPosition", stopPhysicsDelay, [this] { ResetViewPosition(); });
}

void PortalBall::ResetViewPosition() {
    // Without the body, physics no longer competes with the tweens of a later jump.
    if (Body* body = GetObject().Get<Body>()) body->Destroy();
    const Ref<View> view = PortalView();
    if (!view) return;
    view->SetCameraLookAt(0, GetObject().Position());
    view->SetCameraLookAt(1, endPosition + axis::up * watchHeight);
    view->Enable(true);
}

void PortalBall::PrepareEnter() {
    hover->StopHover();
    // The ball must be still before the camera is placed, since the camera is set by the ball's
    // position and does not follow it.
    CancelTweens(GetObject());
    Object& eye = finalCamera->GetObject();
    const Vec3 target = eye.Parent()->Position();
    // Standing at the current camera and looking at the target serves to get the directions for
    // the next step, so that the final camera approaches from the player's side.
    eye.SetPosition(GameCamera::CurrentCamera->GetObject().Position());
    eye.LookAt(target);
    // Half a metre up and half a metre back along the line of sight: looking along (0, 0, 1) with
    // up at (0, 1, 0), the offset is (0, 0.5, -0.5). The move changes the line to the target,
    // hence the second LookAt.
    eye.SetPosition(GetObject().Position() + (eye.Up() - eye.Forward()) * enterDistance);
    eye.LookAt(target);
}

}  // namespace orvex
