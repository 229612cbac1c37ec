/*
 * Fills one tab with a column of buttons, one per preset, and keeps their pictures, prices, locks
 * and selection up to date. Init must run first, since it stores the menu and makes the buttons
 * that the other methods go through. Focus refreshes a tab as it is shown, and Update draws the
 * pictures still due. Clicks lead to the menu, which puts a part on or opens the unlock window,
 * and CheckUnlockSkin takes up the result. Newly owned buttons wait in a queue that delayed calls
 * work off, with input off until the sequence ends.
 */
#include "progression/robot/CharacterPartTab.h"

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/CharacterSettings.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Template.h"
#include "engine/base/Names.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Rectangle.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SliderBar.h"
#include "engine/scene/Class.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/Mission.h"
#include "progression/missions/Missions.h"
#include "progression/robot/CharacterMenu.h"
#include "progression/robot/CharacterPartButton.h"
#include "progression/robot/PartThumbnails.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace orvex {

using namespace engine;

namespace {

// A pointer to member lets CreateButtons read the id for the tab's kind out of any preset. Preset
// has no such field and would fall into the default, so the caller handles it before calling.
int CharacterState::*MeshIdOf(BodyPart type) {
    switch (type) {
        case BodyPart::Head: return &CharacterState::headId;
        case BodyPart::UpperBody: return &CharacterState::upperBodyId;
        default: return &CharacterState::lowerBodyId;
    }
}

}  // namespace

ENGINE_CLASS(CharacterPartTab);
void CharacterPartTab::Describe(Class<CharacterPartTab>& c) {
    c.Field("partButtonTemplate", &CharacterPartTab::partButtonTemplate).Required();
    c.Field("partType", &CharacterPartTab::partType);
    c.Field("scrollRect", &CharacterPartTab::scrollRect).Required();
    c.Field("scrollRectSnap", &CharacterPartTab::scrollRectSnap).Required();
    c.Field("slider", &CharacterPartTab::slider);
    c.Field("content", &CharacterPartTab::content).Required();
    c.Field("characterSettings", &CharacterPartTab::characterSettings).Required();
    c.Field("loadThumbnailsOnInit", &CharacterPartTab::loadThumbnailsOnInit);
    c.Field("previewSize", &CharacterPartTab::previewSize).Field("previewOffset", &CharacterPartTab::previewOffset);
    c.Field("buttonSpacing", &CharacterPartTab::buttonSpacing);
}

std::string CharacterPartTab::ThumbnailName(CharacterPart part) {
    return fmt::format("{}Thumbnail{}", EnumName(part.type), OrvexUtils::GetFormatedId(part.id + 1));
}

void CharacterPartTab::Init(CharacterMenu& owner) {
    menu = &owner;
    CreateButtons();
    if (loadThumbnailsOnInit) LoadThumbnails();
}

void CharacterPartTab::CreateButtons() {
    const auto& rows = characterSettings->presetSettings;
    const int n = static_cast<int>(std::min(rows.size(), characterSettings->presets.size()));
    for (int i = 0; i < n; ++i) {
        const int preset = rows[i].id;
        Object& made = partButtonTemplate->Instantiate(&content->GetObject());
        auto* button = made.Get<CharacterPartButton>();
        if (!button) throw std::runtime_error("a part button's template has no CharacterPartButton");
        // The first button's height stands for all of them in the column's total, so it has to be
        // read before any position is worked out.
        if (i == 0) buttonSize = made.GetOrAdd<Rectangle>().Size().y;
        // On the preset tab the button carries the preset's id; on the others it carries the id of
        // the part that this preset wears. The row's id also serves as an index into presets, and
        // at() throws if it is out of range.
        button->id = partType == BodyPart::Preset ? preset : characterSettings->presets.at(preset).*MeshIdOf(partType);
        button->order = i;
        made.name = fmt::format("{}{}", EnumName(partType), button->id + 1);
        menu->AdoptButton(*button, [this, button] { ButtonClicked(*button); });
        buttons.emplace_back(button);
        const CharacterPart part{partType, button->id};
        thumbnailsMap[ThumbnailName(part)] = button;
        button->SetPreviewSize(previewSize, previewOffset);
        button->SetTexts(fmt::format("skin{}", preset + 1), std::string(EnumName(partType)));
        const float height = made.GetOrAdd<Rectangle>().Size().y;
        const float total = 2 * buttonSpacing + n * buttonSize + (n - 1) * buttonSpacing;
        // Positions count from the middle of the content, downwards. With three buttons of height
        // 200 and a spacing of 30 the total is 720, so the first sits at 360 - 130 = 230, the next
        // at 0 and the last at -230.
        made.GetOrAdd<Rectangle>().SetAnchoredPosition(
            {0, total / 2 - (buttonSize / 2 + buttonSpacing) - i * (height + buttonSpacing)});
    }
    content->SetHeight(2 * buttonSpacing + n * buttonSize + (n - 1) * buttonSpacing);
    UpdateUnlockedParts(true);
    scrollRectSnap->Init();
}

