/*
 * Keeps a camera's pose as two sets of values: `final`, where it is heading, and `current`, what
 * it shows. Requests for a target go through `HeadFor` or `JumpTo`, and orbit moves are worked out
 * from `final` by `OrbitFrom`. `AdvanceAnimation` then moves `current` a step closer, and
 * `WriteToCamera` copies it to the scene. The yaws may lie outside one turn, because their plain
 * difference decides which way and how far the camera turns.
 */
#include "core/level/RigAnimationState.h"

#include <algorithm>

#include "core/level/OrbitSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace orvex {

using namespace engine;
using namespace CameraMathUtility;

namespace {

constexpr float nearestClip = 0.3f;
constexpr float similarWithin = 0.01f;

/// The place on the orbit that a swipe leads to from `base`.
RigAnimationItems OrbitFrom(const RigAnimationItems& base, const OrbitSettings& settings, Vec2 swipe) {
    // Without a valid base the orbit starts at its initial height and yaw, and the swipe is
    // ignored.
    float height = settings.InitialNormalizedY;
    float yaw = glm::radians(settings.InitialYaw);
    if (base.Valid()) {
        // The height is read back from the look target as a share of its range. With a
        // `SensitivityPitch` of 50, a `swipe.y` of 0.2 adds 0.1 to it.
        height = settings.LookAtYRange().Normalize(base.lookTarget.y) + settings.SensitivityPitch / 100 * swipe.y;
        yaw = Finite(base.lookOffset.yaw_rad + glm::radians(settings.SensitivityYaw * swipe.x));
    }
    // The height alone settles the rest: it gives the pitch, and the pitch's place in its range
    // gives the distance.
    const float pitch = settings.EvaluatePitch(Clamp01(height));
    const float distance = settings.EvaluateLookDistance(settings.PitchRange().Normalize(pitch));
    return {.lookTarget = axis::up * settings.LookAtYRange().Evaluate(height),
            .fieldOfView = settings.FieldOfView,
            .lookOffset = {yaw, glm::radians(pitch), distance},
            .nearClipPlane = settings.nearClipPlane};
}

}  // namespace

RigAnimationItems RigAnimationItems::Of(const CameraTarget& target) {
    return {target.lookTarget, target.fieldOfView, target.LookOffset(), target.nearClipPlane};
}

// Adds up lengths and degrees, so the limit holds for the sum: an aim off by 0.004 and a field of
// view off by 0.005 still count as similar. The near clip plane is not compared.
bool RigAnimationItems::SimilarTo(const RigAnimationItems& other) const {
    const float aim = glm::distance(lookTarget, other.lookTarget);
    const float offset = glm::distance(lookOffset.GetVector(), other.lookOffset.GetVector());
    return aim + offset + std::abs(fieldOfView - other.fieldOfView) < similarWithin;
}

void RigAnimationState::AnimateTo(const CameraTarget& target) {
    HeadFor(RigAnimationItems::Of(target), target.animationTime);
    TakeShortArc();
}

void RigAnimationState::CutTo(const CameraTarget& target) {
    HeadFor(RigAnimationItems::Of(target), 0);
    TakeShortArc();
}

// `final` keeps its place here, and only `current` jumps.
void RigAnimationState::AnimateFrom(const CameraTarget& target) {
    JumpTo(RigAnimationItems::Of(target));
    SetAnimationTime(target.animationTime);
    // Set outright, since `SetAnimationTime` may have chosen the longer rest of an earlier move.
    time_total = target.animationTime;
    TakeShortArc();
}

void RigAnimationState::UpdateOrbit(const OrbitSettings& settings, float deltaYaw, float deltaPitch) {
    const Vec2 swipe{Finite(deltaYaw), Finite(deltaPitch)};
    // Starts from `final` and not from `current`, so that swipes add up while the camera still
    // lags behind.
    RigAnimationItems items = OrbitFrom(final, settings, swipe);
    // `OrbitFrom` works the distance out afresh from the pitch, so these two do not pile up from
    // call to call.
    items.lookOffset.distance += distanceOffset + distanceAdjust;
    // Without this, a call with no swipe would replace the time of a move already under way to the
    // same place, such as the one that `ExitToOrbit` sets.
    if (swipe == Vec2(0) && time_left > 0 && items.SimilarTo(final)) return;
    HeadFor(items, settings.OrbitAnimationTime);

    // A long swipe can queue up a full turn, but the angles themselves stay small.
    const float travel = std::clamp(Finite(final.lookOffset.yaw_rad - current.lookOffset.yaw_rad), -2 * pi, 2 * pi);
    // `travel` is taken before the wrap and added again after it, so the turn is kept: from 7 to 8
    // radians becomes about 0.72 to 1.72.
    current.lookOffset.yaw_rad = Mod2PI(current.lookOffset.yaw_rad);
    final.lookOffset.yaw_rad = current.lookOffset.yaw_rad + travel;
}

