/*
 * Ties the game's general settings to authored data: languages, fonts, services, debug switches,
 * economy, and the feel of views and inventory. `GameSettings` holds the other described types
 * except `InventorySettings`, which is an asset class of its own. Languages and fonts are linked
 * by position: a language gives the index of a font preset, and the fonts and materials in a
 * preset are matched by index to those of the first one.
 */
#include "core/settings/GameSettings.h"

#include "core/settings/RemoteConfig.h"
#include "engine/scene/Class.h"
#include "engine/text/Font.h"
#include "engine/text/FontMaterial.h"

namespace orvex {

// `Language::SetLanguage` removes spaces from the wanted name before it compares, so a `name`
// written with a space would never be found there. A `fontPresetId` outside `fontPresets` gives
// preset 0.
void LanguageSetting::Describe(engine::Class<LanguageSetting>& c) {
    c.Field("name", &LanguageSetting::name)
        .Required()
        .Field("ownName", &LanguageSetting::ownName)
        .Field("fontPresetId", &LanguageSetting::fontPresetId);
}

// The order of `materials` counts: `Language::UpdateFont` takes the material at the index that the
// authored one has in the first preset.
void FontAssetPreset::Describe(engine::Class<FontAssetPreset>& c) {
    c.Field("fontAsset", &FontAssetPreset::fontAsset).Required().Field("materials", &FontAssetPreset::materials);
}

void FontPreset::Describe(engine::Class<FontPreset>& c) {
    c.Field("name", &FontPreset::name).Field("assetPresets", &FontPreset::assetPresets);
}

void ServiceSettings::Describe(engine::Class<ServiceSettings>& c) {
    c.Field("remoteConfigUrl", &ServiceSettings::remoteConfigUrl)
        .Field("probeUrl", &ServiceSettings::probeUrl)
        .Field("androidAppKey", &ServiceSettings::androidAppKey)
        .Field("iosAppKey", &ServiceSettings::iosAppKey)
        .Field("androidInterstitialId", &ServiceSettings::androidInterstitialId)
        .Field("iosInterstitialId", &ServiceSettings::iosInterstitialId)
        .Field("androidRewardedId", &ServiceSettings::androidRewardedId)
        .Field("iosRewardedId", &ServiceSettings::iosRewardedId);
}

ENGINE_CLASS(GameSettings);

void GameSettings::Read(const engine::Value& value) {
    engine::ReadFields(value, *this);
    // Gets the source value and not this object, so it judges what was authored rather than what
    // the fields now hold.
    CheckTuningRanges(value);
}

void GameSettings::Describe(engine::Class<GameSettings>& c) {
    // Brings in the fields of `Tuning`, so they are authored side by side with the game's own.
    // With the default zoom values, a travel of 30 units takes 30 * 0.01 = 0.3 seconds, while 10
    // units would give 0.1 and are raised to the minimum of 0.25.
    c.Base<Tuning>()
        .Field("debugPlay", &GameSettings::debugPlay)
        .Field("unlockLevels", &GameSettings::unlockLevels)
        .Field("displayAutoplayWindow", &GameSettings::displayAutoplayWindow)
        .Field("storyVersion", &GameSettings::storyVersion)
        .Field("debugPuzzleSettings", &GameSettings::debugPuzzleSettings)
        .Field("promoGoogleUrl", &GameSettings::promoGoogleUrl)
        .Field("batteriesPerCollect", &GameSettings::batteriesPerCollect)
        .Field("tokenPack1", &GameSettings::tokenPack1)
        .Field("tokenPack2", &GameSettings::tokenPack2)
        .Field("tokenPack3", &GameSettings::tokenPack3)
        .Field("openViewMoveThreshold", &GameSettings::openViewMoveThreshold)
        .Field("viewZoomOutTime", &GameSettings::viewZoomOutTime)
        .Field("viewZoomInTime", &GameSettings::viewZoomInTime)
        .Field("viewZoomInMinTime", &GameSettings::viewZoomInMinTime)
        .Field("viewZoomInMaxTime", &GameSettings::viewZoomInMaxTime)
        .Field("pinchSensitivity", &GameSettings::pinchSensitivity)
        .Field("pinchResetCooldown", &GameSettings::pinchResetCooldown)
        .Field("languages", &GameSettings::languages)
        .Field("fontPresets", &GameSettings::fontPresets)
        .Field("services", &GameSettings::services);
}

ENGINE_CLASS(InventorySettings);

// There is no `Read` here that calls `CheckTuningRanges`, unlike in `GameSettings`.
void InventorySettings::Describe(engine::Class<InventorySettings>& c) {
    c.Field("itemCollectTime", &InventorySettings::itemCollectTime)
        .Field("itemReturnTime", &InventorySettings::itemReturnTime)
        .Field("itemScale", &InventorySettings::itemScale)
        .Field("descriptionDragThreshold", &InventorySettings::descriptionDragThreshold)
        .Field("autoCloseDelay", &InventorySettings::autoCloseDelay);
}

}  // namespace orvex
