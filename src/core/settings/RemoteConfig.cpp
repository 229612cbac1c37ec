/*
 * Fills the tuning values from the authored assets, then lets a fetched configuration override
 * them key by key. SetDefaultValues must run first, because the lengths of the token and
 * multiplier lists and the presets in skinCosts decide which remote keys are looked up.
 * RetrieveRemote then signs in, fetches, applies the single values and the lists through a
 * RemoteValues, and raises OnConfigReady at the end. The tables of keys and ranges also serve the
 * check of authored files, so both sides keep to the same limits.
 */
#include "core/settings/RemoteConfig.h"

#include "core/settings/CharacterSettings.h"
#include "core/settings/DailyChallengeSettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/RemoteValues.h"
#include "core/settings/Rows.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Class.h"
#include "platform/Reply.h"
#include "platform/Services.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

namespace log = engine::log;

constexpr int gameVersion = 1;
constexpr std::string_view packagedPromo = "Assets/UI/MoreGamesPromo.png";

/// The most that one price or one reward may be, in batteries or tokens. The arithmetic on them is wide all the
/// same, so that no mistake on the server can pay the player for a purchase.
constexpr int mostCurrency = 1'000'000;
constexpr Range<int> currency{0, mostCurrency};
/// An order below every level's starts the interstitials at once, and one that no level has keeps the review prompt
/// away.
constexpr Range<int> levelOrder{-10'000, 10'000};
constexpr Range<int> storyVersions{0, 1'000};
constexpr Range<int> packTokens{1, 1'000};
constexpr Range<int> multiplier{1, 100};
constexpr Range<float> factor{0, 100};
constexpr Range<float> chance{0, 1};
constexpr Range<float> seconds{0, 24 * 60 * 60};
constexpr Range<float> waitSeconds{0, 10 * 60};
constexpr Range<float> minutes{0, 7 * 24 * 60};
constexpr Range<float> hours{0, 30 * 24};
constexpr Range<float> pointerSpeed{1, 100'000};
constexpr Range<double> notificationHours{0, 365 * 24};

// One row ties a key to its field and range, for the authored check and the remote values alike.
// The member pointer is typed to RemoteConfig, so it can also name a field inherited from Tuning.
template <class T>
struct Tunable {
    const char* key;
    T RemoteConfig::*value;
    Range<T> range;
};

constexpr Tunable<int> remoteInts[] = {
    {"interstitialAdLevelOrder", &RemoteConfig::interstitialAdLevelOrder, levelOrder},
    {"rateUsLevelOrder", &RemoteConfig::rateUsLevelOrder, levelOrder},
    {"rewardedAdBatteries", &RemoteConfig::rewardedAdBatteries, currency},
    {"skipPuzzleBatteryCost", &RemoteConfig::skipPuzzleBatteryCost, currency},
    {"skipPuzzleBatteryArcadeCost", &RemoteConfig::skipPuzzleBatteryArcadeCost, currency},
    {"hintBatteryCost", &RemoteConfig::hintBatteryCost, currency},
    {"assembleArtefactCost", &RemoteConfig::assembleArtefactCost, currency},
    {"collectArtefactCost", &RemoteConfig::collectArtefactCost, currency},
    {"baseLevelPrice", &RemoteConfig::baseLevelPrice, currency},
    {"tokenPrice", &RemoteConfig::tokenPrice, currency},
    {"storyVersion", &RemoteConfig::storyVersion, storyVersions},
    {"arcadeBaseReward", &RemoteConfig::arcadeBaseReward, currency},
    {"arcadePerPackReward", &RemoteConfig::arcadePerPackReward, currency},
    {"dailyChallengeBatteryReward", &RemoteConfig::dailyChallengeBatteryReward, currency},
};

constexpr Tunable<float> remoteFloats[] = {
    {"adLoadTimeoutSeconds", &RemoteConfig::adLoadTimeoutSeconds, waitSeconds},
    {"interstitialAdCooldownSeconds", &RemoteConfig::interstitialAdCooldownSeconds, seconds},
    {"skinBodyCost", &RemoteConfig::skinBodyCost, factor},
    {"skinLegsCost", &RemoteConfig::skinLegsCost, factor},
    {"skinHeadCost", &RemoteConfig::skinHeadCost, factor},
    {"chestInterval", &RemoteConfig::chestInterval, hours},
    {"chestTokenChance", &RemoteConfig::chestTokenChance, chance},
    {"multiplierGameSpeed", &RemoteConfig::multiplierGameSpeed, pointerSpeed},
    {"gamePromoCooldownMinutes", &RemoteConfig::gamePromoCooldownMinutes, minutes},
    {"autoPlayDelay", &RemoteConfig::autoPlayDelay, waitSeconds},
    {"helpTimer", &RemoteConfig::helpTimer, waitSeconds},
};

// The names in the authored files. The server's values for the same packs come under tokensPack1
// to tokensPack3.
constexpr const char* tokenPackKeys[] = {"tokenPack1", "tokenPack2", "tokenPack3"};

/// An authored list whose values a server may also set: its items, or one field of each.
struct AuthoredList {
    const char* key;
    const char* field;
    Range<double> range;
};

template <class T>
constexpr Range<double> Widened(Range<T> range) {
    return {double(range.least), double(range.most)};
}

constexpr AuthoredList authoredLists[] = {
    {"multiplierGame", nullptr, Widened(multiplier)}, {"alternativeLevelCosts", nullptr, Widened(factor)},
    {"chestRewards", "amount", Widened(currency)},    {"chestBatteryRange", nullptr, Widened(currency)},
    {"chestTokenRange", nullptr, Widened(currency)},  {"notifications", "hours", notificationHours},
    {"presetSettings", "cost", Widened(currency)},    {"rewards", "amount", Widened(currency)},
};

// A value that tests false is skipped, so one set of tables can be run over files that each hold
// only some of the keys.
void CheckAuthored(const engine::Value& value, std::string_view key, Range<double> range) {
    if (value && !range.Holds(value.Number())) {
        value.Fail(fmt::format("{} is {}, outside the {} to {} that a remote value keeps to", key, value.Text(),
                               range.least, range.most));
    }
}

bool IsPriceFactor(const float& value) {
    return factor.Holds(value);
}

bool IsReminderTime(const Notification& row) {
    return notificationHours.Holds(row.hours);
}

/// Each entry has a key of its own, counted from 1.
void SetEntries(const RemoteValues& remote, std::vector<int>& list, std::string_view key, Range<int> range) {
    // The list keeps its length: the server can change an entry but not add one. Three token packs
    // make it ask for tokensPack1, tokensPack2 and tokensPack3.
    for (std::size_t i = 0; i < list.size(); ++i) remote.SetConfigInt(list[i], fmt::format("{}{}", key, i + 1), range);
}

/// A chest pays a plain reward; a daily challenge's keeps its id.
template <class Row>
Row ToRow(const RewardViewModel& row) {
    // Chosen at compile time, because the branch for a plain Reward wouldn't compile where a
    // ChallengeReward must be returned.
    if constexpr (std::is_same_v<Row, ChallengeReward>) {
        return row.ToChallengeReward();
    } else {
        return row.ToReward();
    }
}

std::string_view OriginText(platform::FetchedConfig::Origin origin) {
    using enum platform::FetchedConfig::Origin;
    if (origin == Remote) return "Loaded remote values";
    return origin == Cached ? "Loaded Cached" : "Failed to Load remote, using default values";
}

}  // namespace

void CheckTuningRanges(const engine::Value& settings) {
    for (const auto& [key, value, range] : remoteInts) CheckAuthored(settings[key], key, Widened(range));
    for (const auto& [key, value, range] : remoteFloats) CheckAuthored(settings[key], key, Widened(range));
    for (const char* key : tokenPackKeys) CheckAuthored(settings[key], key, Widened(packTokens));
    for (const auto& [key, field, range] : authoredLists) {
        // A row without a field tests the items themselves. For chestRewards it tests each item's
        // amount, so an amount of -5 fails, as currency starts at 0.
        for (const engine::Value& item : settings[key].OneOrMore()) {
            CheckAuthored(field ? item[field] : item, field ? field : key, range);
        }
    }
}

ENGINE_CLASS(RemoteConfig);

// All three are required because SetDefaultValues dereferences them without a test.
void RemoteConfig::Describe(engine::Class<RemoteConfig>& c) {
    c.Field("gameSettings", &RemoteConfig::gameSettings).Required();
    c.Field("characterSettings", &RemoteConfig::characterSettings).Required();
    c.Field("dailyChallengeSettings", &RemoteConfig::dailyChallengeSettings).Required();
}

void RemoteConfig::SetDefaultValues() {
    // Assigns just the Tuning part of this object. The lines below fill fields that RemoteConfig
    // declares itself.
    static_cast<Tuning&>(*this) = *gameSettings;
    tokenPacks = {gameSettings->tokenPack1, gameSettings->tokenPack2, gameSettings->tokenPack3};
    promoUrl = gameSettings->promoGoogleUrl;
    skinBodyCost = characterSettings->skinBodyCost;
    skinLegsCost = characterSettings->skinLegsCost;
    skinHeadCost = characterSettings->skinHeadCost;
    // The presets entered here are the ones that the server can reprice, since ApplySingleValues
    // walks this map. If two shared an id, the later cost would stay.
    for (const CharacterPartSetting& preset : characterSettings->presetSettings) skinCosts[preset.id] = preset.cost;
    dailyChallengeRewards = dailyChallengeSettings->rewards;
}

engine::Coroutine RemoteConfig::RetrieveRemote() {
    platform::Online& online = *platform::Current().online;
    try {
        if (online.HasConnection()) {
            // A failed sign-in throws past the fetch to the catch below, and the defaults stay in
            // force.
            co_await InitializeRemoteConfigAsync();
            const platform::Reply<platform::FetchedConfig> response;
            online.FetchConfig(gameSettings->services.remoteConfigUrl, gameVersion, response);
            co_await response.Arrival();
            ApplyRemoteConfig(*response);
        } else {
            log::Warning("No internet connection. Using default config values.");
        }
    } catch (const std::exception& error) {
        log::Error("Remote Config fetch failed: {}", error.what());
    }
    // Stands after the try block, so being offline, failing and succeeding all reach it, and an
    // exception from a listener isn't logged as a failed fetch.
    OnConfigReady.Raise();
}

engine::Coroutine RemoteConfig::InitializeRemoteConfigAsync() {
    platform::Online& online = *platform::Current().online;
    if (online.IsSignedIn()) co_return;
    const platform::Outcome signIn;
    online.SignInAnonymously(signIn);
    co_await signIn.Arrival();
    if (const auto& error = *signIn) throw std::runtime_error(*error);
}

void RemoteConfig::ApplyRemoteConfig(const platform::FetchedConfig& response) {
    // An error doesn't end the method: whatever values the reply carries, such as cached ones, are
    // still applied below.
    if (response.error) log::Warning("Remote Config fetch failed: {}", *response.error);
    // A build given no address has no remote to speak of.
    if (response.origin != platform::FetchedConfig::Origin::Unset) log::Info("{}", OriginText(response.origin));
    const RemoteValues remote(response.values);
    ApplySingleValues(remote);
    ApplyLists(remote);
}

void RemoteConfig::ApplySingleValues(const RemoteValues& remote) {
    for (const auto& [key, value, range] : remoteInts) remote.SetConfigInt(this->*value, key, range);
    for (const auto& [key, value, range] : remoteFloats) remote.SetConfigFloat(this->*value, key, range);
    // Preset 12 is repriced by skinCost12. A remote price for a preset that has no authored one is
    // never looked up.
    for (auto& [presetId, cost] : skinCosts) remote.SetConfigInt(cost, fmt::format("skinCost{}", presetId), currency);
    SetEntries(remote, tokenPacks, "tokensPack", packTokens);
    SetEntries(remote, multiplierGame, "multiplierGame", multiplier);
    remote.SetConfigString(promoUrl, "promoGoogleUrl");
    remote.SetConfigString(promoTextureUrl, "promoTextureUrl");
    remote.SetConfigBool(doHintsCostAds, "doHintsCostAds");
}

// Replaces the rewards all at once or not at all: the rows are converted into a list of their own,
// and the first bad one returns before `rewards` is touched.
template <class Row>
void RemoteConfig::ApplyRewards(const RemoteValues& remote, const std::string& key, std::vector<Row>& rewards) const {
    std::vector<RewardViewModel> rows;
    remote.SetConfigList(rows, key);
    std::vector<Row> converted;
    for (const RewardViewModel& row : rows) {
        // A row of an unknown type becomes one battery here and passes both tests below. A skin
        // keeps the default amount of 1, so the currency test lets it through.
        const Row& reward = converted.emplace_back(ToRow<Row>(row));
        if (reward.rewardType == RewardType::Skin && !characterSettings->HasPart(reward.skinReward)) {
            return log::Warning("Remote {} is ignored: there is no {} {}", key, row.rewardType, row.value);
        }
        if (!currency.Holds(reward.amount)) {
            return log::Warning("Remote {} is ignored: {} is not within {} to {}", key, reward.amount, currency.least,
                                currency.most);
        }
    }
    // Empty when the key was absent or its list was refused. Moving it then would wipe the rewards
    // in force.
    if (!converted.empty()) rewards = std::move(converted);
}

void RemoteConfig::ApplyLists(const RemoteValues& remote) {
    // The authored list has a price for each alternative level, and so must this one.
    remote.SetConfigList(alternativeLevelCosts, "alternativeLevelCosts", gameSettings->alternativeLevelCosts.size(),
                         IsPriceFactor);
    ApplyRewards(remote, "chestRewards", chestRewards);
    ApplyRewards(remote, "dailyChallengeRewards", dailyChallengeRewards);
    remote.SetConfigList(gamePromoOrder, "gamePromoOrder");
    remote.SetChestRanges(chestBatteryRange, chestTokenRange, currency);

    remote.SetConfigList(notifications, "notificationTimes", 1, IsReminderTime);
    // Icons are packaged with the game, so only the authored rows know which there are.
    for (Notification& row : notifications) {
        // A row whose id isn't authored keeps the iconId that came from the server.
        if (const auto* authored = FindRow(gameSettings->notifications, &Notification::id, row.id)) {
            row.iconId = authored->iconId;
        }
    }
}

// The price belongs to the part's preset and the factor to its slot: with a preset priced 200 and
// a skinHeadCost of 0.25, the head costs 50. A type without a factor, such as a whole preset, pays
// the full price.
int RemoteConfig::GetPartCost(CharacterPart part) const {
    const auto price = skinCosts.find(characterSettings->GetPresetId(part.type, part.id));
    if (price == skinCosts.end()) return 0;
    float factor = 1;
    if (part.type == BodyPart::Head) factor = skinHeadCost;
    if (part.type == BodyPart::UpperBody) factor = skinBodyCost;
    if (part.type == BodyPart::LowerBody) factor = skinLegsCost;
    // With both numbers inside their ranges the product is at most 1,000,000 times 100, which fits
    // an int.
    return engine::RoundToInt(float(price->second) * factor);
}

int RemoteConfig::GetLevelCost(int order) const {
    // A negative order takes the base price too. With a base price of 200 and the factors 1 and
    // 1.5, order 1 costs 300 and order 2 costs 200.
    if (order < 0 || order >= std::ssize(alternativeLevelCosts)) return baseLevelPrice;
    return engine::RoundToInt(alternativeLevelCosts[order] * float(baseLevelPrice));
}

// The pointer leads into the list and dangles once a fetch replaces it, so look the reward up
// again rather than keep it.
const ChallengeReward* RemoteConfig::GetDailyChallengReward(int rewardId) const {
    return FindRow(dailyChallengeRewards, &ChallengeReward::id, rewardId);
}

const Notification* RemoteConfig::GetNotification(int notificationId) const {
    return FindRow(notifications, &Notification::id, notificationId);
}

bool RemoteConfig::LoadPromoTexture() {
    // Sets the flag and reads its old value in one step, so the download starts once. True means
    // that loading has begun, while promoTexture may still be null.
    if (std::exchange(promoLoaded, true)) return true;
    StartCoroutine(LoadPromoImage());
    return false;
}

engine::Coroutine RemoteConfig::LoadPromoImage() {
    const platform::Reply<std::optional<engine::Bitmap>> download;
    platform::Current().online->FetchImage(promoTextureUrl, download);
    co_await download.Arrival();
    // A failed download arrives as an empty optional and leads to the packaged picture. Both ways
    // end in PromoTextureLoaded.
    if (auto& image = *download) {
        promoTexture = std::make_shared<engine::Texture>(std::move(*image));
        PromoTextureLoaded();
    } else {
        engine::The<engine::Assets>().Request<engine::Texture>(this, std::string(packagedPromo),
                                                               [this](auto texture) { LocalTextureLoaded(texture); });
    }
}

void RemoteConfig::LocalTextureLoaded(engine::Asset<engine::Texture> texture) {
    promoTexture = std::move(texture);
    PromoTextureLoaded();
}

void RemoteConfig::PromoTextureLoaded() {
    // Without a Windows instance nobody is told, but the picture is already in promoTexture and
    // can be read later.
    if (const auto windows = Windows::Instance()) windows->PromoLoaded(promoTexture);
}

}  // namespace orvex
