/*
 * Prepares the puzzle's controls at each opening, then polls the current puzzle until it is
 * completed and shows the ribbon. `solvedShown` limits that to once per opening.
 */
#include "ui/hud/PuzzleUI.h"

#include "core/flow/Puzzles.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "puzzles/framework/Puzzle.h"
#include "ui/framework/UIBaseEffect.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float controlsBelowSkip = -117.15f;

}  // namespace

ENGINE_CLASS(PuzzleUI);
void PuzzleUI::Describe(Class<PuzzleUI>& c) {
    c.Base<Menu>()
        .Field("skip", &PuzzleUI::skip)
        .Field("controlsGroup", &PuzzleUI::controlsGroup)
        .Field("solved", &PuzzleUI::solved);
}

void PuzzleUI::Open(float delay) {
    const Ref<Puzzle> puzzle = Puzzles::CurrentPuzzle();
    // With no current puzzle, Skip stays available.
    const bool canSkip = !puzzle || puzzle->loadType != Puzzle::PuzzleLoadType::Challenge;
    skip->Enable(canSkip);
    skip->GetObject().SetActive(canSkip);
    // Without Skip the group moves up to 0 and takes the free space.
    controlsGroup->SetAnchoredPosition({controlsGroup->AnchoredPosition().x, canSkip ? controlsBelowSkip : 0});
    solvedShown = false;
    // Clears a ribbon left from the previous puzzle. The ribbon is optional, and Update does
    // nothing without it.
    if (solved) solved->Hide(true);
    Menu::Open(delay);
}

// The board says nothing when it is won: the puzzle only stops taking moves, and goes a moment later.
void PuzzleUI::Update() {
    if (!isOpen || solvedShown || !solved) return;
    const Ref<Puzzle> puzzle = Puzzles::CurrentPuzzle();
    if (!puzzle || !puzzle->Completed()) return;
    solvedShown = true;
    solved->Show();
}

void PuzzleUI::HandleButton(std::string_view buttonName) {
    // Skip doesn't end the puzzle here: it opens the same help window as the level's Help button.
    if (buttonName == "Skip") Windows::Instance()->OpenWindow(WindowType::HELP);
    if (buttonName == "Restart") Puzzles::RestartPuzzle();
    if (buttonName == "Options") Windows::Instance()->OpenWindow(WindowType::OPTIONS);
}

}  // namespace orvex
