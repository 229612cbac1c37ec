/*
 * Switches the screens and keeps bars, windows and notices in step with them. `GotoMenu` records
 * the new type at once, then either finishes in `MenuLoaded` or starts a fade that reaches the
 * same method through `OnTransition`. A loaded level, a puzzle and the bonus game set their type
 * from events and end there too. `Init` relies on the map of screens that `Assemble` fills.
 */
#include "ui/framework/UIManager.h"

#include <algorithm>

#include "core/flow/Game.h"
#include "core/save/Persistence.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "progression/hub/TopMenu.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/BonusChestTimer.h"
#include "ui/widgets/InfoBox.h"
#include "ui/widgets/MissionInfoBox.h"
#include "ui/windows/QuestsWindow.h"

namespace orvex {

using namespace engine;
using enum UIMenuType;

namespace {

constexpr float topMenuGlimpseSeconds = 2.5f;

// Decides whether a window has to lie over the top bar. The quests window does so only while the
// arcade is current; over the main menu it leaves the order alone.
bool CoversTopMenu(WindowType type, UIMenuType screen) {
    constexpr WindowType covering[] = {
        WindowType::SETTINGS,      WindowType::REWARD,        WindowType::MORE_GAMES,
        WindowType::GAME_PROGRESS, WindowType::HOW_TO_PLAY,   WindowType::ALTERNATIVE_LEVEL_PROMO,
        WindowType::ARCADE_PROMO,  WindowType::OUT_OF_TOKENS, WindowType::ACHIEVEMENTS,
        WindowType::SAVE_FAILED,
    };
    return std::ranges::count(covering, type) > 0 || (type == WindowType::QUESTS && screen == ARCADE);
}

}  // namespace

ENGINE_CLASS(UIManager);
void UIManager::Describe(Class<UIManager>& c) {
    c.Field("canvas", &UIManager::canvas).Required();
    c.Field("uiCamera", &UIManager::uiCamera).Required();
    c.Field("windows", &UIManager::windows).Required();
    c.Field("dialogue", &UIManager::dialogue).Required();
    c.Field("infoBox", &UIManager::infoBox).Required();
    c.Field("tutorialPointer", &UIManager::tutorialPointer).Required();
    c.Field("challengeTimeUpBox", &UIManager::challengeTimeUpBox).Required();
    c.Field("noInternet", &UIManager::noInternet).Required();
    c.Field("missionBox", &UIManager::missionBox).Required();
    c.Field("navigationMenu", &UIManager::navigationMenu)
        .Field("topMenu", &UIManager::topMenu)
        .Field("batteryParticles", &UIManager::batteryParticles)
        .Field("tokenParticles", &UIManager::tokenParticles)
        .Field("batteryTexture", &UIManager::batteryTexture)
        .Field("arcadeTokenTexture", &UIManager::arcadeTokenTexture)
        .Field("debugControlsUI", &UIManager::debugControlsUI);
}

void UIManager::Assemble(const Value& source) {
    for (Menu* menu : GetObject().GetAllInTree<Menu>(Hidden::Include)) {
        // `emplace` keeps the first menu when a second one names the same screen, so without this
        // check the second would go unnoticed.
        if (menu->screen != NONE && !menus.emplace(menu->screen, menu).second) {
            source.Fail(fmt::format("there are two menus for the screen {}", EnumName(menu->screen)));
        }
    }
}

void UIManager::Init() {
    for (const auto& [type, menu] : menus) menu->Init(this);
    for (const Ref<Menu>& bar : {navigationMenu, topMenu}) {
        if (bar) bar->Init(this);
    }
    // Both places are read before any window opens, since `OnWindowOpened` moves the windows among
    // their siblings and later puts them back.
    if (topMenu) topMenuIndex = topMenu->GetObject().SiblingIndex();
    windowsIndex = windows->GetObject().SiblingIndex();

    windows->Init(this);
    dialogue->Init();
    infoBox->Init();
    missionBox->Init();
    for (const Ref<UIBaseEffect>& notice : {challengeTimeUpBox, noInternet}) {
        notice->Init();
        // `Init` hides nothing by itself. The reset comes second because an effect that moves
        // takes its hidden pose from the scale or position found there.
        notice->ResetEffect();
    }
    for (CustomButton* close : noInternet->GetObject().GetAllInTree<CustomButton>(Hidden::Include)) {
        close->Init(nullptr);
        close->GetObject().GetOrAdd<Button>().OnClick.Add(this, &UIManager::HideNoInternet);
    }

    Transition::OnTransition.Add(this, &UIManager::OnTransition);
    Game::OnLevelStateEvent.Add(this, [this](Game::LevelState state, const Ref<Level>&) {
        if (state == Game::LevelState::Loaded) OnLevelLoaded();
    });
    Puzzles::OnPuzzleEvent.Add(this, [this](Puzzles::PuzzleEvent event, Puzzle& puzzle) {
        if (event == Puzzles::PuzzleEvent::Complete) OnPuzzleComplete(puzzle);
    });
    Windows::OnWindowOpened.Add(this, &UIManager::OnWindowOpened);
    // The first save of a run may come before the interface.
    saveFailedDue = Persistence::HasFailed();
    // Once the notice has been shown, a further failure doesn't call for it again.
    Persistence::OnSaveFailed.Add(this, [this] { saveFailedDue = !saveFailedShown; });
}

void UIManager::GotoMenu(UIMenuType menu, bool instant) {
    if (menu == currentMenuType) return;
    // Must come before `SetMenuType`: it acts on `currentMenu`, which is still the screen being
    // left.
    DisableMenu();
    windows->CloseWindow(true);
    challengeTimeUpBox->ResetEffect();
    SetMenuType(menu);
    if (instant) return MenuLoaded();
    Transition::Instance()->StartTransition(Transition::TransitionType::LoadMenu);
}

void UIManager::SetMenuType(UIMenuType newMenu) {
    oldMenuType = std::exchange(currentMenuType, newMenu);
    // Looking up a missing screen with `[]` adds a null entry, so a key in `menus` doesn't prove
    // that there is a menu. `currentMenu` keeps its old value in that case.
    if (const Ref<Menu> registered = menus[newMenu]) currentMenu = registered;
}

void UIManager::MenuLoaded() {
    // Closes the target as well if it is open, so that it goes through a fresh `Open` below.
    for (const auto& [type, menu] : menus) {
        if (menu && menu->IsOpen()) menu->Close();
    }
    if (const Ref<Menu> menu = menus[currentMenuType]) {
        menu->Open(0);
    } else if (currentMenuType != NONE && RoomWindow() == WindowType::NONE) {
        // A hub room may consist of its window alone, so only a screen with neither menu nor
        // window is reported.
        log::Warning("The interface has no screen {}", EnumName(currentMenuType));
    }
    HandleAdditiveMenus();

    if (RoomWindow() == WindowType::NONE) {
        windows->CloseWindow(true);
    } else {
        windows->OpenWindow(RoomWindow());
    }
    // Raised when menus, bars and window are in place, and before the previous screen is
    // overwritten below.
    OnMenuChange.Raise(currentMenuType, oldMenuType);
    // From these two, going back leads to the main menu wherever the player came from: a switch
    // from LEVEL to CRAFT reports LEVEL to the listeners, then remembers MAIN_MENU.
    if (currentMenuType == CRAFT || currentMenuType == MAIN_MENU) oldMenuType = MAIN_MENU;
}

WindowType UIManager::RoomWindow() const {
    if (currentMenuType == SHOP_ROOM) return WindowType::SHOP;
    return currentMenuType == QUESTS_ROOM ? WindowType::QUESTS : WindowType::NONE;
}

void UIManager::DisableMenu() {
    if (currentMenu) currentMenu->EnableButtons(false);
}

void UIManager::OpenQuestsMenu(int tabToOpen, bool instant) {
    for (QuestsWindow* quests : windows->GetObject().GetAllInTree<QuestsWindow>(Hidden::Include)) {
        // Chosen before the switch, since an instant one opens the window within `GotoMenu`. When
        // the quests room is current already, only the tab changes.
        quests->ActivateTab(tabToOpen);
    }
    GotoMenu(QUESTS_ROOM, instant);
}

void UIManager::OnChallengeLoaded() {
    // A puzzle entered next takes the current type as its old one, so `DisconnectPuzzle` then
    // returns to the quests room.
    oldMenuType = currentMenuType = QUESTS_ROOM;
}

void UIManager::HandleAdditiveMenus() {
    const bool inHub = CanShowTopMenu() || RoomWindow() != WindowType::NONE;
    // The navigation bar also stays for the shop and quests rooms, and is touched only when its
    // state has to change: going from the main menu to the arcade doesn't open it again.
    if (navigationMenu && navigationMenu->IsOpen() != inHub) inHub ? navigationMenu->Open(0) : navigationMenu->Close();
    if (topMenu) CanShowTopMenu() ? topMenu->Open(0) : topMenu->Close();
}

bool UIManager::CanShowTopMenu() const {
    return currentMenuType == MAIN_MENU || currentMenuType == ARCADE;
}

void UIManager::ShowTopMenu() {
    if (!topMenu || topMenu->IsOpen()) return;
    // A hide left over from an earlier glimpse would cut this one short.
    CancelCall("AutoHideTopMenu");
    topMenu->Open(0);
    CallLater("AutoHideTopMenu", topMenuGlimpseSeconds, [this] { AutoHideTopMenu(); });
}

void UIManager::AutoHideTopMenu() {
    // The screen may have changed since the bar was shown, and one that has the bar by right keeps
    // it. Callers make sure that there is a top bar.
    if (!CanShowTopMenu()) topMenu->Close();
}

void UIManager::OnTransition(Transition::TransitionState state, Transition::TransitionType type) {
    using enum Transition::TransitionState;
    using enum Transition::TransitionType;
    if (state == StartTransition) {
        // A fade closes every window; the player has not read a notice that it closes.
        if (windows->CurrentWindowType() == WindowType::SAVE_FAILED) saveFailedDue = true;
        windows->CloseWindow(true);
        for (const Ref<Menu>& bar : {navigationMenu, topMenu}) {
            if (bar) bar->EnableButtons(false);
        }
        // `GotoMenu` stops the screen's buttons before its own fade; this transition doesn't start
        // there.
        if (type == LoadBonusGame) DisableMenu();
    } else if (state == TransitionInComplete && type == LoadMenu) {
        MenuLoaded();
        Transition::Instance()->TransitionOut();
    } else if (state == TransitionOut && (type == LoadBonusGame || type == PuzzleEnter)) {
        // The type is set only now, so the screen being left becomes the old one: a puzzle entered
        // from the arcade remembers ARCADE and returns there.
        SetMenuType(type == PuzzleEnter ? PUZZLE : BONUS_GAME);
        MenuLoaded();
    }
}

void UIManager::OnLevelLoaded() {
    for (Menu* menu : FindAll<Menu>(Hidden::Include)) {
        if (menu->screen != LEVEL) continue;
        // Assigned rather than emplaced, because the entry of the previous level must give way.
        menus[LEVEL] = menu;
        menu->Init(this);
    }
    SetMenuType(LEVEL);
    MenuLoaded();
}

void UIManager::OnWindowOpened(WindowType type, bool opened) {
    if (!topMenu) return;
    // A window that closes at once has shown the next one before its closing is heard, so the bar follows that one.
    const WindowType now = windows->CurrentWindowType();
    // If a reward window closes while settings already shows, settings is judged; if the closing
    // window is still the current one, none is.
    const WindowType shown = opened ? type : now == type ? WindowType::NONE : now;
    const bool covers = CoversTopMenu(shown, currentMenuType);
    // The second test catches a covering window that closes: `covers` is then false, and the
    // windows return to their authored place.
    if (covers || CoversTopMenu(type, currentMenuType)) {
        windows->GetObject().SetSiblingIndex(covers ? topMenuIndex + 1 : windowsIndex);
    } else if (type == WindowType::SHOP) {
        // The shop brings the bar along on screens that lack it, and takes it away only from
        // those.
        if (!opened) return AutoHideTopMenu();
        if (!topMenu->IsOpen()) topMenu->Open(0);
    }
}

void UIManager::Lock(bool flag, bool autoUnlock, float delay) {
    // The lock is a flag, not a count: after two calls that lock, a single unlock opens it. A
    // repeated lock returns here and so starts no timer.
    if (std::exchange(locked, flag) == flag) return;
    // Without a positive delay no unlock is scheduled, and the lock holds until a call releases
    // it.
    if (autoUnlock && delay > 0) CallLater("AutoUnlock", delay, [this] { locked = false; });
}

void UIManager::ArcadeTutorialStart(bool flag) {
    locked = flag;
    const Ref<TopMenu> bar = topMenu.As<TopMenu>();
    if (BonusChestTimer* chest = bar ? bar->ChestTimer() : nullptr) {
        chest->ForceFocusState(!flag && BonusChestTimer::IsChestReady());
    }
}

}  // namespace orvex
