/*
 * Checks text as a component of the world, from its loaded fields through its layout to the
 * triangles it draws, and the glyph atlas behind them. LoadText makes a WorldText from a list of
 * fields, and Draw collects its vertices for a camera on the same object. FieldAt reads the atlas
 * texture directly, so the stored glyph shapes can be checked without rendering.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/text/TextDrawing.h"
#include "engine/text/WorldText.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class TextTest : public support::WorldTest {
protected:
    WorldText& LoadText(const std::string& fields) { return *Load("WorldText: " + fields).Get<WorldText>(); }

    static DrawList Draw(WorldText& text) {
        DrawList list;
        text.AddTriangles(list, text.GetObject().GetOrAdd<Camera>());
        return list;
    }
};

/// What a glyph's field holds at a point given in ems.
int FieldAt(const GlyphAtlas::Entry& entry, Vec2 ems) {
    // The entry's origin and em are fractions of the texture, so the sum is scaled by the
    // texture's size to reach a texel.
    const Int2 texel = (entry.origin + ems * entry.em) * Vec2(entry.texture->Size());
    return entry.texture->Pixels().At(texel.x, texel.y).a;
}

TEST_F(TextTest, FollowsChangesToItsTextStyleAndBox) {
    WorldText& text = LoadText("{text: oo oo, size: 1, box: [9, 9]}");
    EXPECT_EQ(text.Layout().lineCount, 1);
    // The fields are set directly, with no call to announce it, so Layout itself has to notice
    // that its result is out of date.
    text.box.x = 2;
    EXPECT_EQ(text.Layout().lineCount, 2);
    text.size = 0.5f;
    EXPECT_EQ(text.Layout().lineCount, 1);
    text.text = "o";
    EXPECT_EQ(text.Layout().glyphs.size(), 1u);
}

TEST_F(TextTest, PaintsShadowsThenOutlinesThenLettersInOneBatch) {
    WorldText& text = LoadText(R"({text: "a<color=coral>b</color><color=#00FF00>\ue838", color: [0, 0, 1],
        material: {outline: 0.05, outlineColor: [1, 1, 0], shadowColor: [0, 1, 1], shadowOffset: [0, -0.4]}})");
    const DrawList list = Draw(text);
    EXPECT_EQ(list.Batches().size(), 1u);
    ASSERT_EQ(list.Vertices().size(), 9 * 4u);
    // Three glyphs in three layers make nine quads of four vertices: 0 to 2 are shadows, 3 to 5
    // outlines and 6 to 8 letters. Quad 2 is the shadow of the green icon and is still cyan, as
    // colour tags tint only the letters.
    const auto quad = [&](int i) { return list.Vertices()[i * 4]; };
    EXPECT_EQ(quad(2).color, Pixel(0, 255, 255, 255));
    EXPECT_EQ(quad(3).color, Pixel(255, 255, 0, 255));
    EXPECT_EQ(quad(6).color, Pixel(0, 0, 255, 255));
    EXPECT_EQ(quad(7).color, Pixel(0xE8, 0x67, 0x4A, 255));
    EXPECT_EQ(quad(8).color, Pixel(0, 255, 0, 255));
    EXPECT_LT(quad(3).edge, quad(6).edge);
    // The shadow's offset is in ems, hence the factor of the text size.
    EXPECT_NEAR(quad(0).position.y - quad(3).position.y, -0.4f * text.size, 1e-5f);

    text.color.a = 0.5f;
    const DrawList faded = Draw(text);
    for (const DrawList::Vertex& vertex : faded.Vertices()) EXPECT_LE(vertex.color.a, 128);
}

TEST_F(TextTest, AnIconCanBeWrittenByNameInItsOwnFont) {
    const TextLayout& named = LoadText("{text: play_arrow lock, font: Icons}").Layout();
    // The same glyph is reached here by its code through the default font's fallback.
    const TextLayout& numbered = LoadText(R"({text: "\ue037"})").Layout();
    ASSERT_EQ(named.glyphs.size(), 2u);
    EXPECT_EQ(named.glyphs[0].id, numbered.glyphs[0].id);
}

TEST_F(TextTest, ABadFontIsAMistakeWithItsPlace) {
    EXPECT_THAT(MistakeIn("WorldText: {font: Bolt}"), HasSubstr("Fonts/Bold"));
    Write("Fonts/Broken.ttf", "no font");
    Write("Fonts/Broken.yaml", "file: Broken.ttf");
    EXPECT_THAT(MistakeIn("WorldText: {font: Broken}"), HasSubstr("Broken.yaml:1"));
}

TEST_F(TextTest, TheAtlasKeepsEveryGlyphIntactAsItGrows) {
    const Asset<Font> font = The<Assets>().Load<Font>("Bold");
    GlyphAtlas atlas;
    const auto entryOf = [&](char32_t letter) { return atlas.Get(*font, font->Shape({&letter, 1})[0].id); };
    // Copied before the atlas grows, to compare with what it hands out afterwards.
    const GlyphAtlas::Entry first = entryOf('O');
    for (char32_t letter = 'A'; letter <= 'z'; ++letter) entryOf(letter);
    EXPECT_EQ(entryOf('O').origin.x, first.origin.x);
    EXPECT_NE(entryOf('o').texture, first.texture);

    // The field is about 128 on the outline, higher within the stroke and lower outside, reaching
    // 0 at a distance of reach. The middle of an O is its hole, so it reads low. The first entry
    // is sampled too, so its old texture must stay readable.
    for (const GlyphAtlas::Entry& ring : {first, entryOf('O'), entryOf('o')}) {
        const Vec2 middle = ring.ink.Center();
        EXPECT_LT(FieldAt(ring, middle), 64);
        EXPECT_GT(FieldAt(ring, {ring.ink.min.x + 0.05f, middle.y}), 150);
        EXPECT_NEAR(FieldAt(ring, {middle.x, ring.ink.max.y}), 128, 8);
        EXPECT_NEAR(FieldAt(ring, {ring.ink.max.x + GlyphAtlas::reach, middle.y}), 0, 8);
    }
}

}  // namespace
}  // namespace engine
