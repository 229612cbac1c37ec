/*
 * Checks how marked-up text is split into runs that share one emphasis, and how case is changed in
 * UTF-8 strings. Parse supplies two known colours and a text size of 44. Shown joins the
 * characters of those runs again, so a test can compare either the emphasis or the visible words.
 */
#include <gtest/gtest.h>

#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

std::vector<TextRun> Parse(std::string_view text) {
    return ParseMarkup(text, 44, [](std::string_view name) -> std::optional<Color> {
        if (name == "red") return red;
        if (name == "blue") return blue;
        return std::nullopt;
    });
}

std::string Shown(std::string_view text) {
    std::u32string shown;
    for (const TextRun& run : Parse(text)) shown += run.characters;
    return EncodeUtf8(shown);
}

TEST(Markup, TagsNestAndMayCloseOutOfOrder) {
    // The second closing colour tag ends red although bold was opened inside it, so d stays bold
    // without a colour.
    const auto runs = Parse("<color=red>a<b><color=blue>b</color>c</color>d</b>e");
    const std::vector<Emphasis> expected{{red}, {blue, true}, {red, true}, {.bold = true}, {}};
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].emphasis, expected[i]) << i;
}

TEST(Markup, AnOffsetRaisesASubscript) {
    // Offsets are in the units of the text size: 22 of 44 raises the lift by 0.5.
    const auto runs = Parse("<sub>x</sub><voffset=22><sub>x</sub></voffset>3");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_LT(runs[0].emphasis.lift, 0);
    EXPECT_FLOAT_EQ(runs[1].emphasis.lift - runs[0].emphasis.lift, 0.5f);
    EXPECT_LT(runs[1].emphasis.scale, 1);
    EXPECT_EQ(runs[2].emphasis, Emphasis{});
}

TEST(Markup, WhatIsNoTagIsShown) {
    for (const char* text :
         {"1 < 2 > 0", "<i>a</i>", "<color=nope>a", "<color>a", "<b=1>", "<voffset=x>", "<>", "a <3"}) {
        EXPECT_EQ(Shown(text), text);
    }
    EXPECT_EQ(Shown("<<b>a</b></b></sub>"), "<a");
    EXPECT_EQ(Shown("a <uppercase>ñu 1/2</uppercase> b"), "a ÑU 1/2 b");
}

TEST(Markup, EveryPrefixOfALineShowsAPrefixOfItsWords) {
    const std::string line = "¡<color=red>Sí</color>, <voffset=-2.5><b>ñandú</b></voffset>!";
    const std::string whole = "¡Sí, ñandú!";
    ASSERT_EQ(Shown(line), whole);
    // Cutting by bytes also stops inside tags and two-byte letters. Such an unfinished end must
    // show nothing, or the result would be no prefix.
    for (std::size_t bytes = 0; bytes < line.size(); ++bytes) {
        EXPECT_TRUE(whole.starts_with(Shown(line.substr(0, bytes)))) << line.substr(0, bytes);
    }
}

TEST(Unicode, ChangesCaseBeyondAscii) {
    EXPECT_EQ(ToUpperCase("¿qué año?"), "¿QUÉ AÑO?");
    EXPECT_EQ(ToTitleCase(" el  último mcCoy-faro "), " El  Último McCoy-faro ");
}

}  // namespace
}  // namespace engine
