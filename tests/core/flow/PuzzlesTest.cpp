/*
 * Registers a bare puzzle by hand and follows its events and the fate of its scene. A puzzle has
 * to be created before the other calls have an effect, and completing it ends its turn: later
 * calls are not heard.
 */
#include "StoryTest.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using enum Puzzles::PuzzleEvent;

class PuzzlesTest : public StoryTest {
protected:
    PuzzlesTest() {
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(PuzzlesTest, OnlyTheCurrentPuzzleIsHeardAndItsSceneGoesASecondAfterItIsSolved) {
    StartInHub();
    Puzzles::SkipPuzzle();
    Puzzle& puzzle = Load("objects: {}").Add<Puzzle>();
    Puzzles::PuzzleCreated(puzzle);
    EXPECT_EQ(Puzzles::GetPuzzleSkipCost(), 3);
    puzzle.loadType = Puzzle::PuzzleLoadType::Arcade;
    EXPECT_EQ(Puzzles::GetPuzzleSkipCost(), 100);
    puzzle.loadType = Puzzle::PuzzleLoadType::Level;

    Puzzles::RestartPuzzle();
    Puzzles::PuzzleCompleted();
    Puzzles::PuzzleCompleted();
    Puzzles::RestartPuzzle();
    // The skip before creation, the second completion and the restart after it leave no event.
    EXPECT_THAT(heard, ElementsAre(Create, Restart, Complete));
    Wait(0.9f);
    EXPECT_THAT(OnStage(), SizeIs(1));
    Wait(0.2f);
    EXPECT_THAT(OnStage(), IsEmpty());
}

}  // namespace
}  // namespace orvex