// The first source that knows the part wins: mission, then level, then daily challenge. A mission
// with id 7 gives "mission7".
std::string CharacterPartTab::OtherWayKey(CharacterPart part) const {
    if (const Ref<Missions> missions = Missions::Instance()) {
        if (Mission* mission = missions->GetSkinMission(part)) return fmt::format("mission{}", mission->Id());
    }
    if (const auto level = Game::Instance()->GetSkinLevel(part)) {
        return OrvexUtils::GetGameSceneName(level->id, false) + "Name";
    }
    if (const Ref<DailyChallenges> daily = DailyChallenges::Instance()) {
        if (daily->ContainsChallengeReward(part)) return "skinFromChallenge";
    }
    return "";
}

void CharacterPartTab::LoadThumbnails() {
    // Without the studio the buttons show no pictures; until there is a window, they wait for one.
    const Ref<PartThumbnails> thumbnails = PartThumbnails::Instance();
    if (thumbnailsLoaded || buttons.empty() || !thumbnails || !thumbnails->CanDraw()) return;
    // One a frame, so that the first look at a tab doesn't stall it.
    CharacterPartButton& button = *buttons.at(thumbnailsDrawn);
    // A draw that returns null leaves the button without a picture but still counts as done, so it
    // is not tried again.
    if (TexturePtr picture = thumbnails->Draw({partType, button.id})) button.SetPreview(std::move(picture));
    // With three buttons the third call raises the count to 3 and sets the flag, after which
    // Update's calls return at once.
    thumbnailsLoaded = ++thumbnailsDrawn == std::ssize(buttons);
}

void CharacterPartTab::UpdateOffers() {
    for (const Ref<CharacterPartButton>& button : buttons) {
        const CharacterPart part{partType, button->id};
        // Unlocked buttons are skipped, as a price matters only while the padlock is on.
        if (!button->IsUnlocked()) button->SetPrice(RemoteConfig::Instance()->GetPartCost(part), OtherWayKey(part));
    }
}

void CharacterPartTab::Focus(bool shown, int selectedPart) {
    selectedButton = selectedPart;
    if (!thumbnailsLoaded && shown) LoadThumbnails();
    if (shown) {
        UpdateOffers();
        // Hiding a tab doesn't end its sequence, so a tab shown again in the middle of one opens
        // everything left at once. Otherwise only the preset tab plays the openings; the part tabs
        // open theirs instantly.
        if (inUnlockSequence) {
            StopUnlockSequence();
        } else {
            UpdateUnlockedParts(partType != BodyPart::Preset);
        }
        UpdateSelectedButton(selectedPart, true);
    }
    GetObject().SetActive(shown);
}

void CharacterPartTab::UpdateUnlockedParts(bool instant) {
    for (const CharacterPartData& owned : Model::GetData(Model::UNLOCKED_CHARACTER_PARTS)) {
        if (owned.part.type != partType) continue;
        CharacterPartButton* button = ButtonOf(owned.part.id);
        if (!button) continue;
        if (!instant && !button->IsUnlocked()) {
            // A queued button stays locked until its turn, so a second call in the meantime would
            // find it again and queue it twice.
            if (std::ranges::find(unlockSequenceButtons, Ref<CharacterPartButton>(button)) ==
                unlockSequenceButtons.end()) {
                unlockSequenceButtons.emplace_back(button);
            }
        } else {
            button->Unlock(instant, 0);
        }
    }
    // A running sequence goes on through its own delayed calls; starting another here would
    // advance the shared index twice as fast.
    if (!instant && !inUnlockSequence) DoUnlockSequence();
}

