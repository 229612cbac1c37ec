/*
 * Checks the crafting rules that need no running game: counting fragments, listing the ones a
 * player can buy, choosing which lantern to show and accepting a turn angle. Each rule is called
 * with plain values and judged by its result alone, so the tests share no state and can run in any
 * order. Fragment records read as name, level and whether placed.
 */
#include <gtest/gtest.h>

#include "core/settings/SceneSetting.h"
#include "progression/crafting/Artefacts.h"
#include "progression/crafting/CraftingTutorial.h"
#include "progression/crafting/FragmentCount.h"

namespace orvex {
namespace {

using engine::Asset;
using engine::Vec2;

// Builds a level setting in memory with just the three fields that paid collecting looks at.
Asset<LevelSceneSetting> LevelOf(int id, LevelType type, std::string fragmentId) {
    auto setting = std::make_shared<LevelSceneSetting>();
    setting->id = id;
    setting->levelType = type;
    setting->fragmentId = std::move(fragmentId);
    return setting;
}

TEST(FragmentCountTest, CountsByNameWhatIsMissingAndWhatWaitsToBePlaced) {
    const std::vector<std::string> items{"Glass", "Wick", "Cap", "Handle", "Base"};
    // The wick of another chapter's lantern does not count, nor does a second record of the cap.
    const std::vector<FragmentData> collected{
        {"Glass", 60, true}, {"Cap", 10, false}, {"Handle", 50, false}, {"Cap", 10, true}, {"Spring", 18, false}};
    const FragmentCount count = FragmentCount::Of(items, collected);
    // The cap and the handle wait to be placed. The cap counts once, and still as waiting,
    // although its later record says placed.
    EXPECT_EQ(count.unplaced, 2);
    // The wick and the base have no record at all; the spring is no item of this lantern and
    // changes neither number.
    EXPECT_EQ(count.uncollected, 2);
    EXPECT_FALSE(count.AllCollected());

    EXPECT_TRUE(FragmentCount::Of({"Glass"}, collected).AllCollected());
    // A lantern without items misses nothing, whatever has been collected.
    EXPECT_EQ(FragmentCount::Of({}, collected).uncollected, 0);
}

TEST(FragmentCountTest, PaidCollectingGivesOnlyTheChaptersMissingNamedFragmentsOfOrdinaryLevels) {
    // Of six levels two remain: 60 is already collected, 102 and 21 are of other types, and 10 has
    // no name.
    const LevelList chapter{LevelOf(60, LevelType::Regular, "Glass"),     LevelOf(56, LevelType::Regular, "Wick"),
                            LevelOf(102, LevelType::Alternative, "Gift"), LevelOf(10, LevelType::Regular, ""),
                            LevelOf(50, LevelType::Regular, "Handle"),    LevelOf(21, LevelType::Boss, "SignalBase")};
    const std::vector<FragmentData> collected{{"Glass", 60, true}};
    const std::vector<FragmentData> missing = MissingFragments(chapter, collected);
    // Level 10 hides no fragment: a record without a name would stand for no item.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0], (FragmentData{"Wick", 56, false}));
    EXPECT_EQ(missing[1], (FragmentData{"Handle", 50, false}));

    // Adding the result to the record and asking again gives nothing, so a second purchase can't
    // create duplicates.
    std::vector<FragmentData> all = collected;
    all.insert(all.end(), missing.begin(), missing.end());
    EXPECT_TRUE(MissingFragments(chapter, all).empty());
}

TEST(ArtefactsTest, ASavedArtefactBeyondTheTemplatesShowsTheLastAndNeverIndexesOutside) {
    struct Case {
        int saved, templates, shown;
    };
    // With 7 templates the last index is 6, so 7 and 40 both come down to 6 and -2 comes up to 0.
    // Without templates there is no valid index, and -1 says so.
    for (const auto& [saved, templates, shown] :
         std::vector<Case>{{0, 7, 0}, {3, 7, 3}, {6, 7, 6}, {7, 7, 6}, {40, 7, 6}, {-2, 7, 0}, {0, 0, -1}, {2, 1, 0}}) {
        EXPECT_EQ(Artefacts::TableIndex(saved, templates), shown) << saved << " of " << templates;
    }
}

TEST(CraftingTutorialTest, TheTurnStepTakesAnAngleOfAnyLapWithinItsRangeBothEndsIncluded) {
    const Vec2 range{150, 210};
    struct Case {
        float angle;
        bool accepted;
    };
    // Whole turns are taken off or added before the comparison: 540 - 360 is 180 and -170 + 360 is
    // 190, both within 150 to 210.
    for (const auto& [angle, accepted] : std::vector<Case>{{180, true},
                                                           {150, true},
                                                           {210, true},
                                                           {215, false},
                                                           {-170, true},
                                                           {540, true},
                                                           {149.5f, false},
                                                           {0, false}}) {
        EXPECT_EQ(CraftingTutorial::InRange(angle, range), accepted) << angle;
    }
}

}  // namespace
}  // namespace orvex
