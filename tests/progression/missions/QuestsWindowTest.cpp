/*
 * Checks the quests window as the player sees it: mission rows on tab 0 and the day's challenge on
 * tab 1. The fixture writes the settings; `OpenAt` seeds the mission records, starts the game,
 * waits for the missions and opens the window. Tests then press buttons or change the model and
 * raise its event, and read back the objects' order, size, text and visibility. Settings must be
 * written before `OpenAt`, since the game starts inside it.
 */
#include <string_view>

#include <fmt/core.h>

#include "core/settings/Language.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/text/Text.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/MissionsFixture.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/MissionItem.h"
#include "ui/windows/DailyChallengeInfo.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

/// Three missions, of which the first two are complete and the first also claimed; and a challenge of two boards.
class QuestsWindowTest : public MissionsFixture {
protected:
    QuestsWindowTest() {
        // No count is given, so one action completes each mission; that is why a record with
        // `actionCount` 1 is a complete one.
        for (const int id : {0, 1, 2}) AddMission(id, "class: MissionSetting, actionType: Collect, objectType: Key");
        WriteChallenge("{puzzleId: 0, difficultyId: 101}");
    }

    /// The day's challenge: a ball-sort board, then the board given.
    void WriteChallenge(std::string_view secondBoard) {
        // The doubled braces are literal ones for fmt, and the single pair takes the second board.
        // A later call replaces the whole file, so a test can override the constructor's board as
        // long as it has not opened the window yet.
        Write("Settings/DailyChallenges.yaml", fmt::format(R"(
class: DailyChallengeSettings
challenges:
  - {{id: 0, challengeItems: [{{puzzleSettings: {{puzzleId: 0, difficultyId: 100}}}}, {{puzzleSettings: {}}}]}}
rewards: [{{id: 0, rewardType: Battery, amount: 50}}]
)",
                                                           secondBoard));
    }

    void OpenAt(int tab, bool inTutorial = false) {
        // Each record is id, action count, claimed. Mission 0 is claimed, 1 waits for its claim
        // and 2 is still open, so each row shows a different state.
        Given(Model::MISSIONS, {{0, 1, true}, {1, 1, false}, {2, 0, false}});
        if (inTutorial) {
            Start();
            GoTo("Level60");
        } else {
            StartInHub();
        }
        AwaitMissions();
        Windows::Instance()->OpenQuestsWindow(tab);
        Wait(1);
    }

    static Vec2 Place(const char* row) { return Find(row).Get<Rectangle>()->AnchoredPosition(); }
    // Includes hidden objects, so that a test can check that something is switched off. Throws
    // unless exactly one object matches, so an ambiguous path cannot quietly pick the wrong row.
    static Object& Find(std::string_view path) {
        const std::vector<Object*> found = FindObjects(path, Hidden::Include);
        if (found.size() != 1) throw std::runtime_error(fmt::format("{} objects match {}", found.size(), path));
        return *found.front();
    }
    static void Press(std::string_view path) { Find(path).Get<Button>()->OnClick.Raise(); }
};

TEST_F(QuestsWindowTest, ClaimedRowsSinkBelowTheOthersAndAWaitingRowStandsTaller) {
    OpenAt(0);
    // Mission 2 is unfinished, so its height is the plain one that the others are measured
    // against.
    const float row = Find("Mission2").Get<Rectangle>()->Size().y;
    // The waiting row comes first, then the open one, then the claimed one.
    EXPECT_EQ(Find("Mission1").SiblingIndex(), 0);
    EXPECT_EQ(Find("Mission0").SiblingIndex(), 2);
    EXPECT_NEAR(Find("Mission1").Get<Rectangle>()->Size().y, row * MissionItem::completeUpscale, .01f);
    EXPECT_TRUE(Find("Mission1/Claim").IsActive());
    EXPECT_TRUE(Find("MissionsMark").IsActive());
    const float contentBefore = Find("Rows").Get<Rectangle>()->Size().y;

    Press("Mission1/Claim");
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::REWARD);
    // The row moves and shrinks over this time, so places and sizes are final only afterwards.
    Wait(MissionItem::animateTime + .1f);
    // The order is now 2, 1, 0: the row just claimed sinks below the open one but stays above the
    // one claimed earlier.
    EXPECT_EQ(Find("Mission1").SiblingIndex(), 1);
    EXPECT_NEAR(Find("Mission1").Get<Rectangle>()->Size().y, row, .01f);
    EXPECT_GT(Place("Mission2").y, Place("Mission1").y);
    // One row went from `completeUpscale` times the plain height to the plain height, and the list
    // shrinks by just that difference.
    EXPECT_NEAR(Find("Rows").Get<Rectangle>()->Size().y, contentBefore - (MissionItem::completeUpscale - 1) * row, .5f);
    EXPECT_TRUE(Find("Mission1/Check").IsActive());
    EXPECT_FALSE(Find("MissionsMark").IsActive());
}

