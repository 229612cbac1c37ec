#pragma once

#include "engine/base/Event.h"
#include "puzzles/framework/Puzzle.h"

namespace orvex {

/// Tells the rest of the game what happens to the one current puzzle. Without one, nothing is raised.
class Puzzles {
public:
    enum class PuzzleEvent { Create, Skip, Restart, Complete };

    static inline engine::Event<PuzzleEvent, Puzzle&> OnPuzzleEvent;

    /// From its creation until its completion has been heard.
    static engine::Ref<Puzzle> CurrentPuzzle() { return currentPuzzle; }

    static void PuzzleCreated(Puzzle& puzzle);
    static void SkipPuzzle() { FirePuzzleEvent(PuzzleEvent::Skip); }
    static void RestartPuzzle() { FirePuzzleEvent(PuzzleEvent::Restart); }
    static void PuzzleCompleted();

    /// In batteries.
    static int GetPuzzleSkipCost();

private:
    static void FirePuzzleEvent(PuzzleEvent eventType);

    static inline engine::Ref<Puzzle> currentPuzzle;
};

}  // namespace orvex
