/*
 * Fills and runs two purchase windows: one for the alternative level picked on the map, one for a
 * robot part or preset. Each reads its subject when it opens, after the base class's Open, and
 * takes the price from the remote config. The level window leaves the purchase to the map's
 * PlayAlternative; the skin window spends the batteries and unlocks the part itself. Both go back
 * only once that has worked, so a refused purchase leaves the window open.
 */
#include "ui/windows/UnlockWindows.h"

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/services/AnalyticsManager.h"
#include "core/settings/CharacterSettings.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/SceneSetting.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/Mission.h"
#include "progression/missions/Missions.h"
#include "progression/robot/CharacterMenu.h"
#include "progression/robot/PartThumbnails.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/map/LevelCard.h"
#include "ui/map/LevelSelect.h"

namespace orvex {

using namespace engine;

namespace {

Ref<LevelSelect> ChapterMap() {
    // Null while there is no UI manager, so callers test the result before use.
    const Ref<UIManager> ui = UIManager::Instance();
    return ui ? ui->GetMenu(UIMenuType::LEVEL_SELECT).As<LevelSelect>() : nullptr;
}

Ref<CharacterMenu> CharacterScreen() {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui ? ui->GetMenu(UIMenuType::CHARACTER).As<CharacterMenu>() : nullptr;
}

std::string SkinKey(int presetId) {
    // Preset ids count from 0 and the text keys from 1: preset 0 gives "skin1".
    return fmt::format("skin{}", presetId + 1);
}

std::string LevelNameKey(int levelId) {
    // A key for the language table, not text to show: callers translate it with GetText or hand it
    // to SetTextId.
    return OrvexUtils::GetGameSceneName(levelId, false) + "Name";
}

std::string Price(int batteries) {
    return fmt::format("-{}", batteries);
}

/// The part's own picture, from the studio that draws the character screen's; without one the icon stands in for it.
void ShowPartPicture(CharacterPart part, Image& icon, Picture* picture) {
    TexturePtr texture = PartThumbnails::PictureOf(part);
    icon.GetObject().SetActive(texture == nullptr);
    if (!picture) return;
    picture->GetObject().SetActive(texture != nullptr);
    // Moved last, as the tests above still need it. A null texture also replaces the picture of
    // the part shown before.
    picture->texture = std::move(texture);
}

}  // namespace

ENGINE_CLASS(UnlockAlternativeLevelWindow);
void UnlockAlternativeLevelWindow::Describe(Class<UnlockAlternativeLevelWindow>& c) {
    c.Base<Window>()
        .Field("play", &UnlockAlternativeLevelWindow::play)
        .Field("skinIcon", &UnlockAlternativeLevelWindow::skinIcon)
        .Field("skinPicture", &UnlockAlternativeLevelWindow::skinPicture)
        .Field("skinName", &UnlockAlternativeLevelWindow::skinName)
        .Field("cost", &UnlockAlternativeLevelWindow::cost)
        .Field("levelText", &UnlockAlternativeLevelWindow::levelText);
}

void UnlockAlternativeLevelWindow::Open(float delay) {
    Window::Open(delay);
    const Ref<LevelSelect> map = ChapterMap();
    const Ref<LevelCard> card = map ? map->SelectedLevel() : nullptr;
    // With no card picked, the texts stay as they were and the play button is not enabled here.
    if (!card) return;

    const LevelSceneSetting& level = *card->setting;
    // The cost goes by the level's place among the alternative levels, not directly by its id.
    const int price = RemoteConfig::Instance()->GetLevelCost(Game::Instance()->GetAlternativeLevelOrder(level.id));
    ShowPartPicture(level.reward.skinReward, *skinIcon, skinPicture.Get());
    skinName->SetTextId(SkinKey(level.reward.skinReward.id));
    cost->SetText(Price(price));
    levelText->SetText(fmt::format("- {} -", Language::GetText(LevelNameKey(level.id))));
    AnalyticsManager::TrackOpenUnlockAlternative(level.id);
    play->Enable(true, true);
}

void UnlockAlternativeLevelWindow::HandleButton(std::string_view buttonName) {
    if (buttonName != playButton) return;
    if (const Ref<LevelSelect> map = ChapterMap(); map && map->PlayAlternative()) GoBack();
}

ENGINE_CLASS(UnlockSkinWindow);
void UnlockSkinWindow::Describe(Class<UnlockSkinWindow>& c) {
    c.Base<Window>()
        .Field("buy", &UnlockSkinWindow::buy)
        .Field("skinNameText", &UnlockSkinWindow::skinNameText)
        .Field("skinIcon", &UnlockSkinWindow::skinIcon)
        .Field("skinPicture", &UnlockSkinWindow::skinPicture)
        .Field("skinCostText", &UnlockSkinWindow::skinCostText)
        .Field("unlockMethodTypeText", &UnlockSkinWindow::unlockMethodTypeText)
        .Field("unlockMethodNameText", &UnlockSkinWindow::unlockMethodNameText);
}

void UnlockSkinWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    // Taken once, before UpdateState scales the icon. Measured again after a preset, a width of
    // 100 would go to 154 and then to about 237.
    skinIconSize = skinIcon->GetRectangle().Size();
}

