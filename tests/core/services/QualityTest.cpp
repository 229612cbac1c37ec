/*
 * Plays simulated frame rates to the automatic quality setting and checks the level that Graphics
 * then holds. Start comes after a test has set the engine's level or the stored choice, Run steps
 * the world at one rate, and Measure opens a new count before each run. Levels carry over from one
 * rate to the next, so the order of the rates matters.
 */
#include <algorithm>

#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/services/Quality.h"
#include "engine/app/Application.h"
#include "engine/render/Graphics.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "ui/dialogue/Dialogue.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

class QualityTest : public support::GameTest {
protected:
    // Not part of the constructor, so that a test can set the starting level or the stored choice
    // before Init.
    void Start() {
        quality = Load("Quality: {}").Get<Quality>();
        quality->Init();
    }

    /// Runs at that frame rate, and returns the level that the engine draws at afterwards.
    int Run(float fps, float seconds) {
        // A part of a frame is rounded up: 23 frames a second for 25.5 seconds is 586.5, so 587
        // steps.
        for (int frame = 0; frame < std::ceil(fps * seconds); ++frame) world.Step(1 / fps);
        return The<Graphics>().Quality();
    }

    /// The level after each whole stretch of measuring.
    std::vector<int> Measure(std::initializer_list<float> rates) {
        std::vector<int> levels;
        for (const float fps : rates) {
            quality->TryStartCount();
            levels.push_back(Run(fps, 25.5f));
        }
        return levels;
    }

    engine::Ref<Quality> quality;
};

TEST_F(QualityTest, OnlyARateWellPastAThresholdChangesTheLevel) {
    Start();
    // The same rate can mean different things: 35 takes level 2 down to 1 and level 0 up to 1. In
    // between, 40 leaves 2 alone, 25 leaves 1, and 46 is still too slow to leave 0.
    EXPECT_THAT(Measure({40, 35, 25, 23, 34, 46, 35, 51, 53}), ElementsAre(2, 1, 1, 0, 0, 0, 1, 1, 2));
}

TEST_F(QualityTest, AMachineThatSwingsSettlesOnTheLowerLevel) {
    Start();
    const support::LogCapture log;
    // The third rate completes the swing 0, 2, 0; after it even two windows at 60 leave the level
    // at 0.
    EXPECT_THAT(Measure({12, 60, 12, 60, 60}), ElementsAre(0, 2, 0, 0, 0));
    // Once for the swinging, and not again for each window that it goes on.
    EXPECT_EQ(std::ranges::count(log.warnings, "Oscillation detected! Locking quality to: 0"), 1);
}

TEST_F(QualityTest, ItNeverClimbsAboveWhereTheEngineStarted) {
    The<Graphics>().SetQuality(1);
    Start();
    // The start at 1 is the ceiling: 60 does not lift it to 2, but does bring it back from 0 to 1.
    EXPECT_THAT(Measure({60, 20, 60, 60}), ElementsAre(1, 0, 1, 1));
}

TEST_F(QualityTest, PausesDialoguesAndAdsAreNotMeasured) {
    Start();
    quality->TryStartCount();
    Run(60, 20);
    The<Application>().SetPaused(true);
    The<Application>().SetPaused(false);
    // One frame of 600 seconds right after the pause would ruin an average if it were counted.
    world.Step(600);
    EXPECT_EQ(Run(60, 21), 2);

    Dialogue::OnDialogueStarted.Raise(1);
    EXPECT_EQ(Run(10, 60), 2);
    Dialogue::OnDialogueFinished.Raise(1);
    Game::OnAdStarted.Raise(true);
    EXPECT_EQ(Run(10, 60), 2);
    Game::OnAdStarted.Raise(false);
    // Counting starts afresh after the advertisement: at 10 frames a second the level still stands
    // after 24 seconds and has dropped by 26.
    EXPECT_EQ(Run(10, 24), 2);
    EXPECT_EQ(Run(10, 2), 0);
}

TEST_F(QualityTest, AFixedChoiceHoldsFromTheStartWhateverTheRate) {
    Model::SetData(Model::QUALITY_LEVEL, 1, false);
    Start();
    EXPECT_THAT(Measure({10, 60}), ElementsAre(1, 1));

    Model::SetData(Model::QUALITY_LEVEL, Quality::autoQuality, false);
    // Applies the changed choice without another Init, and measuring begins without TryStartCount.
    quality->UpdateQuality();
    EXPECT_EQ(Run(10, 21), 0);
}

}  // namespace
}  // namespace orvex
