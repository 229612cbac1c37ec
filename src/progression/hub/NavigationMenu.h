#pragma once

#include <array>

#include "ui/framework/Menu.h"

namespace orvex {

enum class CurrencyType;
class NavigationButton;

/// The bar at the foot of the hub's rooms: shop, main, arcade and quests, each with its mark. While the game's
/// tutorial runs, the quests tab waits for a finished mission and the arcade tab for a first token.
class NavigationMenu : public Menu {
public:
    static void Describe(engine::Class<NavigationMenu>& c);

    static constexpr std::string_view mainMenuButton = "Main";
    static constexpr std::string_view shopButton = "Shop";
    static constexpr std::string_view arcadeButton = "Arcade";
    static constexpr std::string_view questsButton = "Quests";
    static constexpr int navigationShopId = 0;
    static constexpr int navigationMainMenuId = 1;
    static constexpr int navigationArcadeId = 2;
    static constexpr int navigationQuestsId = 3;
    static constexpr int tabCount = 4;

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

    int CurrentTab() const { return currentMenu; }

protected:
    void HandleButton(std::string_view buttonName) override;
    void Destroyed() override;

private:
    void UpdateButtons();
    void UpdateExclamations();
    void OnCurrencyUpdate(CurrencyType type, bool updateCounter);
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void SelectNavigationButton(int id);
    bool TabEnabled(int id) const;

    std::array<engine::Ref<NavigationButton>, tabCount> navigationButtons;
    int currentMenu = -1;
    bool hasDisabledButtons = false;
    bool hasUnlockedArcade = false;
};

}  // namespace orvex
