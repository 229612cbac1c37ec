/*
 * Turns swipes and requests for a pose into goals for `rigAnimation`, whose result `LateUpdate`
 * writes to the main camera. The mode decides what a request does: swipes turn the orbit only in
 * `Explore`, and the first return from `Start` becomes a fly-in. `GoToView` notes the corner it
 * leaves, for `GotoMainCamera` to find again.
 */
#include "core/level/GameCamera.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/flow/Game.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "ui/framework/ResolutionManager.h"

namespace orvex {

using namespace engine;

namespace {

/// The most degrees by which the end of a swipe tips the choice of a corner.
constexpr float mostSnapBias = 30;
constexpr float lookTargetTime = 0.5f;

}  // namespace

ENGINE_CLASS(GameCamera);
void GameCamera::Describe(Class<GameCamera>& c) {
    c.Field("doSnap", &GameCamera::doSnap)
        .Field("snapPosition", &GameCamera::snapPosition)
        .Field("orbitSettings", &GameCamera::orbitSettings)
        .Field("shakeSettings", &GameCamera::shakeSettings);
}

void GameCamera::Created() {
    CurrentCamera = mainCamera = GetObject().GetInTree<Camera>();
}

void GameCamera::Enabled() {
    TransformExtensions::Reset(GetObject(), false);
}

void GameCamera::LateUpdate() {
    rigAnimation.AdvanceAnimation(shakeSettings, The<Clock>().Delta());
    // Until it is first sent somewhere, the camera stays as its scene has it.
    if (rigAnimation.current.Valid()) rigAnimation.WriteToCamera(shakeSettings, *mainCamera);
}

// The swipe is kept in every mode, as `GetClosestSnap` later uses it for its lean.
void GameCamera::OnDelta(Vec2 delta) {
    initialVelocity = delta;
    if (mode == CameraMode::Explore) rigAnimation.UpdateOrbit(*orbitSettings, delta.x, -delta.y);
}

float GameCamera::GetClosestSnap() {
    // The exchange uses the swipe up, so it leans a single choice. A heading of 80 is closest to
    // 45, but with a swipe of 20 it counts as 100 and goes to 135.
    const float heading = GetAngle() + std::clamp(std::exchange(initialVelocity.x, 0), -mostSnapBias, mostSnapBias);
    const auto closest =
        std::ranges::min_element(snapAngles, {}, [&](float angle) { return std::abs(DeltaAngle(angle, heading)); });
    snapPosition = static_cast<int>(closest - snapAngles.begin());
    return *closest;
}

void GameCamera::Snap() {
    if (mode != CameraMode::Explore || !doSnap) return;
    rigAnimation.TurnTo(GetClosestSnap());
    rigAnimation.SetAnimationTime(orbitSettings->SnapAnimationTime);
}

void GameCamera::GotoMainCamera(int snapPos) {
    CurrentCamera = mainCamera;
    const bool isTablet = ResolutionManager::ScreenRatio() == ResolutionManager::RatioType::Tablet;
    rigAnimation.SetDistanceAdjust(isTablet ? orbitSettings->tabletAdjustOrbitDistance : 0);

    // The old mode is needed by each choice below, while the new one must already hold when
    // `FlyIn` returns early.
    const CameraMode from = std::exchange(mode, CameraMode::Explore);
    if (from == CameraMode::Start) return FlyIn();

    if (IsSnapPosition(snapPos)) {
        snapPosition = snapPos;
    } else if (snapPos == closestSnap && from != CameraMode::Explore && leftFrom) {
        // The corner nearest to a close-up's own heading may be another than the one the player looked from.
        snapPosition = *leftFrom;
        // `GetClosestSnap` is not called on this path, so a leftover swipe is dropped here, or it
        // would tip the next snap.
        initialVelocity.x = 0;
    } else {
        // An index such as 4 is reported, then treated as a wish for the nearest corner.
        if (snapPos != closestSnap) log::Error("There is no snap position {}", snapPos);
        GetClosestSnap();
    }
    const float time = Game::Instance()->gameSettings->viewZoomOutTime;
    rigAnimation.ExitToOrbit(*orbitSettings, time, doSnap && from != CameraMode::Explore, snapAngles[snapPosition]);
}

void GameCamera::FlyIn() {
    CameraTarget start = orbitSettings->InitialCameraTarget;
    // The default of 0 stands for the orbit's own field of view.
    if (start.fieldOfView <= 0) start.fieldOfView = orbitSettings->FieldOfView;
    rigAnimation.CutTo(orbitSettings->FinalCameraTarget);
    rigAnimation.UpdateOrbit(*orbitSettings, 0, 0);
    // A start with its eye on its target gives no direction to look in, so it is passed over.
    if (start.Valid()) rigAnimation.AnimateFrom(start);
    rigAnimation.SetAnimationTime(start.animationTime);
}

void GameCamera::GoToView(Camera& viewCamera, float arriveSensitivity) {
    // Only when leaving the orbit: going from one view to another keeps the corner that the player
    // first left.
    if (mode == CameraMode::Explore) leftFrom = snapPosition;
    CurrentCamera = &viewCamera;
    const Object& eye = viewCamera.GetObject();
    const GameSettings& settings = *Game::Instance()->gameSettings;
    const float way = glm::distance(mainCamera->GetObject().Position(), eye.Position());
    // `viewZoomInTime` is seconds per unit of way: at 0.2, a way of 5 takes 1 second. The
    // sensitivity comes after the limits, so it can go beyond them.
    const float time =
        std::clamp(way * settings.viewZoomInTime, settings.viewZoomInMinTime, settings.viewZoomInMaxTime);
    rigAnimation.AnimateTo({eye.Position(), eye.Parent()->Position(), viewCamera.fieldOfView, viewCamera.nearClip,
                            time * arriveSensitivity});
    mode = CameraMode::View;
}

// Leaves the mode alone, so in `Explore` a swipe still turns the orbit.
void GameCamera::SetLookTarget(Vec3 lookAt, Vec3 eyePos) {
    rigAnimation.AnimateTo({eyePos, lookAt, orbitSettings->FieldOfView, orbitSettings->nearClipPlane, lookTargetTime});
}

float GameCamera::GetAngle() const {
    return glm::degrees(rigAnimation.final.lookOffset.yaw_rad);
}

void GameCamera::SetAngle(float yaw, float pitch) {
    rigAnimation.final.lookOffset.yaw_rad = yaw;
    rigAnimation.final.lookOffset.pitch_rad = pitch;
}

// The offset holds radians, so 90 adds about 1.57.
void GameCamera::AddAngle(float degrees) {
    rigAnimation.final.lookOffset.yaw_rad += glm::radians(degrees);
}

}  // namespace orvex
