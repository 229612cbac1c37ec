#pragma once

#include "core/services/Ads.h"
#include "ui/framework/Window.h"

namespace orvex {

class CustomButton;
class LocalizedText;

/// The arcade has no token left to start a pack with: watch an ad for one, or buy some in the shop.
class OutOfTokensWindow : public Window {
public:
    static void Describe(engine::Class<OutOfTokensWindow>& c);

    static constexpr std::string_view shopButton = "Shop";
    static constexpr std::string_view watchAdButton = "WatchAd";

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    void OnRewardedAdComplete(Ads::AdType adType, bool success);

    engine::Ref<LocalizedText> watchAdText;
    engine::Ref<CustomButton> watch;
};

}  // namespace orvex
