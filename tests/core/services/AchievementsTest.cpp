/*
 * Checks the achievement table against the ids that the rest of the game reports, the marking of
 * earned ones, and the English texts of each. Achievements::All() is the reference throughout: it
 * is compared with the reported ids, with the lines that List() makes from stored ids, and with
 * the keys of the English text table. Only the last test needs the game fixture, because it loads
 * that table through Assets.
 */
#include <algorithm>

#include "core/services/Achievements.h"
#include "core/settings/TextTable.h"
#include "engine/assets/Assets.h"
#include "progression/arcade/ArcadeMenu.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/Missions.h"
#include "puzzles/arcade/Arcade.h"
#include "support/game/GameTest.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

std::vector<std::string> IdsOf(const std::vector<AchievementLine>& lines, bool earned) {
    std::vector<std::string> ids;
    for (const AchievementLine& line : lines) {
        if (line.earned == earned) ids.emplace_back(line.info->id);
    }
    return ids;
}

TEST(Achievements, TheListHoldsEveryAchievementThatTheGameReportsOnce) {
    // Entry 0 of chapterAchievements is skipped, so the list must not hold it.
    std::vector<std::string> reported(Achievements::chapterAchievements.begin() + 1,
                                      Achievements::chapterAchievements.end());
    for (const char* id : {Achievements::gameProgressAchievement, Achievements::tentacleRobotAchievement,
                           Missions::allMissionsAchievement, DailyChallenges::challengeAchievement,
                           Arcade::redeemPackAchievement, ArcadeMenu::sixthPackAchievement}) {
        reported.emplace_back(id);
    }
    std::vector<std::string> listed;
    for (const AchievementInfo& info : Achievements::All()) listed.emplace_back(info.id);
    // Order is free but the match is one to one, so an id listed twice fails just as a lacking one
    // does.
    EXPECT_THAT(listed, UnorderedElementsAreArray(reported));
}

TEST(Achievements, EarnedOnesAreMarkedInTheListsOrderAndUnknownIdsAreLeftOut) {
    const std::vector<std::string> none;
    EXPECT_THAT(IdsOf(Achievements::List(none), true), ElementsAre());

    // As the file may hold them: out of order, with an id from another version and one written twice.
    const std::vector<std::string> earned{"arcadePack", "retiredTrophy", "chapterSignal", "", "chapterSignal"};
    const std::vector<AchievementLine> lines = Achievements::List(earned);
    ASSERT_EQ(lines.size(), Achievements::All().size());
    // Addresses are compared: each line must point into the table itself, not at a copy.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].info, &Achievements::All()[i]);
    // Five ids go in and two come out; chapterSignal counts once, and leads because it does so in
    // the table.
    EXPECT_THAT(IdsOf(lines, true), ElementsAre("chapterSignal", "arcadePack"));
    EXPECT_EQ(IdsOf(lines, false).size(), lines.size() - 2);
}

struct AchievementTexts : support::GameTest {};

TEST_F(AchievementTexts, EachHasANameAndAWayToEarnItThatDiffer) {
    const auto english = engine::The<engine::Assets>().Load<TextTable>("English");
    for (const AchievementInfo& info : Achievements::All()) {
        SCOPED_TRACE(info.id);
        // Asserted, because the comparison below dereferences what Find returns.
        ASSERT_TRUE(english->Find(info.name));
        ASSERT_TRUE(english->Find(info.howTo));
        EXPECT_NE(*english->Find(info.name), *english->Find(info.howTo));
    }
}

}  // namespace
}  // namespace orvex
