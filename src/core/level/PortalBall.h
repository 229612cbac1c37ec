#pragma once

#include <vector>

#include "core/level/LogicObject.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class ParticleEffect;
class Timeline;
}  // namespace engine

namespace orvex {

class Hover;
class OpenView;
class Touchable;
class View;

/// The key to a level's exit. Tapped in the portal's view, it jumps to its seat and opens the portal, and then raises
/// Action. Nothing here guards the exit: the timeline hides it until the portal is open.
class PortalBall : public LogicObject {
public:
    static void Describe(engine::Class<PortalBall>& c);

    /// The pose for stepping in. It looks at its parent.
    engine::Ref<engine::Camera> finalCamera;
    engine::Ref<Touchable> exit;
    engine::Ref<Touchable> openBall;
    /// Leads from the room into the portal's view.
    engine::Ref<OpenView> openPortalView;

    void Init() override;
    void GoToEndPosition();
    /// Knocks it loose, with a push along its own axes. Where it comes to lie, the portal's view is enabled on it.
    void EnablePhysics(Vector3Argument force, Vector3Argument torque);
    /// Holds it still, and puts the final camera just before it.
    void PrepareEnter();

private:
    void Assemble(const engine::Value& source) override;

    engine::Ref<View> PortalView() const;
    void AimView();
    void PrepareState();
    void Jump();
    void Open();
    void ResetViewPosition();

    engine::Ref<engine::Timeline> director;
    std::vector<engine::Ref<engine::ParticleEffect>> trails;
    engine::Ref<engine::ParticleEffect> openParticle;
    /// An open portal can be reached from every corner.
    bool resetRestrictionsOnOpen = true;
    /// The view's pose that watches the jump.
    int viewCameraId = 1;
    /// What the view's first pose looks at. It is put on the ball whenever the view is enabled.
    engine::Ref<engine::Object> viewAim;
    /// Disabled at the jump.
    engine::Ref<OpenView> initialOpenView;

    /// When given, its pose in the world is the end position and rotation.
    engine::Ref<engine::Object> seat;
    engine::Vec3 endPosition{0};
    engine::Quat endRotation = engine::noRotation;
    float jumpHeight = 2;
    float stopPhysicsDelay = 2.3f;

    engine::Ref<Hover> hover;
};

}  // namespace orvex
