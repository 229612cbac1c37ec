/*
 * Keeps the four tabs of the navigation bar in line with the tutorial, the player's tokens and the
 * current screen. UpdateButtons enables the tabs, UpdateExclamations sets the marks on quests and
 * arcade, and OnMenuChange moves the selection. Opening the bar runs the first two in that order,
 * and events repeat them while it lives. A press only asks UIManager for a screen; the selection
 * follows from the menu event. The tab ids double as indices into `navigationButtons`, so that
 * array must keep their order.
 */
#include "progression/hub/NavigationMenu.h"

#include <algorithm>

#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/save/Model.h"
#include "engine/scene/Class.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/Missions.h"
#include "puzzles/arcade/Arcade.h"
#include "ui/framework/NavigationButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

namespace {

constexpr int missionsTab = 0;

}  // namespace

ENGINE_CLASS(NavigationMenu);
void NavigationMenu::Describe(Class<NavigationMenu>& c) {
    c.Base<Menu>();
    c.Field("navigationButtons", &NavigationMenu::navigationButtons).Required();
}

void NavigationMenu::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    UIManager::OnMenuChange.Add(this, &NavigationMenu::OnMenuChange);
    UIManager::OnExclamationUpdate.Add(this, &NavigationMenu::UpdateExclamations);
    InGameCurrency::OnCurrencyUpdate.Add(this, &NavigationMenu::OnCurrencyUpdate);
    Game::OnGameTutorialStepComplete.Add(this, &NavigationMenu::UpdateButtons);
}

// Mirrors Init: each subscription made there is removed here with the same handler, so the two
// lists must change together.
void NavigationMenu::Destroyed() {
    UIManager::OnMenuChange.Remove(this, &NavigationMenu::OnMenuChange);
    UIManager::OnExclamationUpdate.Remove(this, &NavigationMenu::UpdateExclamations);
    InGameCurrency::OnCurrencyUpdate.Remove(this, &NavigationMenu::OnCurrencyUpdate);
    Game::OnGameTutorialStepComplete.Remove(this, &NavigationMenu::UpdateButtons);
}

// The arcade mark depends on whether its tab is enabled, so the tabs are settled before the marks.
void NavigationMenu::Open(float delay) {
    UpdateButtons();
    UpdateExclamations();
    Menu::Open(delay);
}

// Outside the tutorial the tabs are enabled again only if this bar has disabled one; otherwise
// they are left alone. During it, all four start as allowed and the quests and arcade tabs are
// then taken out if their conditions fail.
void NavigationMenu::UpdateButtons() {
    if (!Game::Instance()->inGameTutorial) {
        if (hasDisabledButtons) {
            for (const Ref<NavigationButton>& tab : navigationButtons) tab->Enable(true);
        }
        return;
    }
    std::array<bool, tabCount> allowed;
    allowed.fill(true);
    const Ref<Missions> missions = Missions::Instance();
    // With no Missions instance the quests tab is closed too, as if no mission had been completed.
    if (!missions || !missions->HasCompletedMissions()) {
        allowed[navigationQuestsId] = false;
        hasDisabledButtons = true;
    }
    // Once the player has had a token, the arcade stays open for the rest of the run, spent or not.
    const int tokens = Model::GetCurrency(CurrencyType::ArcadeToken);
    // A redeemed pack in the saved records proves an earlier token, so a player who has spent them
    // all still finds the arcade open after a restart. Once true, the flag spares further
    // searches: with 1 token it is set, and at 0 the tab stays open.
    if (!hasUnlockedArcade) {
        const auto& records = Model::GetData(Model::ARCADE);
        hasUnlockedArcade = tokens > 0 || std::ranges::any_of(records, [](const ArcadeGameData& record) {
                                return record.lastRedeemedPack > 0;
                            });
    }
    if (tokens == 0 && !hasUnlockedArcade) {
        allowed[navigationArcadeId] = false;
        hasDisabledButtons = true;
    }
    for (int i = 0; i < tabCount; ++i) {
        navigationButtons[i]->Enable(allowed[i]);
        // A closed tab must not look like the current one, so it loses its selection as well.
        if (!allowed[i]) navigationButtons[i]->Select(false);
    }
}

bool NavigationMenu::TabEnabled(int id) const {
    return navigationButtons[id]->IsEnabled();
}

void NavigationMenu::UpdateExclamations() {
    const Game& game = *Game::Instance();
    const Ref<Missions> missions = Missions::Instance();
    const Ref<DailyChallenges> challenges = DailyChallenges::Instance();
    // Quests are waiting if a mission reward is unclaimed or the daily challenge is unfinished. A
    // missing service counts as nothing waiting.
    const bool questsWaiting =
        (missions && missions->HasUnclaimedMissions()) || (challenges && !challenges->IsChallengeComplete());
    navigationButtons[navigationQuestsId]->ActivateExclamation(questsWaiting && !game.inGameTutorial);

    const Ref<Arcade> arcade = Arcade::Instance();
    const bool hasTokens = Model::GetCurrency(CurrencyType::ArcadeToken) > 0;
    // An unredeemed pack counts only with a token in hand, while an unplayed game counts without
    // one.
    const bool arcadeWaiting = arcade && (arcade->HasUnplayedGames() || (arcade->HasUnredeemedPack() && hasTokens));
    navigationButtons[navigationArcadeId]->ActivateExclamation(TabEnabled(navigationArcadeId) && arcadeWaiting);
}

void NavigationMenu::OnCurrencyUpdate(CurrencyType type, bool /*updateCounter*/) {
    if (type == CurrencyType::ArcadeToken) UpdateButtons();
}

void NavigationMenu::OnMenuChange(UIMenuType menu, UIMenuType /*oldMenu*/) {
    switch (menu) {
        case UIMenuType::MAIN_MENU: return SelectNavigationButton(navigationMainMenuId);
        case UIMenuType::ARCADE: return SelectNavigationButton(navigationArcadeId);
        case UIMenuType::SHOP_ROOM: return SelectNavigationButton(navigationShopId);
        case UIMenuType::QUESTS_ROOM: return SelectNavigationButton(navigationQuestsId);
        // Screens without a tab, such as crafting, leave the last selection standing.
        default: return;
    }
}

void NavigationMenu::SelectNavigationButton(int id) {
    // `currentMenu` starts at -1, which matches no tab, so the first selection always goes
    // through.
    if (id == currentMenu) return;
    currentMenu = id;
    for (int i = 0; i < tabCount; ++i) navigationButtons[i]->Select(i == id);
}

void NavigationMenu::HandleButton(std::string_view buttonName) {
    UIManager& ui = *UIManager::Instance();
    if (buttonName == shopButton) {
        ui.GotoMenu(UIMenuType::SHOP_ROOM, true);
    } else if (buttonName == mainMenuButton) {
        ui.GotoMenu(UIMenuType::MAIN_MENU, true);
    } else if (buttonName == arcadeButton) {
        ui.GotoMenu(UIMenuType::ARCADE, true);
    } else if (buttonName == questsButton) {
        ui.OpenQuestsMenu(missionsTab, true);
    }
}

}  // namespace orvex
