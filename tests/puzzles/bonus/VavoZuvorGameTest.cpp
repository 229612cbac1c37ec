/*
 * Plays the bonus game in a small scene written for each test and checks the score, speed,
 * columns, jumping and end of a run. Open writes the scene, starts in the hub, loads the game and
 * keeps it in `game`, so it has to come before the helpers that move columns or the flier. Points
 * come either from a column's trigger brought onto the flier or from a direct AddScore, which
 * needs no physics. Two event callbacks record what the game announces in `gameOvers` and `bests`.
 */
#include "core/flow/StoryTest.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "puzzles/bonus/VavoZuvorGame.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

/// The bonus game on a scene of the test's own: a flier that neither falls nor jumps unless told to, three columns
/// that stand still unless told to, with the tops of their gaps at 2, and the floor at -5.
class VavoZuvorGameTest : public StoryTest {
protected:
    // The callbacks are added before a scene is opened, so they also hear what happens while it
    // loads.
    VavoZuvorGameTest() {
        Windows::OnWindowOpened.Add(&listener, [this](WindowType type, bool open) {
            if (type == WindowType::BONUS_GAME_OVER && open) ++gameOvers;
        });
        VavoZuvorGame::OnScoreUpdate.Add(&listener, [this](bool best) { bests.push_back(best); });
    }

    /// Fields of the game and of the flier, as the scene writes them.
    VavoZuvorGame& Open(std::string_view gameFields = "",
                        std::string_view flierFields = "gravity: 0, jumpVelocity: 0") {
        // Doubled braces are literal ones for fmt; the two single pairs take gameFields and
        // flierFields. With no game fields the mapping ends in a comma, which YAML allows in
        // braces.
        Write("Scenes/VavoZuvor.yaml", fmt::format(R"(
layer: Puzzle
VavoZuvorGame: {{pillarPairs: Column, vavoZuvorCharacter: Flier, startingSpeed: 0, pillarPairVerticalPositionRange: [2, 2], {}}}
objects:
  Camera: {{at: [3, .8, -26], Camera: {{main: true, order: 1, fieldOfView: 28, layers: [Puzzle]}}}}
  Flier: {{SphereCollider: {{radius: .3, isTrigger: true}}, VavoZuvor: {{soundsOnJump: [vavoHop1, vavoHop2], soundOnElectrocuted: vavoZap, {}}}}}
  Floor: {{at: [0, -5, 0], BoxCollider: {{center: [0, -1, 0], size: [80, 2, 8], isTrigger: true}}}}
  Column: {{use: Bonus/Column, copies: 3}}
)",
                                                   gameFields, flierFields));
        // The scene file must be written by now, since the load below reads it, and Instance is
        // asked for after the cover has gone.
        StartInHub();
        TheGame().LoadBonusGame();
        AwaitUncovered();
        game = VavoZuvorGame::Instance();
        // Throwing ends the test here, before a null `game` is dereferenced below.
        if (!game || UIManager::Instance()->CurrentMenuType() != UIMenuType::BONUS_GAME) {
            throw std::runtime_error("the bonus game did not open");
        }
        Wait(1);
        return *game;
    }

    Object& Column(int i) const { return game->pillarPairs.at(i)->GetObject(); }
    // Measured between the two pillars' own positions, so it doesn't change when the whole column
    // is moved.
    float Gap(int i) const {
        return game->pillarPairs.at(i)->top->Position().y - game->pillarPairs.at(i)->bottom->Position().y;
    }
    Object& Flier() const { return game->vavoZuvorCharacter->GetObject(); }
    /// Brings the column's score trigger onto the flier, lets the physics see it, and takes the column away again.
    void PassThrough(int column) {
        // The flier stays at x 0; the move to 30 afterwards ends the overlap, so the next column
        // meets it alone.
        Column(column).SetPosition({-.9f, 0, 0});
        Wait(.1f);
        Column(column).SetPosition({30, 0, 0});
        Wait(.1f);
    }
    /// A finger down and up again, at that pixel or on the button.
    void TapAt(Vec2 pixel) {
        // The steps after each event let the game handle the press before the release comes.
        for (const auto type : {InputEvent::Type::Press, InputEvent::Type::Release}) {
            The<Input>().Feed({type, pixel});
            Step(2);
        }
    }
    void TapScreen() { TapAt({100, 100}); }
    void Press(std::string_view button, float thenWait = 1) {
        // The button's position is used as a pixel, which holds for UI objects laid out in screen
        // pixels.
        TapAt(Find(button).Position());
        Wait(thenWait);
    }
    std::string TextOf(std::string_view path) const { return Find(path).GetInTree<Text>()->PlainText(); }

    engine::Ref<VavoZuvorGame> game;
    // Counts openings; the same event with `open` false is ignored.
    int gameOvers = 0;
    // One entry for each score update, in order: true when that point was a new best.
    std::vector<bool> bests;
    // Declared last, so it is destroyed before the counters that the callbacks write to.
    Referent listener;
};

