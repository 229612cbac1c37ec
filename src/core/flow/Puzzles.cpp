/*
 * Keeps the current puzzle and passes its events on, with a skip price that depends on where it
 * was loaded.
 */
#include "core/flow/Puzzles.h"

#include "core/settings/RemoteConfig.h"

namespace orvex {

void Puzzles::PuzzleCreated(Puzzle& puzzle) {
    currentPuzzle = &puzzle;
    FirePuzzleEvent(PuzzleEvent::Create);
}

void Puzzles::PuzzleCompleted() {
    // Raised while the puzzle is still set: cleared first, `FirePuzzleEvent` would find none and
    // the completion would go unheard.
    FirePuzzleEvent(PuzzleEvent::Complete);
    currentPuzzle = nullptr;
}

void Puzzles::FirePuzzleEvent(PuzzleEvent eventType) {
    if (currentPuzzle) OnPuzzleEvent.Raise(eventType, *currentPuzzle);
}

int Puzzles::GetPuzzleSkipCost() {
    const Tuning& tuning = *RemoteConfig::Instance();
    const bool inArcade = currentPuzzle && currentPuzzle->loadType == Puzzle::PuzzleLoadType::Arcade;
    return inArcade ? tuning.skipPuzzleBatteryArcadeCost : tuning.skipPuzzleBatteryCost;
}

}  // namespace orvex
