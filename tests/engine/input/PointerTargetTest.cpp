/*
 * Sends pointer events at the pixels of known colliders and checks which objects are told, and in
 * what order. Each Bell appends its notices to one shared list; NoticesOf feeds an event, steps a
 * frame and empties that list, so a call returns just what has gathered since the last time. The
 * cameras look along +z from -10, which puts Back behind Front.
 */
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;
using enum InputEvent::Type;

struct Notices {
    std::vector<std::string> list;
};

struct Bell : Component, PointerTarget {
    static void Describe(Class<Bell>&) {}

    void PointerPressed() override { Note("press "); }
    void PointerHovered() override { Note("hover "); }
    void PointerReleased() override { Note("release "); }
    void Note(const std::string& what) { The<Notices>().list.push_back(what + GetObject().name); }
};
ENGINE_CLASS(Bell);

class PointerTargetTest : public support::WorldTest {
protected:
    PointerTargetTest() {
        // Lens starts disabled, so Badge, on the UI layer that Eye leaves out, gets no notices
        // until a test enables it.
        Load(R"(
objects:
  Eye: {at: [0, 0, -10], Camera: {layers: [Default]}}
  Lens: {at: [0, 0, -10], Camera: {layers: [UI], order: 1, enabled: false}}
  Back: {at: [0, 0, 2], BoxCollider: {}, Bell: {}}
  Front: {BoxCollider: {isTrigger: true}, Bell: {}}
  Side: {at: [3, 0, 0], SphereCollider: {}, Bell: {}}
  Badge: {at: [0, 0, 5], layer: UI, BoxCollider: {}, Bell: {}}
)");
    }

    Vec2 PixelOf(std::string_view name) { return Find("Eye").Get<Camera>()->WorldToScreen(Find(name).Position()); }

    std::vector<std::string> NoticesOf(InputEvent::Type type, Vec2 pixel) {
        The<Input>().Feed({type, pixel});
        Step();
        return std::exchange(The<Notices>().list, {});
    }
};

TEST_F(PointerTargetTest, TheReleaseGoesWhereThePressWentAndHoverFollowsThePointer) {
    EXPECT_THAT(NoticesOf(Move, PixelOf("Side")), ElementsAre("hover Side"));
    // Hovering is told again in each frame, even without a new event.
    Step();
    EXPECT_THAT(std::exchange(The<Notices>().list, {}), ElementsAre("hover Side"));
    EXPECT_THAT(NoticesOf(Press, PixelOf("Front")), ElementsAre("press Front", "hover Front"));
    // With its collider off, Front is no longer under the pointer but still owns the press, so the
    // release reaches it while Side is hovered.
    Find("Front").Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(NoticesOf(Move, PixelOf("Front")), ElementsAre("hover Back"));
    EXPECT_THAT(NoticesOf(Release, PixelOf("Side")), ElementsAre("hover Side", "release Front"));

    // A press on empty space has no owner, so releasing over Side tells Side of the hover alone.
    EXPECT_THAT(NoticesOf(Press, {1, 1}), IsEmpty());
    EXPECT_THAT(NoticesOf(Release, PixelOf("Side")), ElementsAre("hover Side"));
}

TEST_F(PointerTargetTest, EachDrawingCameraPressesWhatItSeesOnce) {
    Camera& lens = *Find("Lens").Get<Camera>();
    lens.SetEnabled(true);
    // One press reaches a target through each camera. The hover notices of the same frame are in
    // the list too, hence a superset.
    EXPECT_THAT(NoticesOf(Press, PixelOf("Front")), IsSupersetOf({"press Front", "press Badge"}));
    EXPECT_THAT(NoticesOf(Release, {1, 1}), ElementsAre("release Front", "release Badge"));

    // One that draws into a texture is not on the screen, though a ray from its lens through the pixel finds a
    // collider.
    lens.target = std::make_shared<Texture>(Bitmap(The<Screen>().size));
    ASSERT_TRUE(CastRay(lens.ScreenRay(PixelOf("Front")), {.layers = lens.layers}));
    EXPECT_THAT(NoticesOf(Press, PixelOf("Front")), ElementsAre("press Front", "hover Front"));
    EXPECT_THAT(NoticesOf(Release, {1, 1}), ElementsAre("release Front"));
    lens.target = nullptr;

    // Badge's centre is 15 from the lens, beyond the new far plane. The target is cleared first so
    // that this check rests on distance, and the next on layers.
    lens.farClip = 12;
    EXPECT_THAT(CollidersAt(PixelOf("Front")), ElementsAre(Find("Front").Get<Collider>()));
    lens.layers = {};
    EXPECT_THAT(CollidersAt(PixelOf("Front")), ElementsAre(Find("Front").Get<Collider>()));
}

TEST_F(PointerTargetTest, AnObjectMayGoWhileItIsPressed) {
    NoticesOf(Press, PixelOf("Side"));
    Find("Side").Destroy();
    // The frames after the destruction must not reach for the pressed object, and its release is
    // dropped.
    NoticesOf(Move, {1, 1});
    EXPECT_THAT(NoticesOf(Release, {1, 1}), IsEmpty());
}

}  // namespace
}  // namespace engine
