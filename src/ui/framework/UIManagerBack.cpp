/*
 * Turns the back key into one step back. The key is dropped during a transition or while the
 * interface is locked; otherwise the open window comes first, and the current screen decides when
 * there is none. Leaving a puzzle, finished or not, returns to `oldMenuType`, which therefore has
 * to name the screen that opened it.
 */
#include "core/flow/Game.h"
#include "core/settings/Language.h"
#include "engine/input/Input.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;
using enum UIMenuType;

namespace {

constexpr int quitPromptId = 0;

UIMenuType ScreenThatOpens(const Puzzle& puzzle) {
    if (puzzle.loadType == Puzzle::PuzzleLoadType::Level) return LEVEL;
    // Any load type besides level and arcade leads to the quests room.
    return puzzle.loadType == Puzzle::PuzzleLoadType::Arcade ? ARCADE : QUESTS_ROOM;
}

}  // namespace

void UIManager::Update() {
    if (The<Input>().WasBackPressed()) HandleBackButton();
    // Tried each frame until nothing is in the way; `ShowSaveFailed` clears the flag itself.
    if (saveFailedDue) ShowSaveFailed();
}

void UIManager::HandleBackButton() {
    if (!Transition::Instance()->IsActive() && !locked) GoBack();
}

void UIManager::GoBack() {
    const WindowType window = windows->CurrentWindowType();
    if (window == WindowType::NONE) {
        LeaveScreen();
    } else if (window == RoomWindow()) {
        // The window is the room itself, so going back leaves the room instead of only closing the
        // window.
        GotoMenu(MAIN_MENU, true);
    } else if (!windows->Locked()) {
        windows->GoBack();
    }
}

void UIManager::LeaveScreen() {
    Game& game = *Game::Instance();
    switch (currentMenuType) {
        case NONE:
        case LEVEL_COMPLETE:
        case CINEMATIC: return;
        case MAIN_MENU:
            return windows->OpenConfirmationWindow(menus[MAIN_MENU].As<IConfirmationListener>().Get(), quitPromptId,
                                                   Language::GetText("quit2"));
        case LEVEL_SELECT: return LeaveChapterMap();
        case ARCADE:
        case SHOP_ROOM:
        case QUESTS_ROOM: return GotoMenu(MAIN_MENU, true);
        case LEVEL:
            // The level gets the first chance to use the key. Options open only if it declines and
            // no dialogue is running.
            if (!game.LevelGoBack() && !dialogue->isInDialogue) windows->OpenWindow(WindowType::OPTIONS);
            return;
        case PUZZLE:
            if (menus[PUZZLE] && menus[PUZZLE]->ButtonsEnabled()) DisconnectPuzzle(false);
            return;
        case CRAFT:
            if (game.inGameTutorial && game.gameTutorialStep == Game::stepCraftTutorial) return;
            [[fallthrough]];
        case CHARACTER:
        case BONUS_GAME: return GotoMenu(oldMenuType, true);
    }
}

void UIManager::LeaveChapterMap() {
    if (oldMenuType == LEVEL && Game::Instance()->level) return GotoMenu(LEVEL, true);
    const Ref<Puzzle> puzzle = Puzzles::CurrentPuzzle();
    if (oldMenuType != PUZZLE || !puzzle) return GotoMenu(MAIN_MENU, true);

    GotoMenu(PUZZLE, true);
    // Leaving the puzzle must lead to where it came from, not to the map again.
    oldMenuType = ScreenThatOpens(*puzzle);
}

void UIManager::OnPuzzleComplete(const Puzzle& puzzle) {
    using enum Puzzle::PuzzleLoadType;
    if (puzzle.loadType == Level) return DisconnectPuzzle(true);
    // The game disconnects it when the ad is over.
    Game::Instance()->ShowInterstitialAd(puzzle.loadType == Arcade ? Ads::AdType::InterstitialArcade
                                                                   : Ads::AdType::InterstitialChallengePuzzle);
}

void UIManager::DisconnectPuzzle(bool complete) {
    Game::Instance()->PuzzleClosed(complete);
    // The return to a level is instant; to any other screen it goes behind a fade.
    GotoMenu(oldMenuType, oldMenuType == LEVEL);
}

}  // namespace orvex
