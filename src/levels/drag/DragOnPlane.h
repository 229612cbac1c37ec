#pragma once

#include <optional>

#include "core/services/Sound.h"
#include "engine/tween/Ease.h"
#include "levels/drag/DragBase.h"

namespace engine {
class Body;
class BoxCollider;
}  // namespace engine

namespace orvex {

/// A piece that follows the finger over an unseen plane.
class DragOnPlane : public DragBase {
public:
    static void Describe(engine::Class<DragOnPlane>& c);

    /// Its up axis is the plane's normal, and the piece stays within its box collider, which may be switched off.
    engine::Ref<engine::Object> plane;

    /// In its parent's space. It glides there, unless `instant`.
    void SetTargetPosition(Vector3Argument newTarget, BoolArgument instant);

protected:
    void Assemble(const engine::Value& source) override;
    void Init() override;
    void OnPointerDown() override;
    void HandleDrag() override;
    void UpdateMovement() override;
    virtual void CalculateDragOffset();
    /// Forgets where it was heading.
    void Halt();

private:
    /// In the world; nothing when the pointer misses the plane.
    std::optional<engine::Vec3> PointerOnPlane() const;

    engine::Ref<engine::BoxCollider> planeBounds;
    engine::Vec3 targetPosition{0};
    engine::Vec3 velocity{0};
    /// From the finger to the piece, in the world.
    engine::Vec3 offset{0};
};

/// The plug of a cable. It floats while it is held, falls when it is let go, and seats itself for good once it is near
/// its socket, raising `CableConnect` with its name. Its own collider comes and goes with its view, so the one that it
/// lands on belongs on a child.
class CableHandle : public DragOnPlane {
public:
    static void Describe(engine::Class<CableHandle>& c);

    bool connected = false;

    void EnablePlugging(BoolArgument flag) { canPlug = flag; }
    /// The socket that it goes into; empty when it has none.
    const engine::Ref<engine::Object>& Target() const { return target; }
    /// From wherever it is. Nothing happens without a socket, or while it may not be plugged.
    void Connect();
    bool HintEnabled() const override { return hintEnabled && canPlug; }

protected:
    void Init() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPressAbandoned() override { Drop(); }
    void UpdateMovement() override;
    void PostMovementUpdate() override { ConnectIfNear(); }
    void PhysicsStep() override;

private:
    void ConnectIfNear();
    void Drop();
    void SetFloating(bool floating);

    /// The socket, whose +z points out of it.
    engine::Ref<engine::Object> target;
    /// How it is turned within its parent while it is held or plugged, and the degrees a second that take it there.
    engine::Quat pickOrientation = engine::noRotation;
    float rotationSpeed = 500;
    bool canPlug = true;
    /// It may also connect while it lies free.
    bool connectWithPhysics = false;
    float connectDistance = 0.1f;
    /// It lines up this far in front of the socket before it goes in.
    float connectInitialDistance = 0.3f;
    engine::TweenEase connectEasing = engine::TweenEase::easeInBack;
    Sound soundOnPlugged;
    Sound soundOnDragged;

    engine::Ref<engine::Body> handleRigidbody;
};

}  // namespace orvex
