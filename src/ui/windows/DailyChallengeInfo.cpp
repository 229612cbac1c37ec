/*
 * Shows a daily challenge's texts, reward and progress. `SetInfo` stores the reward and the
 * challenge's id and dresses the icon; `SetState` then picks the look for open, waiting to be
 * claimed, or claimed. A claimed challenge keeps its claimed look for `claimedLookSeconds`, after
 * which `UpdateNextChallengeState` turns to the next challenge. The texts are built from the
 * stored values, so a change of language can write them again without the owner.
 */
#include "ui/windows/DailyChallengeInfo.h"

#include <fmt/core.h>

#include "core/settings/DailyChallengeSettings.h"
#include "core/settings/Language.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float batteryTilt = -15;
constexpr float openRewardDrop = -20;

}  // namespace

ENGINE_CLASS(DailyChallengeInfo);
void DailyChallengeInfo::Describe(Class<DailyChallengeInfo>& c) {
    c.Field("infoName", &DailyChallengeInfo::infoName).Required();
    c.Field("infoDescription", &DailyChallengeInfo::infoDescription).Required();
    c.Field("stateGroup", &DailyChallengeInfo::stateGroup).Required();
    c.Field("timerGroup", &DailyChallengeInfo::timerGroup).Required();
    c.Field("completeGroup", &DailyChallengeInfo::completeGroup).Required();
    c.Field("claim", &DailyChallengeInfo::claim).Required();
    c.Field("rewardIcon", &DailyChallengeInfo::rewardIcon).Required();
    c.Field("rewardDescriptionTop", &DailyChallengeInfo::rewardDescriptionTop).Required();
    c.Field("rewardDescriptionBottom", &DailyChallengeInfo::rewardDescriptionBottom).Required();
    c.Field("completeEffect", &DailyChallengeInfo::completeEffect).Required();
    c.Field("claimedEffect", &DailyChallengeInfo::claimedEffect).Required();
    c.Field("nextChallengeGroup", &DailyChallengeInfo::nextChallengeGroup).Required();
    c.Field("rewardGroup", &DailyChallengeInfo::rewardGroup).Required();
    c.Field("rewardDescriptionGroup", &DailyChallengeInfo::rewardDescriptionGroup).Required();
    c.Field("rewardText", &DailyChallengeInfo::rewardText).Required();
    c.Field("skinIcon", &DailyChallengeInfo::skinIcon)
        .Field("iconSize", &DailyChallengeInfo::iconSize)
        .Field("skinIconSize", &DailyChallengeInfo::skinIconSize)
        .Field("skinIconDrop", &DailyChallengeInfo::skinIconDrop);
}

void DailyChallengeInfo::SetInfo(const DailyChallengeSetting& setting, const Reward& newReward) {
    reward = newReward;
    challengeId = setting.id;
    const Asset<Sprite> icon = UIManager::Instance()->GetRewardTexture(reward);
    // A reward that has no texture of its own gets `skinIcon`.
    rewardIcon->sprite = icon ? icon : skinIcon;
    const bool isSkin = reward.rewardType == RewardType::Skin;
    const bool isBattery = reward.rewardType == RewardType::Battery;
    Object& object = rewardIcon->GetObject();
    Rectangle& area = object.GetOrAdd<Rectangle>();
    // Position, scale, size and tilt are set for each kind of reward, so an icon used before for a
    // skin or a battery keeps nothing of it.
    area.SetAnchoredPosition({area.AnchoredPosition().x, isSkin ? skinIconDrop : 0});
    // A scale of -1 mirrors the icon; a battery is left unmirrored and is tilted instead.
    object.SetLocalScale({isBattery ? 1.f : -1.f, 1, 1});
    area.SetSize(Vec2(isSkin ? skinIconSize : iconSize));
    object.SetLocalEuler({0, 0, isBattery ? batteryTilt : 0});
    UpdateChellengeTexts();
}

void DailyChallengeInfo::UpdateChellengeTexts() {
    // `Enabled` or a change of language may come before there is a challenge to show.
    if (reward.rewardType == RewardType::None || challengeId == -1) return;
    // Id 3 gives the text ids "dailyChallenge3" and "dailyChallengeDescription3".
    infoName->SetTextId(fmt::format("dailyChallenge{}", challengeId));
    infoDescription->SetTextId(fmt::format("dailyChallengeDescription{}", challengeId));
    // The reward's lines are set as finished text, not by id, so they have to be fetched again
    // here after a change of language.
    const std::array<std::string, 2> lines = UIManager::GetRewardTexts(reward);
    rewardDescriptionTop->SetText(lines[0]);
    rewardDescriptionBottom->SetText(lines[1]);
}

void DailyChallengeInfo::SetState(bool complete, bool claimed) {
    isComplete = complete;
    isClaimed = claimed;
    const bool waiting = complete && !claimed;

    claim->GetObject().SetActive(waiting);
    // Focuses only a button that isn't focused yet, so setting the waiting state again doesn't
    // repeat it.
    if (waiting && !claim->IsFocused()) {
        claim->Focus();
    } else if (!waiting) {
        claim->Unfocus();
    }
    stateGroup->SetActive(!waiting);
    // The groups set here last only for a claimed challenge, through its delay; in the other
    // states `UpdateNextChallengeState` sets them again before this method returns. While waiting,
    // for example, this hides `completeGroup` and that call shows it.
    completeGroup->SetActive(complete && claimed);
    timerGroup->SetActive(!complete);
    rewardGroup->SetActive(true);
    completeEffect->SetActive(waiting);
    claimedEffect->SetActive(claimed);
    rewardText->SetActive(!complete);
    const Vec2 rewardPosition = rewardDescriptionGroup->AnchoredPosition();
    // The description sits lower just while the challenge is open, when `rewardText` is shown too.
    rewardDescriptionGroup->SetAnchoredPosition({rewardPosition.x, complete ? 0 : openRewardDrop});

    UpdateChellengeTexts();
    // A call left from an earlier claim would cut the new claimed look short.
    CancelCall("UpdateNextChallengeState");
    if (complete && claimed) {
        CallLater("UpdateNextChallengeState", claimedLookSeconds, [this] { UpdateNextChallengeState(); });
    } else {
        UpdateNextChallengeState();
    }
}

void DailyChallengeInfo::UpdateNextChallengeState() {
    // When run directly, this takes the place of the delayed call, which then has nothing left to
    // do.
    CancelCall("UpdateNextChallengeState");
    const bool done = isComplete && isClaimed;
    nextChallengeGroup->SetActive(done);
    stateGroup->SetActive(!isComplete || isClaimed);
    // Here the group stands for a reward that waits, whereas `SetState` shows it for one already
    // claimed.
    completeGroup->SetActive(isComplete && !isClaimed);
    timerGroup->SetActive(!isComplete || isClaimed);
    rewardGroup->SetActive(!isClaimed);
}

void DailyChallengeInfo::Enabled() {
    // Removing first keeps a single handler even if this runs twice in a row.
    Language::OnLanguageSet.Remove(this, &DailyChallengeInfo::UpdateChellengeTexts);
    Language::OnLanguageSet.Add(this, &DailyChallengeInfo::UpdateChellengeTexts);
    // The language may have changed while this was disabled and not listening.
    UpdateChellengeTexts();
}

void DailyChallengeInfo::Disabled() {
    Language::OnLanguageSet.Remove(this, &DailyChallengeInfo::UpdateChellengeTexts);
}

}  // namespace orvex
