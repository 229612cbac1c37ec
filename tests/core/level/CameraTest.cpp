/*
 * Exercises the orbiting camera at two levels: the bare rig arithmetic, with no world loaded, and
 * a GameCamera in a running level. The first tests drive a RigAnimationState by hand and compare
 * its current and final poses. The others swipe, snap and send the rig to a pose and back, letting
 * frames pass before they read where it flew. The corners 0 to 3 lie at 45, 135, 225 and 315
 * degrees.
 */
#include <limits>

#include "core/level/GameCamera.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/game/RunningGameTest.h"

namespace orvex {
namespace {

using namespace engine;
using support::IsWithin;
using support::Near;

CameraTarget Facing(float yaw, float seconds) {
    return {.eyePosition = -YawPitchDist{yaw, 0, 10}.GetVector(), .fieldOfView = 20, .animationTime = seconds};
}

TEST(RigAnimation, LooksDownOrLevelButNeverUp) {
    EXPECT_FLOAT_EQ(YawPitchDist::Of({0, -3, 0}).pitch_rad, pi / 2);
    EXPECT_EQ(YawPitchDist::Of({0, 3, 4}).pitch_rad, 0);
    EXPECT_THAT(YawPitchDist::Of({1, -2, -3}).GetVector(), Near(1, -2, -3));
}

// From 3 to -3 radians the short way leads on across pi, by 2 * pi - 6 or about 0.28, so the final
// yaw is allowed to exceed pi.
TEST(RigAnimation, CutsToItsFirstPoseAndThenTurnsTheShortWay) {
    RigAnimationState rig;
    rig.AnimateTo(Facing(3, 1));
    EXPECT_NEAR(rig.current.lookOffset.yaw_rad, 3, 1e-4);

    rig.AnimateTo(Facing(-3, 1));
    EXPECT_NEAR(rig.final.lookOffset.yaw_rad - rig.current.lookOffset.yaw_rad, 2 * pi - 6, 1e-4);
}

TEST(RigAnimation, QueuesUpOneTurnAtMostAndIgnoresASwipeThatIsNoNumber) {
    const OrbitSettings settings;
    RigAnimationState rig;
    rig.UpdateOrbit(settings, 0, 0);
    rig.UpdateOrbit(settings, 1e5f, 0);
    // The axes are judged apart: NaN leaves the yaw's queued turn alone, while the infinite tilt
    // ends at PitchMax.
    rig.UpdateOrbit(settings, std::numeric_limits<float>::quiet_NaN(), infinity);
    EXPECT_NEAR(rig.final.lookOffset.yaw_rad - rig.current.lookOffset.yaw_rad, 2 * pi, 1e-4);
    EXPECT_NEAR(glm::degrees(rig.final.lookOffset.pitch_rad), settings.PitchMax, 1e-2);
}

TEST(RigAnimation, TiltsAndBacksOffAlongItsCurves) {
    const OrbitSettings settings{.InitialNormalizedY = 0,
                                 .PitchByLookY{{0, 0}, {.5f, .8f}, {1, 1}},
                                 .LookDistanceMax = 50,
                                 .SensitivityPitch = 1};
    RigAnimationState rig;
    rig.UpdateOrbit(settings, 0, 0);
    rig.SetDistanceOffset(2);
    rig.UpdateOrbit(settings, 0, 25);
    EXPECT_NEAR(glm::degrees(rig.final.lookOffset.pitch_rad), 36, 1e-2);
    EXPECT_NEAR(rig.final.lookOffset.distance, 46, 1e-2);
}

TEST(RigAnimation, AShakeHoldsOnlyForItsSustainTime) {
    // Trauma loses .1 a step, but waits at TraumaSustain until its sustain time is up. At 1.9 of 2
    // seconds it still holds .3; by 2.4 that has run out too. With no sustain it passes .3
    // unhindered: 1 - .9 = .1.
    const auto traumaAfter = [](float sustain, int tenths) {
        RigAnimationState rig;
        rig.AddShake(1, sustain);
        for (int i = 0; i < tenths; ++i) rig.AdvanceAnimation({.TraumaSustain = .3f, .DecayTime = 1}, .1f);
        return rig.shake.trauma;
    };
    EXPECT_NEAR(traumaAfter(0, 9), .1f, 1e-4);
    EXPECT_NEAR(traumaAfter(2, 19), .3f, 1e-4);
    EXPECT_EQ(traumaAfter(2, 24), 0);
}

class OrbitCamera : public support::RunningGameTest {
protected:
    OrbitCamera() {
        Write("Settings/Story.yaml", "{class: SceneSettings, chapters: [{name: Only, levels: [{id: 60}]}]}");
        Write("Scenes/Level60.yaml",
              "{use: Rooms/Room, with: {id: 60}, RoomCheck: none, objects: {Theme: {if: false}}}");
        Start();
        GoTo("Level60");
        // Pose is given no rotation: the camera looks from it to its parent, Aim, which is (0, -3,
        // 4) / 5 = (0, -.6, .8).
        rig = Load(R"(
GameCamera: {}
objects:
  Lens: {Camera: {}}
  Aim: {at: [1, 2, 3], objects: {Pose: {at: [0, 3, -4], active: false, Camera: {fieldOfView: 30}}}}
)")
                  .Get<GameCamera>();
        rig->GotoMainCamera(GameCamera::closestSnap);
    }

