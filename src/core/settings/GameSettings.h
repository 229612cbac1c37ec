#pragma once

#include <string>
#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "core/settings/Tuning.h"
#include "engine/assets/Asset.h"

namespace engine {
class Font;
struct FontMaterial;
class Value;
}  // namespace engine

namespace orvex {

struct LanguageSetting {
    static void Describe(engine::Class<LanguageSetting>& c);

    /// As the device reports it, without spaces. Also the name of its file in Language/.
    std::string name;
    /// What the language calls itself, as the settings offer it; the name when empty.
    std::string ownName;
    int fontPresetId = 0;
};

struct FontAssetPreset {
    static void Describe(engine::Class<FontAssetPreset>& c);

    engine::Asset<engine::Font> fontAsset;
    std::vector<engine::Asset<engine::FontMaterial>> materials;
};

/// The fonts of some languages. Each font and material replaces the one at the same position in the first preset.
struct FontPreset {
    static void Describe(engine::Class<FontPreset>& c);

    std::string name;
    std::vector<FontAssetPreset> assetPresets;
};

/// The keys and addresses of online services. With none given, the game touches no network.
struct ServiceSettings {
    static void Describe(engine::Class<ServiceSettings>& c);

    std::string remoteConfigUrl;
    /// A page that answers whenever the device is online.
    std::string probeUrl;
    std::string androidAppKey;
    std::string iosAppKey;
    std::string androidInterstitialId;
    std::string iosInterstitialId;
    std::string androidRewardedId;
    std::string iosRewardedId;
};

/// The game's economy and feel. The inherited values, the promotion's link and the token packs are only defaults:
/// read those from `RemoteConfig`.
struct GameSettings : Tuning {
    static void Describe(engine::Class<GameSettings>& c);
    /// Also keeps the tuning values within their ranges.
    void Read(const engine::Value& value);

    /// A game that is started inside a level counts its tutorial as finished.
    bool debugPlay = true;
    bool unlockLevels = false;
    bool displayAutoplayWindow = false;
    /// The story that a new player gets when the remote version is not used.
    int storyVersion = 0;
    /// When both ids are set, it replaces every puzzle that is opened.
    PuzzleSettings debugPuzzleSettings;

    std::string promoGoogleUrl;
    int batteriesPerCollect = 1;
    int tokenPack1 = 10;
    int tokenPack2 = 15;
    int tokenPack3 = 25;

    /// How far the pointer may travel in a tap that opens a view.
    float openViewMoveThreshold = 20;
    float viewZoomOutTime = 0.4f;
    /// Seconds for each unit that the camera travels into a view, and the bounds of their sum.
    float viewZoomInTime = 0.01f;
    float viewZoomInMinTime = 0.25f;
    float viewZoomInMaxTime = 0.35f;
    /// A pinch with a lower ratio leaves the view.
    float pinchSensitivity = 0.95f;
    float pinchResetCooldown = 0.2f;

    std::vector<LanguageSetting> languages;
    /// The first holds the fonts that texts are authored with.
    std::vector<FontPreset> fontPresets;
    ServiceSettings services;
};

/// The feel of a level's inventory. Times are in seconds.
struct InventorySettings {
    static void Describe(engine::Class<InventorySettings>& c);

    float itemCollectTime = 0.8f;
    float itemReturnTime = 0.8f;
    float itemScale = 0.027f;
    float descriptionDragThreshold = 1;
    float autoCloseDelay = 0.3f;
};

}  // namespace orvex
