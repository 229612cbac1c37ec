#pragma once

#include "core/services/Ads.h"
#include "ui/framework/Menu.h"

namespace orvex {

class BonusChestTimer;
class CurrencyCounter;
class LocalizedText;

/// The bar along the top of the main menu and the arcade, and of other screens while the shop window is open: the
/// battery and token counters, the bonus chest's timer, the challenges button and the watch-an-ad button. Which of
/// them show depends on the screen.
class TopMenu : public Menu {
public:
    static void Describe(engine::Class<TopMenu>& c);

    static constexpr std::string_view challengesButton = "Challenges";
    static constexpr std::string_view bonusChestButton = "BonusChest";
    static constexpr std::string_view batteryCounterButton = "BatteryCounter";
    static constexpr std::string_view tokensButton = "Tokens";
    static constexpr std::string_view watchAdButton = "WatchAd";

    /// Which elements a screen shows.
    struct Elements {
        bool batteries = false;
        bool challenges = false;
        bool bonusChest = false;
        bool tokens = false;
        bool watchAd = false;
        bool operator==(const Elements&) const = default;
    };
    static Elements ElementsFor(UIMenuType screen, bool shopOpen, bool inTutorial, bool hasCompletedMissions);
    /// The bar's local x on that screen.
    static float BarX(UIMenuType screen, bool tablet);

    void Init(IUIParent* newParent) override;
    void Close() override;
    /// The shop's row to scroll to; then the shop room, unless a level or the map is on.
    void GoToShopRoom(int packFocus);
    void ResetWatchText();
    /// The countdown of the bar's chest button.
    BonusChestTimer* ChestTimer() const { return bonusChestTimer.Get(); }

protected:
    void Show(float delay) override;
    void HandleButton(std::string_view buttonName) override;
    void Destroyed() override;

private:
    void OnConfigReady();
    void OnRewardedAdComplete(Ads::AdType adType, bool success);
    void TryTrackButton(std::string_view name) const;

    engine::Ref<UIBaseEffect> questsEffect;
    engine::Ref<UIBaseEffect> bonusChestEffect;
    engine::Ref<UIBaseEffect> tokensEffect;
    engine::Ref<UIBaseEffect> watchAdEffect;
    engine::Ref<UIBaseEffect> batteriesEffect;
    engine::Ref<LocalizedText> adBatteriesText;
    engine::Ref<LocalizedText> watchAdText;
    engine::Ref<CurrencyCounter> batteryCounter;
    engine::Ref<CurrencyCounter> tokensCounter;
    engine::Ref<BonusChestTimer> bonusChestTimer;
};

}  // namespace orvex