TEST_F(VavoZuvorGameTest, APointThroughAGapBeatsAnEmptyBestWhichIsWrittenOnlyWhenThePillarsStopTheRun) {
    Open();
    EXPECT_FALSE(game->isPlaying);
    Press("BonusGame/Content/Start/Play");
    EXPECT_TRUE(game->isPlaying);
    PassThrough(0);
    PassThrough(1);
    EXPECT_EQ(game->currentScore, 2);
    EXPECT_THAT(bests, ElementsAre(true, true));
    EXPECT_EQ(TextOf("BonusGame/Content/Score"), "2");
    EXPECT_EQ(TextOf("BonusGame/Content/Best"), "Best 2");
    // GetData gives the running value while Saved gives what has been written out, so the two
    // differ until the run ends.
    EXPECT_EQ(Model::GetData(Model::BONUS_GAME_HIGH_SCORE), 2);
    EXPECT_EQ(Saved(Model::BONUS_GAME_HIGH_SCORE), 0);

    // Into the top pillar.
    Column(2).SetPosition({-.5f, 0, 0});
    // The gap's top is at 2, so a flier at height 4 is level with the top pillar.
    Flier().SetPosition({0, 4, 0});
    Wait(.1f);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(Saved(Model::BONUS_GAME_HIGH_SCORE), 2);
    EXPECT_EQ(TextOf("BonusGameOverWindow/Frame/Body/Score"), "Score 2");
    EXPECT_EQ(TextOf("BonusGameOverWindow/Frame/Body/Best"), "Best 2");
    // It stays where it was hit.
    Wait(1);
    EXPECT_FLOAT_EQ(Flier().Position().y, 4);
}

TEST_F(VavoZuvorGameTest, OnlyPointsBeyondTheBestSavedBeforeTheRunAreNewBests) {
    Given(Model::BONUS_GAME_HIGH_SCORE, 2);
    Open();
    EXPECT_EQ(TextOf("BonusGame/Content/Best"), "Best 2");
    Press("BonusGame/Content/Start/Play");
    // Against a best of 2 the points give 1, 2 and 3: equalling the best is not a new one, so the
    // third alone is true.
    for (int point = 0; point < 3; ++point) game->AddScore();
    EXPECT_THAT(bests, ElementsAre(false, false, true));
    EXPECT_EQ(game->currentHighScore, 3);
    EXPECT_EQ(TextOf("BonusGame/Content/Best"), "Best 3");
}

TEST_F(VavoZuvorGameTest, TheSpeedGrowsEveryFifthPointFromTenUntilItHasReachedItsLimit) {
    Open("speedIncrementSettings: [{scoreRange: [10, -1], everyXScore: 5, increment: 1}]");
    // The scene starts at speed 0; 5 is set by hand, and Play has to leave it alone for the first
    // check to hold.
    game->currentSpeed = 5;
    game->Play();
    // The map is sorted by score, which the loop needs because points can only be added. From 5
    // the speed rises by 1 at 10, 15, 20, 25 and 30, reaching 10; the later steps at 35 and 50 add
    // nothing.
    const std::map<int, float> speeds{{9, 5}, {10, 6}, {14, 6}, {15, 7}, {25, 9}, {30, 10}, {35, 10}, {50, 10}};
    for (const auto& [score, speed] : speeds) {
        while (game->currentScore < score) game->AddScore();
        EXPECT_FLOAT_EQ(game->currentSpeed, speed) << "at " << score;
    }
    EXPECT_THAT(MistakeIn("VavoZuvorGame: {vavoZuvorCharacter: Flier, speedIncrementSettings: [{everyXScore: 0}]}\n"
                          "objects: {Flier: {VavoZuvor: {soundsOnJump: [vavoHop1]}}}"),
                HasSubstr("a speed-up comes every 1 point or more"));
}

TEST_F(VavoZuvorGameTest, AColumnThatHasPassedComesRoundBehindTheOthersWithAGapForTheScoreNow) {
    Open("pillarsVerticalDisanceSettings: [{scoreRange: [1, -1], distanceRange: [3, 4]}]");
    // Without a row for no points, every gap is 15.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Column(i).Position().x, 15 + 7.f * i);
        EXPECT_FLOAT_EQ(Gap(i), 15);
    }
    game->Play();
    // One point brings the score into the row that starts at 1, so a column set up from now on
    // gets a gap of 3 to 4.
    game->AddScore();
    game->currentSpeed = 5;
    Column(0).SetPosition({-14.9f, 0, 0});
    Wait(.1f);
    // At speed 5 a column moves .5 in .1 seconds, to -15.4, and is then moved on by 21, which is
    // three columns at a spacing of 7. The shift is relative, so the distance already overrun is
    // kept.
    EXPECT_NEAR(Column(0).Position().x, -14.9f - .5f + 21, .05f);
    EXPECT_THAT(Gap(0), AllOf(Ge(3), Le(4)));
    EXPECT_NEAR(Column(1).Position().x, 22 - .5f, .05f);
    // A column that has not come round keeps the gap it was given at the start, whatever the score
    // is now.
    EXPECT_FLOAT_EQ(Gap(1), 15);
}