TEST_F(QuestsWindowTest, ATwoBoardChallengeShowsTwoCardsAndItsClaimLeadsToTheNextOneAfterTwoSeconds) {
    OpenAt(1);
    EXPECT_TRUE(Find("Card0").IsActive());
    EXPECT_TRUE(Find("Card1").IsActive());
    EXPECT_FALSE(Find("Card2").IsActive());
    EXPECT_FALSE(Find("ClaimChallenge").IsActive());

    // A reference into the live model: the items are filled in without playing, and the event
    // raised by hand makes the window read them.
    DailyChallengeData& record = Model::GetData(Model::DAILY_CHALLENGE);
    record.completedItems = {"Puzzle0100", "Puzzle0101"};
    DailyChallenges::OnChallengeItemUpdate.Raise();
    EXPECT_FALSE(Find("Card0").Get<CustomButton>()->IsEnabled());
    EXPECT_TRUE(Find("ClaimChallenge").IsActive());
    EXPECT_FALSE(Find("Info/TimeLeft").IsActive());

    Press("ClaimChallenge");
    EXPECT_TRUE(Model::GetData(Model::DAILY_CHALLENGE).claimed);
    EXPECT_FALSE(Find("ClaimChallenge").IsActive());
    EXPECT_FALSE(Find("Info/Next").IsActive());
    // Until this time is over the window keeps its claimed look; only then do the next challenge's
    // label and countdown appear.
    Wait(DailyChallengeInfo::claimedLookSeconds + .1f);
    EXPECT_TRUE(Find("Info/Next").IsActive());
    EXPECT_TRUE(Find("Info/TimeLeft").IsActive());
    EXPECT_FALSE(Find("Info/Prize").IsActive());
}

TEST_F(QuestsWindowTest, ADailyChangeWhileOpenRefillsTheCards) {
    OpenAt(1);
    Model::GetData(Model::DAILY_CHALLENGE).completedItems = {"Puzzle0100"};
    DailyChallenges::OnChallengeItemUpdate.Raise();
    EXPECT_FALSE(Find("Card0").Get<CustomButton>()->IsEnabled());
    // The settings hold a single challenge, so the rotation comes back to the same one. Its first
    // card works again only because the change cleared the completed items.
    DailyChallenges::Instance()->NextChallenge();
    Wait(1);
    EXPECT_TRUE(Find("Card0").Get<CustomButton>()->IsEnabled());
    EXPECT_TRUE(Find("Card0/Face/Play").IsActive());
}

TEST_F(QuestsWindowTest, ABoardOfAnotherGameShowsThatGamesPictureAndNoBallSortTubes) {
    WriteChallenge("{puzzleId: 1, difficultyId: 100}");
    OpenAt(1);
    Wait(.5f);
    // The ball-sort board is drawn as it stands, with no picture over it.
    EXPECT_TRUE(Find("Card0/Face/Well/Tubes").IsActive());
    EXPECT_FALSE(Find("Card0/Face/Well/Picture").Get<Picture>()->texture);
    // The box-pushing board is the box-pushing game's picture alone.
    EXPECT_FALSE(Find("Card1/Face/Well/Tubes").IsActive());
    EXPECT_TRUE(Find("Card1/Face/Well/Picture").Get<Picture>()->texture);
}

TEST_F(QuestsWindowTest, ChangingTheLanguageRewritesEachRowsTitleAndState) {
    OpenAt(0);
    const auto title = [](const char* row) {
        return Find(fmt::format("{}/Title", row)).Get<LocalizedText>()->TextComponent()->text;
    };
    EXPECT_EQ(title("Mission0"), "Light The Kiln - <uppercase>Claimed</uppercase>");
    Language::SetLanguage("Spanish");
    // The window stays open throughout; the titles are read one frame after the language changes.
    Step();
    EXPECT_EQ(title("Mission0"), "Enciende El Horno - <uppercase>Cobrada</uppercase>");
    EXPECT_EQ(title("Mission1"), "Guardallaves - <uppercase>Completada</uppercase>");
    EXPECT_EQ(title("Mission2"), "Ábrete, Sésamo - <uppercase>0/1</uppercase>");
}

TEST_F(QuestsWindowTest, InTheTutorialTheChallengesTabIsOffAndUnmarked) {
    OpenAt(0, true);
    EXPECT_FALSE(Find("Tabs/Challenges").Get<CustomButton>()->IsEnabled());
    EXPECT_FALSE(Find("ChallengesMark").IsActive());
}

}  // namespace
}  // namespace orvex
