#include "ui/widgets/MissionInfoBox.h"

#include "core/flow/Game.h"
#include "core/level/Level.h"
#include "core/settings/MissionSetting.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"
#include "progression/missions/Missions.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIBaseEffect.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/MissionItem.h"

namespace orvex {

using namespace engine;

namespace {

/// A row that waits to be claimed stands taller, so it sits lower to keep its top in place.
constexpr float waitingRowDrop = -30;
/// An open mission's row is half as wide, and its texts this much of theirs.
constexpr float openTextShare = 0.65f;
constexpr float hideAfterClaim = 1;
constexpr int missionsTab = 0;
/// Between a banner and the box below it.
constexpr float bannerGap = 16;
/// Whether the box should wait for the room: it would lie over a cutscene that shows what the player's step has
/// changed, or over the top of a close-up. A mission that the room stops for is claimed in the box at once.
bool WaitsForRoom(const Mission& mission) {
    const Ref<Game> game = Game::Instance();
    const Ref<Level> level = game ? game->level : nullptr;
    if (!level || Missions::IsClaimedOnTheSpot(mission)) return false;
    return level->currentCutscene || level->IsInView();
}

void SetWidth(Rectangle& area, float width) {
    area.SetSize({width, area.Size().y});
}

}  // namespace

ENGINE_CLASS(TopBanner);
void TopBanner::Describe(Class<TopBanner>&) {}

ENGINE_CLASS(MissionInfoBox);
void MissionInfoBox::Describe(Class<MissionInfoBox>& c) {
    c.Field("missionItem", &MissionInfoBox::missionItem).Required();
    c.Field("autoHideDelay", &MissionInfoBox::autoHideDelay);
    c.Field("button", &MissionInfoBox::button).Required();
    c.Field("missionRewardContainer", &MissionInfoBox::missionRewardContainer).Required();
    c.Field("arrow", &MissionInfoBox::arrow).Required();
    c.Field("missionNameProgress", &MissionInfoBox::missionNameProgress).Required();
    c.Field("missionDescription", &MissionInfoBox::missionDescription).Required();
}

void MissionInfoBox::Init() {
    showEffect = GetObject().Get<UIBaseEffect>();
    defaultPosition = GetObject().GetOrAdd<Rectangle>().AnchoredPosition();
    defaultTextWidth = missionNameProgress->Size().x;
    if (showEffect) showEffect->Init();
    missionItem->claimButton->Init(nullptr);
    missionItem->claimButton->GetObject().GetOrAdd<engine::Button>().OnClick.Add(this, &MissionInfoBox::Claimed);
    button->Init(nullptr);
    button->GetObject().GetOrAdd<engine::Button>().OnClick.Add(this, &MissionInfoBox::OpenMissions);
}

void MissionInfoBox::Show(Mission& mission, bool autoHide) {
    if (WaitsForRoom(mission)) return ShowWhenRoomIsFree(mission.Id(), autoHide);
    waiting.reset();
    missionItem->Init(mission);
    missionItem->UpdateTransform({0, mission.CanRedeem() ? waitingRowDrop : 0}, true);

    Activate(true);
    banners.clear();
    for (TopBanner* banner : FindAll<TopBanner>(Hidden::Include)) banners.emplace_back(banner);
    const float delay = mission.setting->completeDelay;
    if (showEffect) showEffect->Show(delay);
    // While a claim waits, the row's claim button is the action.
    button->Enable(!mission.isComplete || mission.isClaimed);

    float textWidth = defaultTextWidth;
    if (!mission.isComplete) {
        const Vec2 rowSize = missionItem->DefaultSize();
        missionItem->GetObject().GetOrAdd<Rectangle>().SetSize({rowSize.x / 2, rowSize.y});
        textWidth = openTextShare * defaultTextWidth;
    }
    SetWidth(*missionDescription, textWidth);
    SetWidth(*missionNameProgress, textWidth);
    missionRewardContainer->SetActive(mission.isComplete);
    arrow->SetActive(!mission.isComplete);

    CancelCall("Hide");
    hidesItself = autoHide;
    if (autoHide) CallLater("Hide", delay + autoHideDelay, [this] { Hide(); });
}

void MissionInfoBox::ShowWhenRoomIsFree(int missionId, bool autoHide) {
    waiting = Waiting{missionId, autoHide};
    const Ref<Level> level = Game::Instance()->level;
    level->OnCutscenesOver.Remove(this, &MissionInfoBox::OnRoomChanged);
    level->OnCutscenesOver.Add(this, &MissionInfoBox::OnRoomChanged);
    level->OnLevelLocationChanged.Remove(this, &MissionInfoBox::OnLocationChanged);
    level->OnLevelLocationChanged.Add(this, &MissionInfoBox::OnLocationChanged);
}

void MissionInfoBox::OnLocationChanged(LevelLocation, LevelLocation) {
    OnRoomChanged();
}

void MissionInfoBox::OnRoomChanged() {
    if (!waiting) return;
    if (Mission* mission = Missions::Instance()->GetMission(waiting->missionId)) Show(*mission, waiting->autoHide);
}

void MissionInfoBox::LateUpdate() {
    // The box steps aside for a cutscene or a close-up that begins while it is shown, and drops in after.
    if (const Mission* mission = missionItem->GetMission(); mission && WaitsForRoom(*mission)) {
        Activate(false);
        // One already claimed has nothing more to say.
        if (!mission->isClaimed) ShowWhenRoomIsFree(mission->Id(), hidesItself);
        return;
    }
    Rectangle& box = GetObject().GetOrAdd<Rectangle>();
    const float offset = box.AnchoredPosition().y - defaultPosition.y;
    const float defaultTop = GetObject().LocalPosition().y - offset + box.Area().max.y;
    const std::optional<float> lowest = LowestBannerBottom();
    const float drop = lowest ? std::min(*lowest - bannerGap - defaultTop, 0.f) : 0.f;
    if (drop != offset) box.SetAnchoredPosition({defaultPosition.x, defaultPosition.y + drop});
}

std::optional<float> MissionInfoBox::LowestBannerBottom() const {
    const Object* parent = GetObject().Parent();
    const Rectangle* space = parent ? parent->Get<Rectangle>() : nullptr;
    if (!space) return std::nullopt;
    std::optional<float> lowest;
    for (const Ref<TopBanner>& banner : banners) {
        const Rectangle* area = banner ? banner->GetObject().Get<Rectangle>() : nullptr;
        if (!area || !banner->GetObject().IsShown()) continue;
        const Object& object = banner->GetObject();
        const float bottom = parent->ToLocal(object.ToWorld(Vec3(area->Area().min, 0))).y;
        const float top = parent->ToLocal(object.ToWorld(Vec3(area->Area().max, 0))).y;
        // Only those along the top: one at the bottom of the screen is no concern of the box's.
        if ((bottom + top) / 2 < space->Area().Center().y) continue;
        lowest = lowest ? std::min(*lowest, bottom) : bottom;
    }
    return lowest;
}

void MissionInfoBox::UpdateOpenMissionButton() {
    const Mission* mission = missionItem->GetMission();
    button->Enable(!mission || (!mission->isComplete && !mission->isClaimed));
}

void MissionInfoBox::Activate(bool flag) {
    GetObject().SetActive(flag);
}

void MissionInfoBox::Claimed() {
    Mission* mission = missionItem->GetMission();
    if (!mission || !missionItem->claimButton->CanClick()) return;
    CancelCall("Hide");
    CallLater("Hide", hideAfterClaim, [this] { Hide(); });
    Missions::Instance()->ClaimReward(*mission, true);
    missionItem->UpdateState();
    missionItem->UpdateTransform({0, 0}, false);
    UpdateOpenMissionButton();
}

void MissionInfoBox::OpenMissions() {
    if (!button->CanClick()) return;
    Windows::Instance()->OpenQuestsWindow(missionsTab);
    CancelCall("Hide");
    Activate(false);
}

}  // namespace orvex
