/*
 * Checks the layout of text in a box: shaping, the fallback font, line breaks, alignment and
 * shrinking to fit. Style and Box give the common settings, and Width measures a sample in the
 * same font, so expected widths follow the font instead of being written as numbers. The box lies
 * away from the origin, which exposes a layout that forgets to add the position of its box.
 */
#include "engine/assets/Assets.h"
#include "engine/text/TextLayout.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public support::WorldTest {
    /// Layouts point into their fonts.
    Asset<Font> font = The<Assets>().Load<Font>("Bold");
};

Asset<Font> TestFont() {
    return The<Assets>().Load<Font>("Bold");
}

TextStyle Style(TextAlign align = TextAlign::TopLeft) {
    return {.font = TestFont(), .size = 40, .align = align};
}

Rect Box(float width, float height = 1000) {
    return {{-30, 70}, {width - 30, height + 70}};
}

float Width(std::string_view text) {
    return MeasureText(text, Style()).x;
}

// A glyph lower than the one before it opens a new line, as y grows upwards. Spaces and blank
// lines yield no glyphs, so blank lines have to be checked through lineCount.
std::vector<int> GlyphsOnEachLine(const TextLayout& layout) {
    std::vector<int> counts;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i == 0 || layout.glyphs[i].origin.y < layout.glyphs[i - 1].origin.y) counts.push_back(0);
        ++counts.back();
    }
    return counts;
}

TEST_F(TextLayoutTest, ShapingKernsPairsAndJoinsAccents) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
    EXPECT_FLOAT_EQ(Width("n\u0303"), Width("ñ"));
}

TEST_F(TextLayoutTest, AnIconComesFromTheFallbackAndSitsLevelWithCapitals) {
    const TextLayout layout = LayOutText("\ue838H", Style(), Box(500));
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_NE(layout.glyphs[0].font, TestFont().get());
    // Glyph 0 stands for a missing character, so another id proves that the fallback has the icon.
    EXPECT_NE(layout.glyphs[0].id, 0u);
    EXPECT_EQ(layout.glyphs[1].font, TestFont().get());
    EXPECT_NEAR(layout.glyphs[0].Quad().Center().y, layout.glyphs[1].Quad().Center().y, 3);
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // Counts leave out spaces: "oo ooo" is 5 glyphs, and one unit less of width moves its second
    // word down. Spaces at a break take no width, a hyphen between letters allows a break but a
    // minus before a digit does not, and a no-break space holds its words together. A word wider
    // than the box starts on its own line and is then split, with at least one glyph to a line
    // even at width 0.
    const struct {
        const char* text;
        float width;
        std::vector<int> lines;
    } cases[] = {
        {"oo ooo oooo", Width("oo ooo"), {5, 4}},
        {"oo ooo oooo", Width("oo ooo") - 1, {2, 3, 4}},
        {"oo    ooo", Width("ooo"), {2, 3}},
        {"oo-ooo", Width("oo-oo"), {3, 3}},
        {"o -10", Width("o -1"), {1, 3}},
        {"o oo\u00a0oo", Width("oo oo"), {1, 4}},
        {"o ooooo", Width("ooo"), {1, 3, 2}},
        {"oo", 0, {1, 1}},
        {"o\r\n\noo", 500, {1, 2}},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(GlyphsOnEachLine(LayOutText(text, Style(), Box(width))), lines) << text;
    }
    EXPECT_EQ(LayOutText("o\n\noo", Style(), Box(500)).lineCount, 3);

    TextStyle unwrapped = Style();
    unwrapped.wrap = false;
    EXPECT_THAT(GlyphsOnEachLine(LayOutText("oo oo\no", unwrapped, Box(10))), ElementsAre(4, 1));
}

TEST_F(TextLayoutTest, AlignsTheBlockAndEachLine) {
    const Rect box = Box(600, 400);
    // The space before the line break must not count in the alignment, or the last H of the first
    // line would miss the right edge. Glyph 3 is the H of the second line.
    const TextLayout topLeft = LayOutText("HHH \nH", Style(TextAlign::TopLeft), box);
    EXPECT_EQ(Vec2(topLeft.bounds.min.x, topLeft.bounds.max.y), Vec2(box.min.x, box.max.y));
    EXPECT_EQ(topLeft.glyphs[3].origin.x, box.min.x);

    const TextLayout center = LayOutText("HHH \nH", Style(TextAlign::Center), box);
    EXPECT_NEAR(center.glyphs[1].Quad().Center().x, box.Center().x, 1);
    EXPECT_NEAR(center.glyphs[3].Quad().Center().x, box.Center().x, 1);
    EXPECT_NEAR((center.glyphs[0].Quad().max.y + center.glyphs[3].Quad().min.y) / 2, box.Center().y, 2);

    const TextLayout bottomRight = LayOutText("HHH \nH", Style(TextAlign::BottomRight), box);
    EXPECT_NEAR(bottomRight.bounds.min.y, box.min.y, 0.01f);
    EXPECT_NEAR(bottomRight.glyphs[2].origin.x + Width("H"), box.max.x, 0.01f);
    EXPECT_NEAR(bottomRight.glyphs[3].origin.x + Width("H"), box.max.x, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMust) {
    TextStyle style = Style();
    style.minSize = 10;
    const char* line = "Seven great lanterns kept the town bright.";
    EXPECT_EQ(LayOutText(line, style, {Vec2(0), MeasureText(line, style, 300)}).fontSize, 40);
    // Splitting the word would let it fit at 40, but shrinking comes first: half the width gives
    // half the size, 20. The next case stops at minSize although the text still overflows.
    EXPECT_NEAR(LayOutText("Lamplighter", style, Box(Width("Lamplighter") / 2)).fontSize, 20, 0.1f);
    EXPECT_EQ(LayOutText(line, style, Box(20, 20)).fontSize, 10);

    const TextLayout shrunk = LayOutText(line, style, Box(300, 90));
    EXPECT_LE(shrunk.bounds.Size().y, 90.1f);
    // Half a unit more must overflow, which shows that the size found is close to the largest that
    // fits.
    style.size = shrunk.fontSize + 0.5f;
    EXPECT_GT(MeasureText(line, style, 300).y, 90);
}

TEST_F(TextLayoutTest, StyleFlagsDoWhatTheTagsDo) {
    TextStyle style = Style();
    style.fontStyle = {.bold = true, .upperCase = true};
    EXPECT_EQ(MeasureText("año", style).x, Width("<b>AÑO"));
    // Without this, the equality above would also hold if bold changed nothing.
    EXPECT_GT(Width("<b>AÑO"), Width("AÑO"));
}

TEST_F(TextLayoutTest, AnEmptyTextTakesNoRoom) {
    EXPECT_EQ(MeasureText("", Style()), Vec2(0));
    EXPECT_EQ(MeasureText("<b></b><col", Style()), Vec2(0));
}

}  // namespace
}  // namespace engine