void RigAnimationState::ExitToOrbit(const OrbitSettings& settings, float animationTime, bool exitViewSnap,
                                    float snapAngle) {
    if (exitViewSnap) {
        // `OrbitFrom` reads height and yaw from `final`, so both must be set before `UpdateOrbit`.
        final.lookTarget.y = settings.LookAtYRange().Evaluate(settings.ExitViewNormalizedY);
        TurnTo(snapAngle);
    }
    UpdateOrbit(settings, 0, 0);
    // Comes last, because `UpdateOrbit` may have set the orbit's own time.
    SetAnimationTime(animationTime);
}

void RigAnimationState::TurnTo(float degrees) {
    float& yaw = final.lookOffset.yaw_rad;
    // From 350 to 10 degrees this adds 20 and leaves 370. The yaw is not wrapped, or the camera
    // would go the long way.
    yaw += glm::radians(DeltaAngle(glm::degrees(yaw), degrees));
}

void RigAnimationState::SetAnimationTime(float seconds) {
    // With 3 seconds left, a request for 0.5 gives 1; with 0.4 left it gives 0.5.
    time_total = time_left = std::max(Clamp01(time_left), seconds);
}

void RigAnimationState::AddShake(float trauma, float sustainTime) {
    shake.time_sustain = std::max(shake.time_sustain, sustainTime);
    shake.trauma += trauma;
}

void RigAnimationState::AdvanceAnimation(const ShakeSettings& shakeSettings, float deltaTime) {
    const float step = Clamp01(deltaTime);
    time_left -= step;
    if (time_left < 0 || time_left > time_total) time_left = 0;

    // `velocity` has the same layout as the poses, so one selector finds a value, its goal and its
    // speed. An animated field that is added needs its own line below, or it changes only on a
    // jump. The damping uses `time_total`, so it goes on after `time_left` has reached 0.
    const auto glide = [&](auto part) {
        part(current) = Damp(part(current), part(final), part(velocity), time_total, step);
    };
    glide([](RigAnimationItems& items) -> Vec3& { return items.lookTarget; });
    glide([](RigAnimationItems& items) -> float& { return items.fieldOfView; });
    glide([](RigAnimationItems& items) -> float& { return items.lookOffset.yaw_rad; });
    glide([](RigAnimationItems& items) -> float& { return items.lookOffset.pitch_rad; });
    glide([](RigAnimationItems& items) -> float& { return items.lookOffset.distance; });
    glide([](RigAnimationItems& items) -> float& { return items.nearClipPlane; });
    shake.Advance(shakeSettings, step);
}

void RigAnimationState::WriteToCamera(const ShakeSettings& shakeSettings, Camera& camera) const {
    Object& eye = camera.GetObject();
    eye.SetPosition(current.lookTarget - current.lookOffset.GetVector());
    // From the angles, so that looking straight down keeps its heading.
    eye.SetEuler(glm::degrees(Vec3(current.lookOffset.pitch_rad, current.lookOffset.yaw_rad, 0)));
    camera.fieldOfView = current.fieldOfView;
    camera.nearClip = std::max(current.nearClipPlane, nearestClip);
    // Comes after the pose is set, and `current` never holds the shake, so it cannot build up over
    // frames.
    shake.Apply(shakeSettings, eye, current.lookTarget);
}

void RigAnimationState::HeadFor(const RigAnimationItems& items, float seconds) {
    final = items;
    // With no time, or no valid pose to start from, it falls through to the cut, which also ends
    // any shake.
    if (seconds > 0 && current.Valid()) return SetAnimationTime(seconds);
    JumpTo(items);
    time_total = time_left = 0;
}

void RigAnimationState::JumpTo(const RigAnimationItems& items) {
    current = items;
    velocity = {};
    shake = {};
}

void RigAnimationState::TakeShortArc() {
    float& to = final.lookOffset.yaw_rad;
    to = Mod2PI(to);
    // Shifts `current` by whole turns and leaves `final` wrapped. With `final` at 0.2 and
    // `current` at 6.2, `current` becomes about -0.08, and the camera turns 0.28 instead of 6.
    current.lookOffset.yaw_rad = to + Mod2PI(current.lookOffset.yaw_rad - to);
}

}  // namespace orvex
