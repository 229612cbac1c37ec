/*
 * Checks what the player gets and pays: batteries, character parts, chest rewards and
 * achievements. The tests act through the running game and then look at the balance, the save or
 * the log, counting from the ten batteries and the parts that a new save begins with.
 */
#include "StoryTest.h"
#include "core/LocalTime.h"
#include "core/flow/InGameCurrency.h"
#include "core/services/Achievements.h"
#include "support/LogCapture.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using enum BodyPart;

using RewardsTest = StoryTest;

int Batteries() {
    return Model::GetCurrency(CurrencyType::Battery);
}

TEST_F(RewardsTest, SpendingTakesAllOfThePriceOrNothing) {
    StartInHub();
    EXPECT_FALSE(InGameCurrency::SpendCurrency(CurrencyType::Battery, 11, false));
    EXPECT_EQ(Batteries(), 10);
    EXPECT_TRUE(InGameCurrency::SpendCurrency(CurrencyType::Battery, 10, false));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 0);
}

TEST_F(RewardsTest, APresetAndItsThreePartsBringOneAnother) {
    StartInHub();
    Game& game = TheGame();
    game.UnlockCharacterPart({Head, 3}, false);
    game.UnlockCharacterPart({LowerBody, 3}, false);
    EXPECT_FALSE(game.HasSkin({Preset, 3}));
    game.UnlockCharacterPart({UpperBody, 3}, false);
    EXPECT_TRUE(game.HasSkin({Preset, 3}));

    // Already owned when the preset brings its parts, so a second entry for it would show in the
    // count below.
    game.UnlockCharacterPart({Head, 4}, false);
    game.UnlockCharacterPart({Preset, 4}, true);
    EXPECT_TRUE(game.HasSkin({LowerBody, 4}));
    // Presets 3 and 4 make eight entries, and the other four come with the new save.
    EXPECT_THAT(Saved(Model::UNLOCKED_CHARACTER_PARTS), SizeIs(3 * 4));
}

TEST_F(RewardsTest, ASkinThatIsOwnedBecomesBatteriesOnlyWhereThatIsAllowed) {
    StartInHub();
    const Reward skin{RewardType::Skin, 1, {Preset, 2}};
    TheGame().ClaimReward(skin, false, true, true);
    EXPECT_THAT(Saved(Model::UNLOCKED_CHARACTER_PARTS), Contains(CharacterPartData{{Preset, 2}, false}));
    // The skin is owned by now: with the last flag off nothing changes, with it on the skin turns
    // into 100 batteries.
    TheGame().ClaimReward(skin, false, true, false);
    EXPECT_EQ(Batteries(), 10);
    TheGame().ClaimReward(skin, false, true, true);
    EXPECT_EQ(Batteries(), 110);
}

TEST_F(RewardsTest, TheChestPaysItsListAndThenMostlySmallRandomAmounts) {
    GivenRemote(R"({"chestTokenChance": 0, "chestRewards": [{"rewardType": "Battery", "value": 7},
                                                            {"rewardType": "Battery", "value": 9}]})");
    StartInHub();
    const support::LogCapture quiet;
    std::vector<int> paid;
    // Two chests use up the list; the other hundred are drawn.
    for (int i = 0; i < 102; ++i) {
        const int before = Batteries();
        TheGame().CollectBonusChest();
        paid.push_back(Batteries() - before);
    }
    EXPECT_EQ(paid[0], 7);
    EXPECT_EQ(paid[1], 9);
    std::vector<int> drawn(paid.begin() + 2, paid.end());
    std::ranges::sort(drawn);
    EXPECT_THAT(drawn, Each(AllOf(Ge(100), Le(300))));
    // This is about the middle of the sorted amounts. An even spread from 100 to 300 would put it
    // near 200.
    EXPECT_NEAR(drawn[50], 150, 25);

    // Stays at the length of the list, although 102 chests were opened.
    EXPECT_EQ(Saved(Model::BONUS_CHESTS_OPENED), 2);
    EXPECT_THAT(Saved(Model::BONUS_CHEST), AllOf(Gt(HoursFromNow(3.9)), Le(HoursFromNow(4))));
    EXPECT_EQ(Reminder(0)["fireTime"].As<std::string>(), Saved(Model::BONUS_CHEST).Text());
    EXPECT_THAT(quiet.errors, IsEmpty());
}

TEST_F(RewardsTest, AnAchievementIsAnnouncedOnlyOnceTheServiceHasIt) {
    StartInHub();
    support::LogCapture log;
    services.folder.failAfter = 0;
    Achievements::AwardAchievement("lost");
    Achievements::AwardChapterAchievement(2);
    Step();
    // The award named lost is not announced, and the award for 2 brings the earlier chapterSignal
    // along.
    EXPECT_THAT(log.infos, ElementsAre("Achievement Complete chapterSignal", "Achievement Complete chapterFrost"));

    // Far more than there are chapters, so the list ends at six.
    Achievements::AwardChapterAchievement(40);
    EXPECT_THAT(Achievements::ShowAchievements(), Optional(SizeIs(6)));
}

}  // namespace
}  // namespace orvex
