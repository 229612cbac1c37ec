/*
 * Checks the conversions between world, viewport and screen, the choice and order of running
 * cameras, and the measuring of object trees, against values worked out by hand. The fixture fixes
 * the screen at twice as wide as high, and the screen positions expected below depend on that. The
 * measuring tests share it because bounds on the screen need a camera.
 */
#include "Squares.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Measure.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using support::IsWithin;
using support::Near;
using testing::ElementsAre;

class CameraTest : public support::WorldTest {
protected:
    CameraTest() { The<Screen>().size = {200, 100}; }
};

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    // It looks along +x, so its right is -z.
    Camera& camera = *Load("{at: [1, 2, 3], turn: [0, 90, 0], scale: 5, Camera: {fieldOfView: 90}}").Get<Camera>();
    // From the camera this is 10 ahead, 5 up and 10 to the right; its scale of 5 must not count.
    // At 90 degrees the view at depth 10 reaches 10 up and 20 sideways, so both viewport values
    // are 0.5 + 0.5 * 0.5 = 0.75.
    const Vec3 point(11, 7, -7);

    EXPECT_THAT(camera.WorldToViewport(point), Near(0.75f, 0.75f, 10));
    EXPECT_THAT(camera.WorldToScreen(point), Near(150, 75, 10));
    EXPECT_THAT(camera.ScreenToWorld({150, 75, 10}), Near(11, 7, -7));
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera.WorldToScreen({-4, 2, 3}).z, 0);
    const Ray ray = camera.ScreenRay({150, 75});
    // The ray starts on the near plane, not at the camera itself.
    EXPECT_NEAR(ray.origin.x, 1 + camera.nearClip, 1e-4f);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsWithin(1e-3f, point));

    camera.orthographic = true;
    // The size is half the view's height, so the view reaches 20 up and 40 sideways: 0.5 + 10 / 80
    // = 0.625 of the width is 125.
    camera.orthographicSize = 20;
    EXPECT_THAT(camera.WorldToScreen(point), Near(125, 62.5f, 10));
    EXPECT_THAT(camera.ScreenRay({125, 62.5f}).origin, Near(1.3f, 7, -7));
    EXPECT_THAT(camera.ScreenRay({125, 62.5f}).direction, Near(1, 0, 0));
}

TEST_F(CameraTest, OnlyRunningCamerasCount) {
    Load(R"(
objects:
  Pose: {Camera: {main: true, enabled: false}}
  Interface: {Camera: {order: 1}}
  Eye: {Camera: {main: true}}
)");
    EXPECT_EQ(Camera::Main(), Find("Eye").Get<Camera>());
    // Sorted by order, not by place in the scene: Eye has the lower one.
    EXPECT_THAT(Camera::All(), ElementsAre(Find("Eye").Get<Camera>(), Find("Interface").Get<Camera>()));

    Find("Eye").Destroy();
    Step();
    // Neither the disabled camera nor one that is not marked as main steps in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

class MeasureTest : public CameraTest {};

TEST_F(MeasureTest, BoxesHoldTheMeshesOfATree) {
    GiveSquares(Load(R"(
objects:
  Eye: {at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 10}}
  Sign: {at: [5, 0, 0], turn: [0, 0, 90], scale: 2}
  Board: {under: Sign, at: [1, 0, 0], scale: [2, 1, 1], MeshRenderer: {}}
  Spare: {under: Sign, at: [0, 0, 3], active: false, MeshRenderer: {}}
)"));
    const Object& sign = Find("Sign");

    // The squares are 2 wide, so the board measures 4 by 2 in the sign's own space, before the
    // sign's scale and turn.
    EXPECT_THAT(ModelBounds(sign).Center(), Near(1, 0, 0));
    EXPECT_THAT(ModelBounds(sign).Size(), Near(4, 2, 0));
    // The inactive Spare lies 3 deeper, which shows only when hidden objects are included.
    EXPECT_THAT(ModelBounds(sign, Hidden::Include).Size(), Near(4, 2, 3));
    EXPECT_THAT(WorldBounds(sign).Center(), Near(5, 2, 0));
    // Doubled to 8 by 4 and then turned upright; the oriented box below keeps 8 by 4 along the
    // sign's own axes.
    EXPECT_THAT(WorldBounds(sign).Size(), Near(4, 8, 0));
    EXPECT_THAT(OrientedBounds(sign).center, Near(5, 2, 0));
    EXPECT_THAT(OrientedBounds(sign).size, Near(8, 4, 0));
    // The view is 20 high on 100 pixels, so one unit takes 5: the centre is at (100 + 25, 50 + 10)
    // and the size is (4, 8) * 5.
    const Rect seen = ScreenBounds(sign, *Find("Eye").Get<Camera>());
    EXPECT_THAT(seen.Center(), Near(125, 60));
    EXPECT_THAT(seen.Size(), Near(20, 40));

    // A tree without meshes still gives bounds at its own position.
    EXPECT_THAT(WorldBounds(Find("Eye")).Center(), Near(0, 0, -10));
    EXPECT_THAT(WorldBounds(sign.Clone()).Size(), Near(4, 8, 0));
}

TEST_F(MeasureTest, ScalingAboutAPivotLeavesItInPlace) {
    Load("objects: {Arm: {scale: 2, turn: [0, 30, 0]}, Hand: {under: Arm, at: [1, 2, 3], turn: [20, 0, 70]}}");
    Object& hand = Find("Hand");
    const Vec3 pivot = hand.ToWorld({1, 1, 1});

    ScaleAbout(hand, {2, 3, 0.5f}, pivot);
    EXPECT_THAT(hand.Scale(), Near(4, 6, 1));
    // The pivot was taken from local (1, 1, 1), so that same local point must still land on it
    // after the scaling.
    EXPECT_THAT(hand.ToWorld({1, 1, 1}), IsWithin(1e-3f, pivot));
}

}  // namespace
}  // namespace engine
