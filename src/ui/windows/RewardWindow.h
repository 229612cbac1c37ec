#pragma once

#include <optional>

#include "core/services/Ads.h"
#include "core/settings/Reward.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
}

namespace orvex {

class CustomButton;
class LocalizedText;

/// Shows the reward that was paid last. Batteries and tokens can be doubled with an ad, and fly to their counter when
/// it closes.
class RewardWindow : public Window {
public:
    static void Describe(engine::Class<RewardWindow>& c);

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;

    /// For the next opening. `replaced` says that it was paid in batteries instead.
    void SetData(const Reward& reward, bool replaced);

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    /// The currency that the reward itself is in, if any.
    std::optional<CurrencyType> Currency() const;
    void UpdateRewardText(int multiplier);
    void EnableOffer(bool flag);
    void WatchAd();
    void OnRewardedAdComplete(Ads::AdType adType, bool success);

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<LocalizedText> rewardText;
    engine::Ref<LocalizedText> rewardConvertedText;
    engine::Ref<UIBaseEffect> rewardConvertedEffect;
    engine::Ref<CustomButton> watch;
    engine::Ref<LocalizedText> watchAdText;
    engine::Ref<engine::Object> watchVfx;
    /// The badge of a doubled reward.
    engine::Ref<engine::Object> rewardMulitplied;

    Reward currentReward{.rewardType = RewardType::None, .skinReward = {}};
    bool replaceReward = false;
    float defaultTextPosY = 0;
};

}  // namespace orvex
