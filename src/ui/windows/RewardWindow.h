#pragma once

#include <optional>

#include "core/services/Ads.h"
#include "core/settings/Reward.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace orvex {

class CustomButton;
class LocalizedText;
class MissionInfoUpdater;

/// Shows the reward that was paid last. Batteries and tokens can be doubled with an ad, and fly to their counter when
/// it closes. A skin that a mission wants the robot to wear widens the window to show that mission, and can be put
/// on at once.
class RewardWindow : public Window {
public:
    static void Describe(engine::Class<RewardWindow>& c);

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;

    /// For the next opening. `replaced` says that it was paid in batteries instead.
    void SetData(const Reward& reward, bool replaced);

    static constexpr std::string_view okButton = "Ok";
    static constexpr std::string_view equipButton = "Equip";
    static constexpr std::string_view watchButton = "Watch";
    static constexpr float windowExtendMultiplier = 1.75f;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    /// The currency that the reward itself is in, if any.
    std::optional<CurrencyType> Currency() const;
    void UpdateRewardState();
    void UpdateRewardText(int multiplier);
    void EnableOffer(bool flag);
    void WatchAd();
    void OnRewardedAdComplete(Ads::AdType adType, bool success);

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<LocalizedText> rewardText;
    engine::Ref<LocalizedText> rewardConvertedText;
    engine::Ref<UIBaseEffect> rewardConvertedEffect;
    engine::Ref<CustomButton> equip;
    engine::Ref<engine::Rectangle> windowRect;
    engine::Ref<engine::Object> extendedSkinGroup;
    engine::Ref<MissionInfoUpdater> missionStateUpdater;
    engine::Ref<CustomButton> watch;
    engine::Ref<LocalizedText> watchAdText;
    engine::Ref<engine::Object> watchVfx;
    /// The badge of a doubled reward.
    engine::Ref<engine::Object> rewardMulitplied;
    engine::Ref<engine::Rectangle> okButtonRect;

    Reward currentReward{.rewardType = RewardType::None, .skinReward = {}};
    bool replaceReward = false;
    float defaultTextPosY = 0;
    float defaultOkButtonPosY = 0;
    engine::Vec2 defaultWindowSize{0};
};

}  // namespace orvex