TEST_F(VavoZuvorGameTest, ALiftedFingerJumpsOnlyInARunAndTheJumpSoundsTakeTurns) {
    Open("", "gravity: -10, jumpVelocity: 8");
    TapScreen();
    // Gravity is on in this scene, so a velocity and height of 0 show that the flier doesn't fall
    // before the run either.
    EXPECT_FLOAT_EQ(game->vavoZuvorCharacter->velocity, 0);
    EXPECT_FLOAT_EQ(Flier().Position().y, 0);
    EXPECT_EQ(game->vavoZuvorCharacter->lastPlayedJumpSoundIndex, 0);

    game->Play();
    Wait(.5f);
    // Play itself makes the first jump: 8 - 10 * .5 = 3 after half a second, at a height of about
    // 2.75.
    EXPECT_NEAR(game->vavoZuvorCharacter->velocity, 3, .1f);
    EXPECT_GT(Flier().Position().y, 2);
    TapScreen();
    // A jump sets the velocity rather than adding to it, which would give about 11. The tolerance
    // covers the gravity of the steps after the release.
    EXPECT_NEAR(game->vavoZuvorCharacter->velocity, 8, .5f);
    // Two jumps so far, the one from Play and the tap. The index has gone from 0 to 2 and is not
    // wrapped at the number of sounds.
    EXPECT_EQ(game->vavoZuvorCharacter->lastPlayedJumpSoundIndex, 2);
}

TEST_F(VavoZuvorGameTest, WhatTheFlierMeetsOutsideARunCountsForNothingSoTheRunEndsOnce) {
    Open("pillarsVerticalDisanceSettings: [{scoreRange: [0, -1], distanceRange: [4, 4]}]");
    game->Play();
    // On the floor and in a bottom pillar at once.
    Column(0).SetPosition({-.5f, 0, 0});
    // The floor's box has its top at -5, and a gap of 4 below 2 puts the bottom pillar's edge at
    // -2, so both triggers are met in the same place.
    Flier().SetPosition({0, -5, 0});
    Wait(.2f);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(gameOvers, 1);
    // A gap that comes by now scores nothing.
    Column(1).SetPosition({-.9f, -5, 0});
    Wait(.2f);
    EXPECT_EQ(game->currentScore, 0);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::BONUS_GAME_OVER);
}

TEST_F(VavoZuvorGameTest, RestartSetsUpANewRunAtOnceAndTheWorkshopButtonLeavesTheGame) {
    Given(Model::BONUS_GAME_HIGH_SCORE, 3400);
    Open();
    game->Play();
    for (int point = 0; point < 1200; ++point) game->AddScore();
    game->GameOver();
    Wait(1);
    EXPECT_EQ(TextOf("BonusGameOverWindow/Frame/Body/Score"), "Score 1200");
    EXPECT_EQ(TextOf("BonusGameOverWindow/Frame/Body/Best"), "Best 3400");
    // Moved off its start so that the check for height 0 after the restart means something.
    Flier().SetPosition({0, 3, 0});

    Press("BonusGameOverWindow/Frame/Body/Restart");
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::NONE);
    EXPECT_EQ(game->currentScore, 0);
    // Restart resets the score, flier and columns but leaves the start to the Play button, which
    // is shown again.
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FLOAT_EQ(Flier().Position().y, 0);
    EXPECT_FLOAT_EQ(Column(0).Position().x, 15);
    EXPECT_EQ(TextOf("BonusGame/Content/Score"), "0");
    EXPECT_TRUE(Find("BonusGame/Content/Start/Play").IsShown());

    Press("BonusGame/Content/Start/Play");
    game->GameOver();
    Wait(1);
    // Leaving takes longer than a window closing, hence the longer wait.
    Press("BonusGameOverWindow/Frame/Body/MainMenu", 3);
    EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::MAIN_MENU);
    EXPECT_THAT(OnStage(), IsEmpty());
    // Neither the run of 1200 nor the one without points may lower the saved best.
    EXPECT_EQ(Saved(Model::BONUS_GAME_HIGH_SCORE), 3400);
}

}  // namespace
}  // namespace orvex
