#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace orvex {

class CustomButton;
class IdleRotator;
class Mission;
class MissionInfoUpdater;

/// One mission in a list: its texts, how far it is (open, waiting to be claimed, claimed), its claim button and its
/// turning star. A row that waits to be claimed stands taller, and rows glide to their places.
class MissionItem : public engine::Component {
public:
    static void Describe(engine::Class<MissionItem>& c);

    /// A row that waits to be claimed is this much taller.
    static constexpr float completeUpscale = 1.42f;
    static constexpr float animateTime = 0.85f;

    void Init(Mission& newMission);
    void UpdateState();
    void UpdateMissionInfoTexts();
    /// Its place in its list, and its height.
    void UpdateTransform(engine::Vec2 position, bool instant);
    /// Its normal size, as authored.
    engine::Vec2 DefaultSize() const { return defaultSize; }
    /// Null before `Init`.
    Mission* GetMission() const { return mission; }

    engine::Ref<CustomButton> claimButton;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnLanguageSet();

    engine::Ref<engine::Object> redeemCheck;
    engine::Ref<engine::Image> rewardStar;
    engine::Ref<IdleRotator> rewardStarRotator;
    engine::Ref<MissionInfoUpdater> missionStateUpdater;
    engine::Ref<engine::Image> background;
    engine::Color completedColor = engine::colors::white;
    engine::Ref<engine::Object> completeEffect;
    engine::Ref<engine::Object> claimedEffect;
    engine::Ref<engine::Object> regularGradient;
    engine::Ref<engine::Object> completeGradient;
    engine::Ref<engine::Object> rewardBackground;
    engine::Ref<engine::Rectangle> rewardDescriptionGroup;
    engine::Ref<engine::Object> rewardText;
    /// The font materials of the reward lines: on the gradient of a row that waits, and otherwise.
    int waitingMaterialId = 2;
    int otherMaterialId = 1;

    Mission* mission = nullptr;
    engine::Ref<engine::Rectangle> rect;
    engine::Vec2 defaultSize{0};
};

}  // namespace orvex