void UnlockSkinWindow::Open(float delay) {
    Window::Open(delay);
    // Over the character screen, the part on offer is the one that its tab in focus has picked, in its own picture.
    const Ref<CharacterMenu> screen = CharacterScreen();
    if (screen && UIManager::Instance()->CurrentMenuType() == UIMenuType::CHARACTER) {
        // This overwrites a part given through SetTargetPart, and must come before the picture and
        // UpdateState, which both read targetPart.
        targetPart = screen->GetSelectedPart();
    }
    ShowPartPicture(targetPart, *skinIcon, skinPicture.Get());
    UpdateState();
    buy->Enable(true, true);
}

void UnlockSkinWindow::UpdateState() {
    const bool isPreset = targetPart.type == BodyPart::Preset;
    skinIcon->GetRectangle().SetSize(isPreset ? skinIconSize * skinIconPresetSize : skinIconSize);

    // A single part goes by the name of the preset that GetPresetId finds for it.
    const int preset = Game::Instance()->characterSettings->GetPresetId(targetPart.type, targetPart.id);
    skinNameText->SetTextId(SkinKey(preset));
    skinCostText->SetText(Price(RemoteConfig::Instance()->GetPartCost(targetPart)));

    // The first other way that there is; without one the row is blank rather than another part's.
    std::string method;
    std::string name;
    const Ref<Missions> missions = Missions::Instance();
    const Ref<DailyChallenges> challenges = DailyChallenges::Instance();
    // Mission, then level, then challenges: a part that both mission 4 and a level reward shows
    // "completeMission" and "mission4".
    if (const Mission* mission = missions ? missions->GetSkinMission(targetPart) : nullptr) {
        method = "completeMission";
        name = fmt::format("mission{}", mission->setting->id);
    } else if (const Asset<LevelSceneSetting> level = Game::Instance()->GetSkinLevel(targetPart)) {
        method = "completeLevel";
        name = LevelNameKey(level->id);
    } else if (challenges && challenges->ContainsChallengeReward(targetPart)) {
        method = "completeChallenge";
        name = "challenges";
    }
    const auto show = [](LocalizedText& text, const std::string& key) {
        // The id goes in even when empty, to replace the last part's key, and the text is cleared
        // after it.
        text.SetTextId(key);
        if (key.empty()) text.SetText("");
    };
    show(*unlockMethodTypeText, method);
    show(*unlockMethodNameText, name);
    // Without another way, the panel that offers one goes too.
    if (Object* panel = unlockMethodTypeText->GetObject().Parent()) panel->SetActive(!method.empty());
}

void UnlockSkinWindow::HandleButton(std::string_view buttonName) {
    if (buttonName != buyButton) return;
    // The price is looked up again for the same part. Nothing is unlocked or tracked unless the
    // spending succeeds.
    if (!InGameCurrency::SpendCurrency(CurrencyType::Battery, RemoteConfig::Instance()->GetPartCost(targetPart),
                                       true)) {
        return;
    }
    Game::Instance()->UnlockCharacterPart(targetPart, true);
    AnalyticsManager::TrackCharacterPartBuy(targetPart);
    GoBack();
}

}  // namespace orvex
