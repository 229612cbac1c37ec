#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace orvex {

class LocalizedText;
class Mission;
struct Reward;

/// Fills in one mission: its title with its progress, its description, and its reward's icon and two lines.
class MissionInfoUpdater : public engine::Component {
public:
    static void Describe(engine::Class<MissionInfoUpdater>& c);

    static constexpr float batteryTilt = -15;

    void SetFullInfo(const Mission& mission);
    void SetMissionDescription(const Mission& mission);
    /// "Light The Kiln - 2/5", or with "complete" or "claimed" once it is.
    void UpdateMissionProgressInfo(const Mission& mission);
    void UpdateRewardState(const Reward& reward);
    void UpdateRewardTexts(const Reward& reward);

    engine::Ref<LocalizedText> missionNameProgress;
    engine::Ref<LocalizedText> missionDescription;
    engine::Ref<LocalizedText> rewardDescriptionTop;
    engine::Ref<LocalizedText> rewardDescriptionBottom;
    engine::Ref<engine::Image> rewardIcon;
    bool showProgressCount = true;

private:
    /// The interface has icons only for the currencies.
    engine::Asset<engine::Sprite> skinIcon;
    float iconSize = 245;
    float skinIconSize = 340;
    /// A skin's icon stands this much lower: a picture whose robot stands high in it needs that, one drawn in its
    /// middle doesn't.
    float skinRewardAdjustment = -55;
};

}  // namespace orvex
