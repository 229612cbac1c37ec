#pragma once

#include "core/services/Ads.h"
#include "ui/framework/Window.h"

namespace orvex {

class CustomButton;
class LocalizedText;
class RectCollapse;

/// Offers the help that suits the screen, a hint or a skipped puzzle, for batteries; and beside it an ad that pays
/// some. With `doHintsCostAds` the ad is the price instead.
class HelpWindow : public Window {
public:
    static void Describe(engine::Class<HelpWindow>& c);

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;

    /// Until it is opened again.
    void HideCounter();

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    enum class State { Hint, SkipPuzzle, Assemble, Collect, CraftHelp };

    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnArtefactChanged(int id);
    /// At the craft table: only the how-to while the chapter's boss is locked, else finding or placing fragments.
    static State CraftState();
    std::string Explanation(const struct Wording& wording, bool hasOffer) const;
    /// False when there is no hint to give.
    bool CanHelp() const;
    int Price() const;
    void UpdateState();
    /// Without an offer it only explains.
    void UpdateWindow(bool hasOffer);
    void HandleHelpAction(bool ignoreCost);
    void WatchAd();
    void OnRewardedAdComplete(Ads::AdType adType, bool success);
    void SetWatchText(const std::string& key);

    engine::Ref<LocalizedText> titleText;
    engine::Ref<LocalizedText> subText;
    engine::Ref<engine::Object> counter;
    engine::Ref<RectCollapse> windowCollapse;

    engine::Ref<CustomButton> helpAction;
    engine::Ref<LocalizedText> helpButtonText;
    engine::Ref<LocalizedText> helpCostText;
    engine::Ref<RectCollapse> showHintCostButton;

    engine::Ref<engine::Object> watchAdGroup;
    engine::Ref<LocalizedText> watchRewardText;
    engine::Ref<LocalizedText> watchAdText;

    engine::Ref<engine::Object> adForHintContainer;
    engine::Ref<LocalizedText> adForHintText;
    engine::Ref<LocalizedText> watchAdText2;

    State targetMenuState = State::Hint;
    engine::Vec2 subTextDefaultSize{0};
};

}  // namespace orvex
