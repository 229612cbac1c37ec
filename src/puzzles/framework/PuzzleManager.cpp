/*
 * Passes a solved puzzle on to the level's rules one second later, under the id that `connectorId`
 * holds at that time.
 */
#include "puzzles/framework/PuzzleManager.h"

#include "core/flow/Puzzles.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float completedDelay = 1;

}  // namespace

ENGINE_CLASS(PuzzleManager);
void PuzzleManager::Describe(Class<PuzzleManager>& c) {
    c.Base<OrvexBehaviour>();
}

void PuzzleManager::Created() {
    Puzzles::OnPuzzleEvent.Add(this, [this](Puzzles::PuzzleEvent event, Puzzle&) {
        if (event == Puzzles::PuzzleEvent::Complete)
            CallLater("PuzzleCompleted", completedDelay, [this] { PuzzleCompleted(); });
    });
}

void PuzzleManager::PuzzleCompleted() {
    DispatchAction(ActionEventType::PuzzleComplete, connectorId);
    // Cleared so that the next solved puzzle is not reported under this terminal again.
    connectorId = -1;
}

}  // namespace orvex
