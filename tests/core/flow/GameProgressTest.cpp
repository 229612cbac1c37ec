/*
 * Checks how much of the game counts as done: first with hand-made catalogues and saves passed to
 * StoryShare, ArcadeShare and MissionsShare, then in a running game, where GetStoryProgress and
 * GetTotalProgress take no arguments and work from the game's own data. A share runs from 0 to 1,
 * and an empty save or list gives 0.
 */
#include <gmock/gmock.h>

#include "StoryTest.h"
#include "core/flow/GameProgress.h"
#include "core/save/SaveRecords.h"
#include "core/settings/SceneSetting.h"
#include "core/settings/SceneSettings.h"

namespace orvex {
namespace {

using engine::Asset;

Asset<LevelSceneSetting> Level(int id, LevelType type = LevelType::Regular) {
    auto level = std::make_shared<LevelSceneSetting>();
    level->id = id;
    level->levelType = type;
    return level;
}

/// Two chapters of two levels each, and one alternative level: five story levels in all.
SceneSettings Story() {
    // Copied to get a setting that can still be given its alternative before it is shared.
    auto withAlternative = std::make_shared<LevelSceneSetting>(*Level(56));
    withAlternative->alternativeLevel = Level(102, LevelType::Alternative);
    SceneSettings story;
    story.chapters = {{"Ember", {Level(60), withAlternative}}, {"Signal", {Level(18), Level(43, LevelType::Boss)}}};
    // The same object again, not a sixth level.
    story.alternativeLevels = {withAlternative->alternativeLevel};
    return story;
}

Asset<PuzzleSceneSetting> PuzzleGame(int id, int boards) {
    auto game = std::make_shared<PuzzleSceneSetting>();
    game->id = id;
    game->difficulties.resize(boards);
    return game;
}

TEST(GameProgressTest, TheStoryCountsEveryCompletedStoryLevelOnceAndNoChallenge) {
    const SceneSettings story = Story();
    using enum LevelType;
    EXPECT_EQ(GameProgress::StoryShare({}, story), 0);
    // 60 counts with no stars at all and 102 counts as an alternative, but 200 is a challenge: 2
    // of 5.
    const std::vector<LevelStarsData> some{{60, 0, Regular}, {102, 3, Alternative}, {200, 3, Challenge}};
    EXPECT_FLOAT_EQ(GameProgress::StoryShare(some, story), 2.f / 5);
    // A save from a longer story, with a level this one lacks, and a level saved twice.
    const std::vector<LevelStarsData> foreign{{60, 0, Regular}, {60, 3, Regular}, {21, 2, Boss}, {50, 3, Regular}};
    EXPECT_FLOAT_EQ(GameProgress::StoryShare(foreign, story), 1.f / 5);
    const std::vector<LevelStarsData> all{{60, 0, Regular}, {56, 1, Regular}, {102, 3, Alternative},
                                          {18, 2, Regular}, {43, 0, Boss},    {200, 3, Challenge}};
    EXPECT_EQ(GameProgress::StoryShare(all, story), 1);
    // Levels of an older story are not this one's.
    const std::vector<LevelStarsData> older{
        {60, 3, Regular}, {77, 3, Regular}, {78, 3, Boss}, {79, 3, Regular}, {80, 3, Regular}};
    // Five entries match the story's five levels in number, but only 60 is one of them.
    EXPECT_FLOAT_EQ(GameProgress::StoryShare(older, story), 1.f / 5);
}

TEST(GameProgressTest, TheArcadeCountsCompletedBoardsAndNoMoreThanAGameHas) {
    const std::vector games{PuzzleGame(0, 4), PuzzleGame(1, 6)};
    EXPECT_EQ(GameProgress::ArcadeShare({}, games), 0);
    // -1 stands for no board completed; otherwise the number is the index of the last one, so 3
    // means four boards.
    const std::vector<ArcadeGameData> fresh{{0, -1, 0}, {1, -1, 0}};
    EXPECT_EQ(GameProgress::ArcadeShare(fresh, games), 0);
    // The first game is done, the second has two of its six boards.
    const std::vector<ArcadeGameData> some{{0, 3, 0}, {1, 1, 0}};
    // (3 + 1) + (1 + 1) = 6 boards of 4 + 6 = 10.
    EXPECT_FLOAT_EQ(GameProgress::ArcadeShare(some, games), 6.f / 10);
    // A save from a longer ladder.
    const std::vector<ArcadeGameData> beyond{{0, 9, 0}, {1, 5, 0}};
    // The first game's 9 counts as its four boards, the second's 5 as all six.
    EXPECT_EQ(GameProgress::ArcadeShare(beyond, games), 1);
    // Without games there is nothing to divide by, and the answer is still 0.
    EXPECT_EQ(GameProgress::ArcadeShare(some, {}), 0);
}

TEST(GameProgressTest, MissionsAreAShareOfThoseLoadedAndNoneOfNoneIsNothingDone) {
    EXPECT_EQ(GameProgress::MissionsShare({}), 0);
    const bool some[] = {true, false, false, true};
    EXPECT_FLOAT_EQ(GameProgress::MissionsShare(some), 0.5f);
    const bool all[] = {true, true};
    EXPECT_EQ(GameProgress::MissionsShare(all), 1);
}

class GameProgressInGameTest : public StoryTest {};

TEST_F(GameProgressInGameTest, TheGameWorksItOutFromTheSaveAndItsCatalogues) {
    StartInHub();
    EXPECT_EQ(GameProgress::GetStoryProgress(), 0);
    EXPECT_EQ(GameProgress::GetTotalProgress(), 0);
    for (const int id : {60, 102, 200}) {
        GoTo(OrvexUtils::GetGameSceneName(id, false));
        TheGame().LevelComplete();
        AwaitUncovered();
    }
    // Two of the story's seven levels; the challenge doesn't count.
    EXPECT_FLOAT_EQ(GameProgress::GetStoryProgress(), 2.f / 7);
    // The total is the mean of three shares; the third adds nothing here.
    EXPECT_FLOAT_EQ(GameProgress::GetTotalProgress(), (2.f / 7 + GameProgress::GetArcadeProgress()) / 3);
    EXPECT_FALSE(GameProgress::IsFullyProgressed());
}

}  // namespace
}  // namespace orvex