    // SetAngle takes radians, whereas GetAngle answers in degrees.
    void Face(float degrees) { rig->SetAngle(glm::radians(degrees), 0); }
    void VisitPose() { rig->GoToView(*Find("Aim/Pose").Get<Camera>(), 1); }
    Vec3 Eye() const { return rig->mainCamera->GetObject().Position(); }

    Ref<GameCamera> rig;
};

TEST_F(OrbitCamera, FliesInToItsFirstCornerAndOnToAPose) {
    Step();
    EXPECT_THAT(Eye(), IsWithin(.2f, Vec3(50.4f, 50.24f, 14.4f)));
    Wait(8);
    EXPECT_THAT(Eye(), IsWithin(.02f, Vec3(24.495f, 22.4f, 24.495f)));

    VisitPose();
    rig->OnDelta({300, 0});
    Wait(3);
    EXPECT_THAT(Eye(), Near(1, 5, -1));
    EXPECT_THAT(rig->mainCamera->GetObject().Forward(), Near(0, -.6f, .8f));
    EXPECT_NEAR(rig->mainCamera->fieldOfView, 30, 1e-3);
    EXPECT_EQ(&GameCamera::CurrentCamera->GetObject(), &Find("Aim/Pose"));
}

TEST_F(OrbitCamera, SnapsTheShortWayToTheCornerThatTheSwipeLeansTo) {
    // The border between corners 1 and 2 is 180. A swipe of 40 carries 170 across it, but even 400
    // does not carry 140, so the lean is bounded. Whole turns are kept: -190 goes to -225, which
    // is corner 1 at 135 - 360.
    const struct {
        float heading, lastSwipe, snapped;
        int corner;
    } cases[] = {{179, 0, 135, 1}, {170, 40, 225, 2}, {140, 400, 135, 1}, {-190, 0, -225, 1}, {-20, 0, -45, 3}};
    for (const auto& [heading, lastSwipe, snapped, corner] : cases) {
        // The swipe comes first because Face overrides the heading it produces; its lean is what
        // is left for Snap to weigh.
        rig->OnDelta({lastSwipe, 0});
        Face(heading);
        rig->Snap();
        EXPECT_NEAR(rig->GetAngle(), snapped, 1e-2) << heading;
        EXPECT_EQ(rig->snapPosition, corner) << heading;
    }
}

TEST_F(OrbitCamera, TurnsToACornerOnlyWhenItLeavesAPose) {
    Face(100);
    rig->GotoMainCamera(GameCamera::closestSnap);
    EXPECT_NEAR(Wrap(rig->GetAngle(), 360), 100, 1e-2);

    VisitPose();
    rig->GotoMainCamera(3);
    EXPECT_NEAR(Wrap(rig->GetAngle(), 360), 315, 1e-2);
    EXPECT_EQ(GameCamera::CurrentCamera, rig->mainCamera);

    support::LogCapture log;
    VisitPose();
    // There is no corner 4: it is logged as an error and corner 0 is taken instead.
    rig->GotoMainCamera(4);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(rig->snapPosition, 0);
}

// The pose looks along the corner 0's side of the room: a player who came to it from another corner goes back there.
TEST_F(OrbitCamera, LeavingAPoseForTheClosestCornerGoesBackToTheOneItWasLeftFrom) {
    Face(140);
    rig->Snap();
    VisitPose();
    // Once the flight is over the camera has the pose's heading, so the corner to return to must
    // have been remembered.
    Wait(3);
    rig->GotoMainCamera(GameCamera::closestSnap);
    EXPECT_EQ(rig->snapPosition, 1);
    EXPECT_NEAR(Wrap(rig->GetAngle(), 360), 135, 1e-2);

    // From one pose to another and out, it is still the corner before the first.
    VisitPose();
    VisitPose();
    rig->GotoMainCamera(GameCamera::closestSnap);
    EXPECT_EQ(rig->snapPosition, 1);
}

TEST_F(OrbitCamera, AShakeDisturbsTheCameraAndDiesAway) {
    VisitPose();
    Wait(8);
    rig->AddShake(1, 0);
    Step(5);
    EXPECT_THAT(rig->mainCamera->GetObject().Forward(), testing::Not(Near(0, -.6f, .8f)));
    Wait(1.1f);
    EXPECT_THAT(rig->mainCamera->GetObject().Forward(), Near(0, -.6f, .8f));
}

}  // namespace
}  // namespace orvex
