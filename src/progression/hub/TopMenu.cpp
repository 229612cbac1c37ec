#include "progression/hub/TopMenu.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/services/AnalyticsManager.h"
#include "core/settings/RemoteConfig.h"
#include "engine/scene/Class.h"
#include "progression/missions/Missions.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/hud/CurrencyCounter.h"
#include "ui/widgets/BonusChestTimer.h"
#include "ui/windows/ShopWindow.h"

namespace orvex {

using namespace engine;
using enum UIMenuType;

ENGINE_CLASS(TopMenu);
void TopMenu::Describe(Class<TopMenu>& c) {
    c.Base<Menu>();
    c.Field("questsEffect", &TopMenu::questsEffect).Required();
    c.Field("bonusChestEffect", &TopMenu::bonusChestEffect).Required();
    c.Field("tokensEffect", &TopMenu::tokensEffect).Required();
    c.Field("watchAdEffect", &TopMenu::watchAdEffect).Required();
    c.Field("batteriesEffect", &TopMenu::batteriesEffect).Required();
    c.Field("adBatteriesText", &TopMenu::adBatteriesText).Required();
    c.Field("watchAdText", &TopMenu::watchAdText).Required();
    c.Field("batteryCounter", &TopMenu::batteryCounter).Required();
    c.Field("tokensCounter", &TopMenu::tokensCounter).Required();
    c.Field("bonusChestTimer", &TopMenu::bonusChestTimer).Required();
}

void TopMenu::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    RemoteConfig::OnConfigReady.Add(this, &TopMenu::OnConfigReady);
    Game::OnRewardedAdComplete.Add(this, &TopMenu::OnRewardedAdComplete);
    // The values may be final already, fetched before the interface was up.
    if (const Ref<RemoteConfig> config = RemoteConfig::Instance()) {
        adBatteriesText->SetText(fmt::format("+{}", config->rewardedAdBatteries));
    }
}

void TopMenu::Destroyed() {
    RemoteConfig::OnConfigReady.Remove(this, &TopMenu::OnConfigReady);
    Game::OnRewardedAdComplete.Remove(this, &TopMenu::OnRewardedAdComplete);
}

TopMenu::Elements TopMenu::ElementsFor(UIMenuType screen, bool shopOpen, bool inTutorial, bool hasCompletedMissions) {
    bool all = true;
    bool tokens = true;
    bool quests = false;
    if (screen == LEVEL || screen == PUZZLE || screen == LEVEL_COMPLETE) all = shopOpen;
    if (screen == MAIN_MENU) {
        tokens = false;
        quests = !inTutorial || hasCompletedMissions;
    }
    const bool chest = !shopOpen && screen != SHOP_ROOM;
    return {.batteries = all,
            .challenges = all && quests,
            .bonusChest = all && chest,
            .tokens = all && tokens,
            .watchAd = all && shopOpen};
}

float TopMenu::BarX(UIMenuType screen, bool tablet) {
    if (screen == MAIN_MENU || screen == ARCADE) return tablet ? 40 : 15;
    if (screen == SHOP_ROOM) return -150;
    return tablet ? -50 : 0;
}

void TopMenu::Show(float delay) {
    const UIMenuType screen = UIManager::Instance()->CurrentMenuType();
    const bool shopOpen = Windows::Instance()->CurrentWindowType() == WindowType::SHOP;
    const Ref<Missions> missions = Missions::Instance();
    const Elements shown =
        ElementsFor(screen, shopOpen, Game::Instance()->inGameTutorial, missions && missions->HasCompletedMissions());
    batteriesEffect->Enable(shown.batteries);
    questsEffect->Enable(shown.challenges);
    bonusChestEffect->Enable(shown.bonusChest);
    tokensEffect->Enable(shown.tokens);
    watchAdEffect->Enable(shown.watchAd);

    // Where currency is about to fly in, the counter waits for it rather than jumping ahead.
    batteryCounter->SetUpdateOnEnable(screen != ARCADE && screen != CHARACTER && screen != QUESTS_ROOM);
    tokensCounter->SetUpdateOnEnable(screen != QUESTS_ROOM);

    const bool tablet = ResolutionManager::ScreenRatio() == ResolutionManager::RatioType::Tablet;
    Vec3 place = GetObject().LocalPosition();
    place.x = BarX(screen, tablet);
    GetObject().SetLocalPosition(place);
    Menu::Show(delay);
}

void TopMenu::Close() {
    Menu::Close();
    ResetWatchText();
}

void TopMenu::HandleButton(std::string_view buttonName) {
    if (buttonName == bonusChestButton) {
        TryTrackButton(buttonName);
        GoToShopRoom(ShopWindow::bonusChestRow);
    } else if (buttonName == challengesButton) {
        TryTrackButton(buttonName);
        UIManager::Instance()->OpenQuestsMenu(1, true);
    } else if (buttonName == batteryCounterButton || buttonName == tokensButton) {
        TryTrackButton(buttonName);
        GoToShopRoom(ShopWindow::tokenPacksRow);
    } else if (buttonName == watchAdButton) {
        watchAdText->SetTextId("wait");
        Game::Instance()->ShowRewardedAd(Ads::AdType::RewardedShop);
    }
}

void TopMenu::GoToShopRoom(int packFocus) {
    Windows::Instance()->SetShopFocus(packFocus);
    const UIMenuType screen = UIManager::Instance()->CurrentMenuType();
    if (screen != LEVEL_SELECT && screen != LEVEL && screen != PUZZLE) UIManager::Instance()->GotoMenu(SHOP_ROOM, true);
}

void TopMenu::TryTrackButton(std::string_view name) const {
    const UIMenuType screen = UIManager::Instance()->CurrentMenuType();
    if (screen == MAIN_MENU || screen == ARCADE) AnalyticsManager::TrackTopMenuButton(name);
}

void TopMenu::ResetWatchText() {
    watchAdText->SetTextId("watch");
}

void TopMenu::OnConfigReady() {
    RemoteConfig::OnConfigReady.Remove(this, &TopMenu::OnConfigReady);
    adBatteriesText->SetText(fmt::format("+{}", RemoteConfig::Instance()->rewardedAdBatteries));
}

void TopMenu::OnRewardedAdComplete(Ads::AdType adType, bool success) {
    if (adType != Ads::AdType::RewardedShop || !isOpen) return;
    if (success) {
        UIManager::Instance()->ShowCurrencyCollect(watchAdEffect->GetObject().Position(), CurrencyType::Battery);
    }
    ResetWatchText();
}

}  // namespace orvex
