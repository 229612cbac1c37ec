#include "engine/input/Input.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;
using enum UIMenuType;

void UIManager::Update() {
    if (The<Input>().WasBackPressed()) HandleBackButton();
}

void UIManager::HandleBackButton() {
    if (!Transition::Instance()->IsActive() && !locked) GoBack();
}

void UIManager::GoBack() {
    const WindowType window = windows->CurrentWindowType();
    if (window == WindowType::NONE) {
        LeaveScreen();
    } else if (window == RoomWindow()) {
        GotoMenu(MAIN_MENU, true);
    } else if (!windows->Locked()) {
        windows->GoBack();
    }
}

void UIManager::LeaveScreen() {
    switch (currentMenuType) {
        case NONE:
        case MAIN_MENU:
        case PUZZLE:
        case LEVEL_COMPLETE:
        case CINEMATIC: return;
        case LEVEL_SELECT:
        case ARCADE:
        case SHOP_ROOM:
        case QUESTS_ROOM: return GotoMenu(MAIN_MENU, true);
        case LEVEL: return windows->OpenWindow(WindowType::OPTIONS);
        case CRAFT:
        case CHARACTER:
        case BONUS_GAME: return GotoMenu(oldMenuType, true);
    }
}

}  // namespace orvex
