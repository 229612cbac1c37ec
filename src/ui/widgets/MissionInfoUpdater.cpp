/*
 * Writes a mission's title, description and reward into the texts and the icon. SetFullInfo does
 * all of it, and the narrower methods let a caller refresh one portion. The title is put together
 * from translations at the moment of the call, so it has to be written again when the language
 * changes; the description is handed over as a text id.
 */
#include "ui/widgets/MissionInfoUpdater.h"

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/settings/Language.h"
#include "core/settings/MissionSetting.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "progression/missions/Mission.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(MissionInfoUpdater);
void MissionInfoUpdater::Describe(Class<MissionInfoUpdater>& c) {
    c.Field("missionNameProgress", &MissionInfoUpdater::missionNameProgress).Required();
    c.Field("missionDescription", &MissionInfoUpdater::missionDescription).Required();
    c.Field("rewardDescriptionTop", &MissionInfoUpdater::rewardDescriptionTop).Required();
    c.Field("rewardDescriptionBottom", &MissionInfoUpdater::rewardDescriptionBottom).Required();
    c.Field("rewardIcon", &MissionInfoUpdater::rewardIcon).Required();
    c.Field("showProgressCount", &MissionInfoUpdater::showProgressCount)
        .Field("skinIcon", &MissionInfoUpdater::skinIcon)
        .Field("iconSize", &MissionInfoUpdater::iconSize)
        .Field("skinIconSize", &MissionInfoUpdater::skinIconSize)
        .Field("skinRewardAdjustment", &MissionInfoUpdater::skinRewardAdjustment);
}

void MissionInfoUpdater::SetFullInfo(const Mission& mission) {
    SetMissionDescription(mission);
    UpdateMissionProgressInfo(mission);
    UpdateRewardState(mission.setting->reward);
}

void MissionInfoUpdater::SetMissionDescription(const Mission& mission) {
    // Mission 7 uses the text id "missionDescription7".
    missionDescription->SetTextId(fmt::format("missionDescription{}", mission.Id()));
}

void MissionInfoUpdater::UpdateMissionProgressInfo(const Mission& mission) {
    std::string title = OrvexUtils::ToTitleCase(Language::GetText(fmt::format("mission{}", mission.Id())));
    if (showProgressCount) {
        std::string progress = fmt::format("{0}/{1}", mission.actionCount, mission.setting->completeActionCount);
        // The word replaces the count, and isClaimed matters only for a complete mission.
        if (mission.isComplete) progress = Language::GetText(mission.isClaimed ? "claimed" : "complete");
        title += fmt::format(" - <uppercase>{}</uppercase>", progress);
    }
    missionNameProgress->SetText(title);
}

void MissionInfoUpdater::UpdateRewardState(const Reward& reward) {
    Asset<Sprite> icon = UIManager::Instance()->GetRewardTexture(reward);
    // A reward for which the manager has no texture gets the skin icon.
    rewardIcon->sprite = icon ? icon : skinIcon;
    Object& object = rewardIcon->GetObject();
    Rectangle& area = object.GetOrAdd<Rectangle>();
    // One icon serves every reward type, so what an earlier reward set on it stays until a case
    // sets it anew.
    switch (reward.rewardType) {
        case RewardType::ArcadeToken:
            area.SetAnchoredPosition({0, 0});
            // A negative x scale mirrors the picture left to right.
            object.SetLocalScale({-1, 1, 1});
            area.SetSize(Vec2(iconSize));
            break;
        case RewardType::Skin:
            area.SetAnchoredPosition({0, skinRewardAdjustment});
            object.SetLocalScale({-1, 1, 1});
            area.SetSize(Vec2(skinIconSize));
            // Takes back the tilt that a battery shown earlier in this icon has left.
            object.SetLocalEuler({0, 0, 0});
            break;
        case RewardType::Battery:
            area.SetAnchoredPosition({0, 0});
            object.SetLocalScale({1, 1, 1});
            area.SetSize(Vec2(iconSize));
            object.SetLocalEuler({0, 0, batteryTilt});
            break;
        // The icon keeps its place and size; the two reward lines are still written below.
        case RewardType::None: break;
    }
    UpdateRewardTexts(reward);
}

void MissionInfoUpdater::UpdateRewardTexts(const Reward& reward) {
    const std::array<std::string, 2> lines = UIManager::GetRewardTexts(reward);
    rewardDescriptionTop->SetText(lines[0]);
    rewardDescriptionBottom->SetText(lines[1]);
}

}  // namespace orvex