// Opens one button and schedules the next step. Three buttons start at 0, 1.25 and 2.5, and
// SequenceComplete follows at 3.75; within its step the first waits 0.25 before opening and the
// others 0.5.
void CharacterPartTab::DoUnlockSequence() {
    if (unlockSequenceButtons.empty()) return;
    EnableButtons(false);
    inUnlockSequence = true;
    CharacterPartButton& button = *unlockSequenceButtons.at(unlockSequenceIndex);
    ScrollTo(button, false);
    button.Unlock(false, unlockSequenceIndex == 0 ? firstUnlockDelay : nextUnlockDelay);
    if (++unlockSequenceIndex < std::ssize(unlockSequenceButtons)) {
        CallLater("DoUnlockSequence", unlockStep, [this] { DoUnlockSequence(); });
        return;
    }
    // The queue is emptied here, but inUnlockSequence stays set for one more step, so input comes
    // back only after the last opening has had its time.
    unlockSequenceButtons.clear();
    unlockSequenceIndex = 0;
    CallLater("SequenceComplete", unlockStep, [this] { SequenceComplete(); });
}

void CharacterPartTab::SequenceComplete() {
    inUnlockSequence = false;
    EnableButtons(true);
}

// Either delayed call may be pending, so both are cancelled. The queue and index are reset so that
// the next sequence starts from its first button, and the instant update then opens those whose
// turn had not come.
void CharacterPartTab::StopUnlockSequence() {
    if (!inUnlockSequence) return;
    CancelCall("SequenceComplete");
    CancelCall("DoUnlockSequence");
    inUnlockSequence = false;
    unlockSequenceButtons.clear();
    unlockSequenceIndex = 0;
    UpdateUnlockedParts(true);
    EnableButtons(true);
}

void CharacterPartTab::EnableButtons(bool flag) {
    for (const Ref<CharacterPartButton>& button : buttons) {
        if (button->IsEnabled() != flag) button->Enable(flag);
    }
    if (slider) slider->interactable = flag;
    scrollRect->vertical = flag;
}

void CharacterPartTab::UpdateSelectedButton(int id, bool instant) {
    CharacterPartButton* matched = nullptr;
    for (const Ref<CharacterPartButton>& button : buttons) {
        button->Toggle(button->id == id, instant);
        if (button->id == id) matched = button.Get();
    }
    // This is stored even when no button has the id; then all are toggled off and the list stays
    // where it is.
    selectedButton = id;
    if (matched) ScrollTo(*matched, instant);
}

void CharacterPartTab::ScrollTo(const CharacterPartButton& button, bool instant) {
    scrollRectSnap->OnElementSelected(button.order, instant, true);
}

void CharacterPartTab::ButtonClicked(CharacterPartButton& button) {
    if (button.id == selectedButton || !menu->ButtonsEnabled()) return;
    // A locked part leaves the selection as it was, because it is put on only after
    // CheckUnlockSkin finds it owned.
    if (!button.IsUnlocked()) {
        menu->OpenUnlockWindow(button.id);
        return;
    }
    UpdateSelectedButton(button.id, false);
    menu->SelectMesh(partType, button.id);
}

void CharacterPartTab::CheckUnlockSkin(int id) {
    // Unlocking comes first, so that the scroll to the chosen button follows the one made by the
    // sequence's first step and decides where the list ends up.
    UpdateUnlockedParts(false);
    const CharacterPartButton* button = ButtonOf(id);
    if (!button || !Game::Instance()->HasSkin({partType, id})) return;
    menu->SelectMesh(partType, id);
    UpdateSelectedButton(id, false);
}

// An id without a button gives null too, just like a picture that hasn't been drawn.
TexturePtr CharacterPartTab::GetThumbnail(int partId) const {
    const auto found = thumbnailsMap.find(ThumbnailName({partType, partId}));
    return found == thumbnailsMap.end() ? nullptr : found->second->Texture();
}

CharacterPartButton* CharacterPartTab::ButtonOf(int id) const {
    const auto found = std::ranges::find(buttons, id, [](const Ref<CharacterPartButton>& b) { return b->id; });
    return found == buttons.end() ? nullptr : found->Get();
}

}  // namespace orvex
