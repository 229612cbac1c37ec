/*
 * Pays out rewards of every kind: currency, skins, bonus chests and multiplied batteries.
 * ClaimReward is the common way in; it lets Pay try the reward, may pay batteries in its place,
 * and prepares the reward window. Skins are stored as rows of owned parts, where a preset and its
 * three body pieces are kept in step. Several methods take a save flag, so that a caller with more
 * to change can write the file once at the end.
 */
#include <algorithm>

#include "core/LocalTime.h"
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/Notifications.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/Rows.h"
#include "engine/base/Log.h"
#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "puzzles/arcade/Arcade.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/hud/LevelCompleteMenu.h"

namespace orvex {

using namespace engine;

namespace {

Reward RandomChestReward(const Tuning& tuning) {
    Random& random = The<Random>();
    // At or below the chance the chest holds tokens, above it batteries; each kind has its own
    // range.
    const bool tokens = random.Unit() <= tuning.chestTokenChance;
    const Vec2 range = tokens ? tuning.chestTokenRange : tuning.chestBatteryRange;
    // Squared, so that a big haul is a rare one.
    const float luck = random.Unit();
    // For a range of 10 to 50, a luck of 0.5 becomes 0.25 and gives 10 + 40 * 0.25 = 20, where an
    // even spread would give 30.
    return {tokens ? RewardType::ArcadeToken : RewardType::Battery,
            RoundToInt(range.x + (range.y - range.x) * (luck * luck))};
}

}  // namespace

void Game::ClaimReward(const Reward& reward, bool showPopup, bool save, bool canReplaceReward) {
    // Pay always runs, since it stands first in the condition. When it refuses and no replacement
    // is allowed, nothing is paid.
    const bool replaced = !Pay(reward) && canReplaceReward;
    if (replaced) Pay({RewardType::Battery, RemoteConfig::Instance()->dailyChallengeBatteryReward});
    // The window gets the reward as it was offered, with the flag telling that batteries were paid
    // for it. This is set before the window opens.
    Windows::Instance()->SetRewardData(reward, replaced);
    if (showPopup) Windows::Instance()->OpenWindow(WindowType::REWARD);
    if (save) Persistence::Save();
}

// Returns false, having changed nothing, when the reward is of no use to the player: tokens with
// no pack left to buy, or a skin already owned. Without an arcade to ask, tokens are paid. A type
// that no branch handles pays nothing and still returns true.
bool Game::Pay(const Reward& reward) {
    if (reward.rewardType == RewardType::Battery) {
        InGameCurrency::AddCurrency(CurrencyType::Battery, reward.amount, false, true);
    } else if (reward.rewardType == RewardType::ArcadeToken) {
        // Tokens buy packs, so once every pack is bought they are paid some other way.
        if (const Ref<Arcade> arcade = Arcade::Instance(); arcade && !arcade->CanUseTokens()) return false;
        InGameCurrency::AddCurrency(CurrencyType::ArcadeToken, reward.amount, false, true);
    } else if (reward.rewardType == RewardType::Skin) {
        if (HasSkin(reward.skinReward)) return false;
        UnlockCharacterPart(reward.skinReward, false);
    }
    return true;
}

void Game::UnlockCharacterPart(CharacterPart part, bool save) {
    // Whatever the part is, the preset it belongs to is looked up first. An unknown one is logged,
    // and the method returns without unlocking or saving.
    const int presetId = characterSettings->GetPresetId(part.type, part.id);
    if (presetId < 0 || presetId >= std::ssize(characterSettings->presets)) {
        return log::Error("There is no {} {} to unlock", EnumName(part.type), part.id);
    }
    const CharacterState& preset = characterSettings->presets[presetId];
    const std::array<CharacterPart, 3> body{{{BodyPart::Head, preset.headId},
                                             {BodyPart::UpperBody, preset.upperBodyId},
                                             {BodyPart::LowerBody, preset.lowerBodyId}}};
    const auto isOwned = [this](CharacterPart piece) { return HasSkin(piece); };
    const auto own = [&](CharacterPart piece) {
        // Checked before adding, so each part has one row at most and repeated unlocks do no harm.
        if (!isOwned(piece)) Model::GetData(Model::UNLOCKED_CHARACTER_PARTS).push_back({piece, false});
    };

    // A preset brings its three pieces with it.
    if (part.type == BodyPart::Preset) std::ranges::for_each(body, own);
    own(part);
    // The reverse also holds: with the head and upper body owned, unlocking the lower body
    // completes the set and adds the preset.
    if (std::ranges::all_of(body, isOwned)) own({BodyPart::Preset, presetId});
    if (save) Persistence::Save();
}

// Doesn't save; that is left to the caller.
void Game::UnlockAllSkins() {
    for (const CharacterPartSetting& preset : characterSettings->presetSettings) {
        UnlockCharacterPart({BodyPart::Preset, preset.id}, false);
    }
}

bool Game::HasSkin(CharacterPart part) const {
    return FindRow(Model::GetData(Model::UNLOCKED_CHARACTER_PARTS), &CharacterPartData::part, part) != nullptr;
}

// Levels are matched by the preset id in their reward, so a single head or body piece finds the
// level that gives its whole preset.
Asset<LevelSceneSetting> Game::GetSkinLevel(CharacterPart targetPart) const {
    const auto skinOf = [](const Asset<LevelSceneSetting>& settings) { return settings->reward.skinReward.id; };
    return FindAsset(sceneSettings->storyLevels, skinOf,
                     characterSettings->GetPresetId(targetPart.type, targetPart.id));
}

void Game::CollectBonusChest() {
    const Tuning& tuning = *RemoteConfig::Instance();
    const int opened = Model::GetData(Model::BONUS_CHESTS_OPENED);
    // The first chests follow the configured list in order, and later ones are random. With 5
    // listed and 2 opened, this one gives entry 2 and the count becomes 3; from 5 on the count
    // stays put.
    const bool isListed = opened >= 0 && opened < std::ssize(tuning.chestRewards);
    if (isListed) Model::SetData(Model::BONUS_CHESTS_OPENED, opened + 1, false);
    if (Notifications::CanRequest()) requestChestNotificationAuthorization = true;

    // Replacement is allowed here, so a chest with an owned skin or useless tokens still pays
    // batteries.
    ClaimReward(isListed ? tuning.chestRewards[opened] : RandomChestReward(tuning), true, false, true);
    ResetBonusChest();
    AnalyticsManager::TrackBonusChest();
    Notifications::ScheduleNotification(Notifications::bonusChestId);
}

void Game::ResetBonusChest() {
    Model::SetData(Model::BONUS_CHEST, HoursFromNow(RemoteConfig::Instance()->chestInterval), true);
}

void Game::RewardMultiplierBatteries() {
    // The menu is looked for even while hidden, as its result is needed here whether or not it is
    // showing.
    const auto* screen = UIManager::Instance()->GetObject().GetInTree<LevelCompleteMenu>(Hidden::Include);
    // They were paid once when they were collected.
    const int extra = ClampToInt(std::int64_t(collectedLevelBatteries) * (screen->Result() - 1));
    InGameCurrency::AddCurrency(CurrencyType::Battery, extra, false, true);
}

}  // namespace orvex
