/*
 * Exercises the game's small helpers: names and texts, dates, clamping, singleton lookup, pointer
 * hits, canvas measures, stripped copies and material styles. Most tests load a small scene from
 * text, change it, step the world where a change needs a frame, and read the outcome back from the
 * objects.
 */
#include "core/Extensions.h"
#include "core/LocalTime.h"
#include "core/MaterialStyle.h"
#include "core/OrvexUtils.h"
#include "core/rules/EventManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace orvex {
namespace {

using namespace engine;
using namespace OrvexUtils;
using support::Near;
using Utilities = support::WorldTest;

TEST_F(Utilities, MakeNamesAndTexts) {
    EXPECT_EQ(GetGameSceneName(9, true), "Cinematic09");
    EXPECT_EQ(GetGameSceneName(10, false), "Level10");
    // The first letter takes two bytes in UTF-8, so changing the case of one byte would not do.
    EXPECT_EQ(CapitalizeFirstCharacter("ñandú azul"), "Ñandú azul");
    EXPECT_EQ(CapitalizeFirstCharacter("ÁB", false), "áB");
    // The split comes before each capital, so a run of capitals falls apart as well.
    EXPECT_EQ(SplitCamelCase("SoundVolumeUI"), "Sound Volume U I");
}

TEST_F(Utilities, AnAbsurdNumberOfHoursStillGivesADateFarAhead) {
    // 10,000 hours are about 417 days. The absurd figure must land beyond that and still before
    // the year 9999, without overflowing.
    EXPECT_GT(HoursFromNow(1e30), HoursFromNow(10'000));
    EXPECT_LT(HoursFromNow(1e30), DateTime::Parse("9999-01-01 00:00:00"));
}

TEST_F(Utilities, ClampKeepsAPointOnItsSegment) {
    // One point beyond the end, one before the start and one already on the segment, which must
    // not move.
    for (const auto& [x, clamped] : {std::pair(12, 10), {-3, 0}, {4, 4}}) {
        Vec3 point(x, 0, 0);
        Vector3Extensions::Clamp(point, Vec3(0), {10, 0, 0});
        EXPECT_EQ(point, Vec3(clamped, 0, 0));
    }
}

TEST_F(Utilities, ASingletonIsFoundOnlyWhileItIsAloneAndThenKept) {
    Load("objects: {A: {EventManager: }, B: {active: false, EventManager: }}");
    // The inactive B counts too, so there are two and neither is chosen.
    EXPECT_FALSE(EventManager::Instance());
    Find("A").Destroy();
    Step();
    EXPECT_EQ(EventManager::Instance(), Find("B").Get<EventManager>());
    Load("EventManager:");
    // Another manager now exists, but the one found earlier is kept and no new search is made.
    EXPECT_EQ(EventManager::Instance(), Find("B").Get<EventManager>());
}

TEST_F(Utilities, TheNearestPartOfTheInterfaceUnderThePointerDecides) {
    Load(R"(
objects:
  Eye: {Camera: {orthographic: true, layers: [UI, UI3D]}, PointerCaster: }
  Sheet: {layer: UI, Canvas: {space: camera, camera: Eye}, objects: {Panel: {rect: {size: 600}, Image: }}}
  Key: {layer: UI3D, at: [0, 0, 5], BoxCollider: })");
    // At 640 the key lies over the panel and decides, giving 1. At 740 the pointer has left the
    // key but not the panel, giving 2, and at 1200 it is over neither.
    for (const auto& [x, over] : {std::pair(640, 1), {740, 2}, {1200, 0}}) {
        The<Input>().Feed({InputEvent::Type::Move, {x, 360}});
        Step();
        EXPECT_EQ(IsPointerOverUIObject(), over) << x;
    }
}

TEST_F(Utilities, MeasureOnTheReferenceCanvas) {
    Load(R"(
objects:
  Eye: {at: [0, 0, -10], Camera: {main: true, orthographic: true}}
  Crate: {at: [0, 2.5, 0], merge: never, shapes: {box: 2}})");
    const Rect box = GetObjectScreenBounds(Find("Crate"), *Camera::Main(), false);
    // The bounds and the position below use different scales for the same middle: 1266 / 640 is
    // about 1.98 across, and 877.5 / 540 is 1.625 up. That is why a square box measures 285 by
    // 234.
    EXPECT_THAT(box.Center(), support::IsWithin(1, Vec2(1266, 877.5)));
    EXPECT_THAT(box.Size(), support::IsWithin(1, Vec2(285, 234)));
    EXPECT_THAT(WorldToCanvasPosition(Find("Crate").Position()), Near(640, 540, 0));
}

TEST_F(Utilities, AStrippedCopyKeepsOnlyItsLooks) {
    Object& key = Load(R"(
shapes: {box: 1}
MaterialStyle: {color: coral}
BoxCollider:
objects: {Tag: {SphereCollider: }, Spare: {active: false, BoxCollider: }})")
                      .Clone();
    StripObjectComponents(key);
    Step();
    // Colliders on the copy and its active child are gone, while the one on the inactive child
    // stays.
    EXPECT_THAT(key.GetAllInTree<Collider>(Hidden::Include),
                testing::ElementsAre(key.FindChild("Spare")->Get<Collider>()));
    EXPECT_EQ(key.Get<Renderer>()->GetColor(property::color), Color::FromHex(0xE8674A));
    EXPECT_THAT(GetObjectModelBounds(key).Size(), support::IsWithin(0.01f, Vec3(1)));
}

TEST_F(Utilities, AStyleShowsItsChangesWhenAskedAndLeavesTheMaterialAlone) {
    constexpr Color red{1, 0, 0, 1};
    Object& lamp = Load(R"(
MeshRenderer: {material: {properties: {gloss: 0.25, color: black}}, properties: {metal: 0.5}}
MaterialStyle:)");
    MaterialStyle& style = *lamp.Get<MaterialStyle>();
    const Renderer& renderer = *lamp.Get<Renderer>();
    // The style holds no gloss of its own, so the value comes from the material.
    EXPECT_EQ(style.GetFloat("_Gloss"), 0.25f);

    style.SetColor("_BaseColor", red);
    style.SetColor("_Emission", colors::black);
    EXPECT_EQ(style.GetColor("_Color"), red);
    // A colour set without asking to show it waits in the style, and the renderer keeps the old
    // one until SetAlpha passes both on.
    EXPECT_EQ(renderer.GetColor("_Color"), colors::white);
    style.SetAlpha(0.5f);
    EXPECT_EQ(renderer.GetColor("_Color"), red.WithAlpha(0.5f));
    EXPECT_EQ(style.color, red.WithAlpha(0.5f));
    style.SetFloat("_Metal", 1);
    EXPECT_EQ(renderer.GetFloat("_Metal"), 1);

    style.Destroy();
    Step();
    // With the style gone, the material's black and the renderer's own metal value show again.
    EXPECT_EQ(renderer.GetColor("_Color"), colors::black);
    EXPECT_EQ(renderer.GetFloat("_Metal"), 0.5f);

    MaterialStyle& bare = Object::Create("Bare").Add<MaterialStyle>();
    bare.SetColor("_Color", red, true);
    bare.SetFloat("_Gloss", 1);
    // With no renderer to ask, any colour name gives the style's own colour, and a float reads as
    // 0 even after being set.
    EXPECT_EQ(bare.GetColor("_Emission"), red);
    EXPECT_EQ(bare.GetFloat("_Gloss"), 0);
}

}  // namespace
}  // namespace orvex
