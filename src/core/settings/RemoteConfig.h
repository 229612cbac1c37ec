#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/settings/Tuning.h"
#include "engine/assets/Asset.h"
#include "engine/base/Event.h"

namespace engine {
class Texture;
class Value;
}  // namespace engine

namespace platform {
struct FetchedConfig;
}

namespace orvex {

struct CharacterSettings;
struct DailyChallengeSettings;
struct GameSettings;
class RemoteValues;

/// Fails at the first value of an authored file of settings that lies outside the range that the same value from a
/// server keeps to: whatever the server may not set, the game's own content may not either.
void CheckTuningRanges(const engine::Value& settings);

/// The tuning values that are in force: the authored defaults at first, and after the fetch whatever the server sets.
/// The fetch may end before or after the hub has loaded.
class RemoteConfig : public MonoSingleton<RemoteConfig>, public Tuning {
public:
    static void Describe(engine::Class<RemoteConfig>& c);

    /// The values are final, whether they were fetched or not.
    static inline engine::Event<> OnConfigReady;

    /// Comes before anything reads a value.
    void SetDefaultValues();
    /// Raises `OnConfigReady` once, however it ends.
    engine::Coroutine RetrieveRemote();

    /// In batteries. A part that has no price costs nothing.
    int GetPartCost(CharacterPart part) const;
    /// In batteries, by the level's position among the alternative levels. Beyond the list, the base price.
    int GetLevelCost(int order) const;
    /// Both are null when there is none.
    const ChallengeReward* GetDailyChallengReward(int rewardId) const;
    const Notification* GetNotification(int notificationId) const;

    /// The first call starts loading `promoTexture` and returns false; later ones return true.
    bool LoadPromoTexture();

    engine::Asset<GameSettings> gameSettings;
    engine::Asset<CharacterSettings> characterSettings;
    engine::Asset<DailyChallengeSettings> dailyChallengeSettings;

    /// The story for a new player.
    int storyVersion = 0;
    float skinBodyCost = 0;
    float skinLegsCost = 0;
    float skinHeadCost = 0;
    /// By preset.
    std::map<int, int> skinCosts;
    /// The tokens in each of the shop's packs.
    std::vector<int> tokenPacks;
    std::vector<ChallengeReward> dailyChallengeRewards;
    std::string promoUrl;
    /// The downloaded picture, or else the packaged one. Null until it has arrived.
    engine::Asset<engine::Texture> promoTexture;

private:
    engine::Coroutine InitializeRemoteConfigAsync();
    void ApplyRemoteConfig(const platform::FetchedConfig& response);
    void ApplySingleValues(const RemoteValues& remote);
    void ApplyLists(const RemoteValues& remote);
    template <class Row>
    void ApplyRewards(const RemoteValues& remote, const std::string& key, std::vector<Row>& rewards) const;
    engine::Coroutine LoadPromoImage();
    /// The packaged picture, when the download has failed.
    void LocalTextureLoaded(engine::Asset<engine::Texture> texture);
    /// Hands the picture to the windows that show it.
    void PromoTextureLoaded();

    bool promoLoaded = false;
};

}  // namespace orvex
