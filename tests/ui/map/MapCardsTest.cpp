#include <gmock/gmock.h>

#include "core/flow/Game.h"
#include "ui/map/MapCards.h"

namespace orvex {
namespace {

using enum LevelType;
using testing::ElementsAre;

/// Two chapters: 60, 56, 10 (with 102), boss 21; 18 (with 103), boss 43, and the closing 59.
MapCards TwoChapters() {
    MapCards map;
    map.chapterCount = 2;
    map.cards = {{60, Regular, 0},         {56, Regular, 0}, {10, Regular, 0, 3},
                 {102, Alternative, 0, 2}, {21, Boss, 0},    {18, Regular, 1, 6},
                 {103, Alternative, 1, 5}, {43, Boss, 1},    {59, Boss, 1}};
    map.regular = {0, 1, 2, 4, 5, 7, 8};
    return map;
}

TEST(MapCardsTest, AfterACompletionTheNextRegularCardIsOfferedAndAfterTheLastTheOneThatIsPicked) {
    const MapCards map = TwoChapters();
    struct Case {
        int lastOrderComplete, next, completed;
    };
    for (const auto& [last, next, completed] : std::vector<Case>{
             {-1, 0, -1},  // nothing completed yet
             {2, 4, 2},    // after 10, past its alternative
             {3, 5, 4},    // the next chapter
             {6, 3, 8},    // the story's end: the picked card stays
             {40, 3, 8},   // an order beyond the story counts as its end
             {-7, 0, -1},
         }) {
        EXPECT_EQ(map.NextCard(last, 3), next) << last;
        EXPECT_EQ(map.CompletedCard(last), completed) << last;
    }
}

TEST(MapCardsTest, TheStoryEndsWithItsClosingLevelOrWithTheLastLevelThatItHasSoFar) {
    const MapCards whole = TwoChapters();
    EXPECT_TRUE(whole.StoryEnded(59));
    EXPECT_FALSE(whole.StoryEnded(43));
    EXPECT_FALSE(whole.StoryEnded(-1));
    // The first chapter alone, as a story shipped before the rest is made: its boss closes it.
    MapCards firstChapter = whole;
    firstChapter.cards.resize(5);
    firstChapter.regular = {0, 1, 2, 4};
    firstChapter.chapterCount = 1;
    EXPECT_TRUE(firstChapter.StoryEnded(21));
    EXPECT_FALSE(firstChapter.StoryEnded(10));
    EXPECT_FALSE(firstChapter.StoryEnded(102));
    EXPECT_FALSE(MapCards{}.StoryEnded(-1));
}

TEST(MapCardsTest, SavedIdsThatTheMapLacksFallBackToTheNearestCardItHas) {
    const MapCards map = TwoChapters();
    EXPECT_EQ(map.LastUnlocked({60, 56, 10}), 2);
    // 77 was in an older catalogue: the level unlocked before it is offered.
    EXPECT_EQ(map.LastUnlocked({60, 56, 10, 102, 77}), 3);
    EXPECT_EQ(map.LastUnlocked({77}), 0);
    EXPECT_EQ(map.LastUnlocked({}), 0);
    EXPECT_EQ(map.IndexOf(77), -1);
    EXPECT_EQ(MapCards{}.LastUnlocked({60}), -1);
}

TEST(MapCardsTest, PagingGoesRoundAndABossIsTheLastLevelOfItsChapterWithAFragment) {
    const MapCards map = TwoChapters();
    EXPECT_THAT((std::vector{map.WrapChapter(-1), map.WrapChapter(0), map.WrapChapter(2), map.WrapChapter(5)}),
                ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(map.BossCard(0), 4);
    // 59 closes the story after the last boss and holds no fragment.
    EXPECT_EQ(map.BossCard(1), 7);
    EXPECT_EQ(map.BossCard(2), -1);
    EXPECT_EQ(map.FirstRegularCard(1), 5);
    EXPECT_FALSE(MapCards::BearsFragment(Game::tutorialLevelId));
    EXPECT_FALSE(MapCards::BearsFragment(Game::storyCompleteLevelId));
    EXPECT_TRUE(MapCards::BearsFragment(21));
}

}  // namespace
}  // namespace orvex
