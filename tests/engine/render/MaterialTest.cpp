/*
 * Checks how a material and the properties set on a single renderer come out as pixels, and how
 * mistakes in them are reported. Most squares are unlit, so that an expected colour follows from
 * tint, texture and blending alone. Show draws the scene; changes made after it need a Draw before
 * At reads them.
 */
#include "StageTest.h"
#include "engine/render/Png.h"

namespace engine {
namespace {

using support::Shows;
using testing::HasSubstr;

class MaterialTest : public StageTest {};

TEST_F(MaterialTest, OverridesChangeOneRendererOfAMaterial) {
    Write("Materials/Coral.yaml", "{class: Material, shading: unlit, properties: {color: coral}}");
    Show(R"(
  Left: {at: [-2, 0, 0], MeshRenderer: {material: Coral}}
  Right: {at: [2, 0, 0], MeshRenderer: {material: Coral}}
)");
    MeshRenderer& right = On<MeshRenderer>("Right");
    right.properties.SetColor("_Color", colors::white);
    right.properties.SetColor("_BaseColor", Color::FromHex(0x2E8B8B));
    Draw();
    EXPECT_THAT(At(-2, 0), Shows(0xE8674A));
    EXPECT_THAT(At(2, 0), Shows(0x2E8B8B));

    right.properties.Clear();
    // Clear has dropped both colours, so this is coral again, halved over black: 0xE8, 0x67 and
    // 0x4A become 0x74, 0x33 and 0x25.
    right.properties.SetFloat("_Alpha", 0.5f);
    Draw();
    EXPECT_THAT(At(2, 0), Shows(0x743325));
}

TEST_F(MaterialTest, TexturesStandUprightScrollAndCutOut) {
    Bitmap bitmap({16, 16});
    // Fills the left half, with row 0 at the bottom: red in rows 0 to 7, green in 8 to 15. The
    // right half is cut out, so the wall shows there. An offset of .5 later moves what is read at
    // u = .25 to .75, and at .75 to 1.25, which wraps round to .25.
    for (int i = 0; i < 16 * 8; ++i) {
        bitmap.At(i % 8, i / 8) = i / 8 < 8 ? Pixel(255, 0, 0, 255) : Pixel(0, 128, 0, 255);
    }
    SavePng(bitmap, content.Path() / "Flag.png");
    Show(R"(
  Flag: {scale: 2, MeshRenderer: {material: Unlit, properties: {texture: Flag, cutoff: .5}}}
  Wall: {at: [0, 0, 1], scale: 3, MeshRenderer: {material: Unlit, properties: {color: [0, 0, 1]}}}
)");
    EXPECT_THAT(At(-1, -1), Shows(0xFF0000));
    EXPECT_THAT(At(-1, 1), Shows(0x008000));
    EXPECT_THAT(At(1, 1), Shows(0x0000FF));

    On<MeshRenderer>("Flag").properties.SetFloat(property::offsetX, 0.5f);
    Draw();
    EXPECT_THAT(At(-1, 1), Shows(0x0000FF));
    EXPECT_THAT(At(1, 1), Shows(0x008000));
}

TEST_F(MaterialTest, WhatBlendsIsDrawnFromTheBackUnlessOrderedOtherwise) {
    Write("Materials/Veil.yaml", "{class: Material, shading: unlit, blending: transparent, properties: {alpha: .5}}");
    Show(R"(
  Near: {MeshRenderer: {material: Veil, properties: {color: [1, 0, 0]}}}
  Far: {at: [0, 0, 1], scale: [4, 1, 1], MeshRenderer: {material: Veil, properties: {color: [0, 0, 1]}}}
  Beam: {at: [3, 0, 0], MeshRenderer: {material: Additive, properties: {color: [0, .5, 0]}}}
  Wall: {at: [-3, 0, 0], MeshRenderer: {material: Unlit, properties: {color: [0, 1, 0]}}}
)");
    // Far comes first and leaves 0x000080 on black; Near then keeps half of that and adds half
    // red, 0x800040. In the other order blue ends on top, 0x400080.
    EXPECT_THAT(At(0, 0), Shows(0x800040));
    EXPECT_THAT(At(3, 0), Shows(0x008080));
    EXPECT_THAT(At(-3, 0), Shows(0x00FF00));

    On<MeshRenderer>("Far").sortingOrder = 1;
    Draw();
    EXPECT_THAT(At(0, 0), Shows(0x400080));
}

// A negative scale reverses the winding of the triangles, which must not make a front pass for a
// back.
TEST_F(MaterialTest, OnlyTheFrontShowsEvenInAMirror) {
    Show(R"(
  Mirrored: {at: [-3, 0, 0], scale: [-1, 1, 1], MeshRenderer: {material: Unlit}}
  Turned: {turn: [0, 180, 0], MeshRenderer: {material: Unlit}}
  TwoSided: {at: [3, 0, 0], turn: [0, 180, 0], MeshRenderer: {material: {shading: unlit, twoSided: true}}}
)");
    EXPECT_THAT(At(-3, 0), Shows(0xFFFFFF));
    EXPECT_THAT(At(0, 0), Shows(0));
    EXPECT_THAT(At(3, 0), Shows(0xFFFFFF));
}

TEST_F(MaterialTest, GlassIsClearAndAPortalTurns) {
    Show(R"(
  Pane: {at: [-3, 0, 0], MeshRenderer: {material: Glass}}
  Wall: {at: [-3, 0, 1], MeshRenderer: {material: Unlit, properties: {color: [1, 0, 0]}}}
  Portal: {scale: 2, MeshRenderer: {material: Portal}}
)");
    EXPECT_GT(At(-3, 0).r, 200);
    EXPECT_THAT(At(-3, 0).g, testing::AllOf(testing::Gt(0), testing::Lt(60)));
    EXPECT_GT(At(1, 0).b, 200);

    const Bitmap before = picture;
    Wait(0.5f);
    Draw();
    EXPECT_FALSE(picture.pixels == before.pixels);
}

class MaterialContentTest : public support::WorldTest {};

TEST_F(MaterialContentTest, MistakesAreNamed) {
    Write("Torn.png", "not a picture");
    EXPECT_THAT(MistakeIn("MeshRenderer: {properties: {texture: Torn}}"), HasSubstr("Torn.png"));
    // The misspelt word alone would not match: the message has to name the property that does
    // exist.
    EXPECT_THAT(MistakeIn("MeshRenderer: {properties: {glos: 1}}"), HasSubstr("gloss"));
    EXPECT_THAT(MistakeIn("MeshRenderer: {lightLayers: 64}"), HasSubstr("0 to 31"));
}

}  // namespace
}  // namespace engine
