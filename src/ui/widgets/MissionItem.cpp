/*
 * Shows one mission as a row. Init holds on to the given mission rather than a copy, and
 * UpdateState reads its flags to choose the colours, effects, claim button and star; a later
 * change of the mission shows only after another UpdateState. Size and position are left to
 * UpdateTransform, so the caller decides when and whether the row moves smoothly. While enabled,
 * the row follows language changes.
 */
#include "ui/widgets/MissionItem.h"

#include "core/settings/Language.h"
#include "core/settings/MissionSetting.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "levels/props/MotionProps.h"
#include "progression/missions/Mission.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/widgets/MissionInfoUpdater.h"

namespace orvex {

using namespace engine;

namespace {

constexpr Color claimedStarColor{0, 1, 0, 1};
constexpr float openRewardDrop = -20;

}  // namespace

ENGINE_CLASS(MissionItem);
void MissionItem::Describe(Class<MissionItem>& c) {
    c.Field("claimButton", &MissionItem::claimButton).Required();
    c.Field("redeemCheck", &MissionItem::redeemCheck).Required();
    c.Field("rewardStar", &MissionItem::rewardStar).Required();
    c.Field("rewardStarRotator", &MissionItem::rewardStarRotator).Required();
    c.Field("missionStateUpdater", &MissionItem::missionStateUpdater).Required();
    c.Field("background", &MissionItem::background).Required();
    c.Field("completedColor", &MissionItem::completedColor);
    c.Field("completeEffect", &MissionItem::completeEffect).Required();
    c.Field("claimedEffect", &MissionItem::claimedEffect).Required();
    c.Field("regularGradient", &MissionItem::regularGradient).Required();
    c.Field("completeGradient", &MissionItem::completeGradient).Required();
    c.Field("rewardBackground", &MissionItem::rewardBackground).Required();
    c.Field("rewardDescriptionGroup", &MissionItem::rewardDescriptionGroup).Required();
    c.Field("rewardText", &MissionItem::rewardText).Required();
    c.Field("waitingMaterialId", &MissionItem::waitingMaterialId)
        .Field("otherMaterialId", &MissionItem::otherMaterialId);
}

void MissionItem::Init(Mission& newMission) {
    mission = &newMission;
    // Measured on the first Init only, before anything has resized the row. On a later Init the
    // row may be stretched by UpdateTransform or halved by MissionInfoBox, and that size would
    // become the default.
    if (!rect) {
        rect = &GetObject().GetOrAdd<Rectangle>();
        defaultSize = rect->Size();
    }
    missionStateUpdater->SetMissionDescription(*mission);
    UpdateState();
    missionStateUpdater->UpdateRewardState(mission->setting->reward);
}

void MissionItem::UpdateState() {
    if (!mission) return;
    const bool complete = mission->isComplete;
    const bool claimed = mission->isClaimed;
    const bool redeemable = mission->CanRedeem();

    missionStateUpdater->UpdateRewardState(mission->setting->reward);
    UpdateMissionInfoTexts();
    if (complete) background->color = completedColor;
    completeGradient->SetActive(complete);
    regularGradient->SetActive(!complete);
    // Shown only between completion and claim.
    rewardBackground->SetActive(complete && !claimed);

    claimButton->GetObject().SetActive(redeemable);
    if (redeemable) claimButton->Focus();
    completeEffect->SetActive(redeemable);
    claimedEffect->SetActive(claimed);

    rewardStar->GetObject().SetActive(complete);
    redeemCheck->SetActive(claimed);
    // The star is hidden while the mission is open, white once it is complete, and green with the
    // check once it is claimed.
    rewardStar->color = claimed ? claimedStarColor : colors::white;
    if (claimed) {
        // The idle motion ends first; the star is then set upright, whatever angle it had reached.
        rewardStarRotator->StopIdle();
        rewardStar->GetObject().SetLocalEuler({0, 0, 0});
    } else {
        rewardStarRotator->StartIdle();
    }

    const Vec2 rewardPosition = rewardDescriptionGroup->AnchoredPosition();
    // Only y changes: 0 once complete, 20 lower while the mission is open and `rewardText` is
    // shown.
    rewardDescriptionGroup->SetAnchoredPosition({rewardPosition.x, complete ? 0 : openRewardDrop});
    rewardText->SetActive(!complete);
}

void MissionItem::UpdateMissionInfoTexts() {
    if (!mission) return;
    missionStateUpdater->UpdateMissionProgressInfo(*mission);
    // The same test that shows the claim button picks the material.
    const int materialId = mission->CanRedeem() ? waitingMaterialId : otherMaterialId;
    missionStateUpdater->rewardDescriptionTop->SetMaterialId(materialId);
    missionStateUpdater->rewardDescriptionBottom->SetMaterialId(materialId);
}

void MissionItem::UpdateTransform(Vec2 position, bool instant) {
    // Before Init there is neither a default size nor a mission to judge the height by.
    if (!rect || !mission) return;
    // An earlier tween would go on pulling the row to its old goal, even after an instant change.
    CancelTweens(GetObject());
    const float height = mission->CanRedeem() ? defaultSize.y * completeUpscale : defaultSize.y;
    // The width goes back to the default too, so a caller that wants another one sets it after an
    // instant call, as MissionInfoBox does for an open mission.
    const Vec2 size{defaultSize.x, height};
    if (instant) {
        rect->SetSize(size);
        rect->SetAnchoredPosition(position);
        return;
    }
    TweenSize(*this, *rect, size, animateTime).Ease(TweenEase::easeOutQuad);
    TweenAnchoredPosition(*this, *rect, position, animateTime).Ease(TweenEase::easeOutQuad);
}

void MissionItem::Enabled() {
    // Removing first keeps the subscription single if one is already there.
    Language::OnLanguageSet.Remove(this, &MissionItem::OnLanguageSet);
    Language::OnLanguageSet.Add(this, &MissionItem::OnLanguageSet);
    // Catches up with a language change that came while the row was disabled.
    OnLanguageSet();
}

void MissionItem::Disabled() {
    Language::OnLanguageSet.Remove(this, &MissionItem::OnLanguageSet);
}

void MissionItem::OnLanguageSet() {
    // A row can be enabled before Init has given it a mission.
    if (!mission) return;
    missionStateUpdater->UpdateRewardTexts(mission->setting->reward);
    UpdateMissionInfoTexts();
}

}  // namespace orvex
