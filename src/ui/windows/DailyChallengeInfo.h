#pragma once

#include "core/settings/Reward.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Rectangle;
class Sprite;
}  // namespace engine

namespace orvex {

class CustomButton;
class LocalizedText;
struct DailyChallengeSetting;

/// The quests window's panel about the daily challenge: its name, description and reward, the claim button once it is
/// complete, and the time left. Once claimed, it shows the claim for a moment, then the wait for the next one.
class DailyChallengeInfo : public engine::Component {
public:
    static void Describe(engine::Class<DailyChallengeInfo>& c);

    static constexpr float claimedLookSeconds = 2;

    void SetInfo(const DailyChallengeSetting& setting, const Reward& newReward);
    void SetState(bool complete, bool claimed);
    void UpdateNextChallengeState();
    void UpdateChellengeTexts();

    engine::Ref<CustomButton> claim;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<LocalizedText> infoName;
    engine::Ref<LocalizedText> infoDescription;
    engine::Ref<engine::Object> stateGroup;
    engine::Ref<engine::Object> timerGroup;
    engine::Ref<engine::Object> completeGroup;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<LocalizedText> rewardDescriptionTop;
    engine::Ref<LocalizedText> rewardDescriptionBottom;
    engine::Ref<engine::Object> completeEffect;
    engine::Ref<engine::Object> claimedEffect;
    engine::Ref<engine::Object> nextChallengeGroup;
    engine::Ref<engine::Object> rewardGroup;
    engine::Ref<engine::Rectangle> rewardDescriptionGroup;
    engine::Ref<engine::Object> rewardText;
    /// The interface has icons only for the currencies.
    engine::Asset<engine::Sprite> skinIcon;
    float iconSize = 285;
    float skinIconSize = 368;
    float skinIconDrop = -50;

    int challengeId = -1;
    Reward reward{.rewardType = RewardType::None, .skinReward = {}};
    bool isComplete = false;
    bool isClaimed = false;
};

}  // namespace orvex
