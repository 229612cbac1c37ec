#pragma once

#include <string>
#include <vector>

#include "core/settings/Reward.h"
#include "engine/math/Math.h"

namespace orvex {

/// When one of the game's reminders is shown.
struct Notification {
    static void Describe(engine::Class<Notification>& c);

    /// Only for whoever reads the list.
    std::string name;
    int id = 0;
    /// From the moment it is scheduled.
    double hours = 0;
    std::string iconId;

    bool operator==(const Notification&) const = default;
};

/// The values that `GameSettings` holds as authored and `RemoteConfig` as they are in force. Costs and prices are in
/// batteries.
struct Tuning {
    static void Describe(engine::Class<Tuning>& c);

    std::string promoTextureUrl;
    float gamePromoCooldownMinutes = 15;
    /// The kinds of promotion, in rotation.
    std::vector<int> gamePromoOrder;

    /// A hint costs a rewarded ad in place of batteries.
    bool doHintsCostAds = false;
    float adLoadTimeoutSeconds = 5;
    float interstitialAdCooldownSeconds = 180;
    /// Interstitials start after the regular level of this order.
    int interstitialAdLevelOrder = 1;
    /// The review prompt follows the regular level of this order.
    int rateUsLevelOrder = 2;
    int rewardedAdBatteries = 10;

    int hintBatteryCost = 1;
    int skipPuzzleBatteryCost = 3;
    int skipPuzzleBatteryArcadeCost = 100;
    int assembleArtefactCost = 10;
    /// For all of an artefact's missing fragments.
    int collectArtefactCost = 30;
    int tokenPrice = 200;
    int baseLevelPrice = 200;
    /// A factor of the base price for each alternative level.
    std::vector<float> alternativeLevelCosts;

    /// The multiplier of each sector of the bar that follows a level.
    std::vector<int> multiplierGame;
    float multiplierGameSpeed = 500;
    int dailyChallengeBatteryReward = 100;
    /// For the first arcade pack, and how much more for each further one.
    int arcadeBaseReward = 100;
    int arcadePerPackReward = 50;

    /// Hours from one bonus chest to the next.
    float chestInterval = 4;
    /// What the first chests pay. The later ones pay at random, within the ranges.
    std::vector<Reward> chestRewards;
    float chestTokenChance = 0.2f;
    engine::Vec2 chestBatteryRange{100, 300};
    engine::Vec2 chestTokenRange{1, 3};

    std::vector<Notification> notifications;
    /// Seconds until the map starts the next level by itself.
    float autoPlayDelay = 5;
    /// Seconds without a touch until a level offers help.
    float helpTimer = 30;
};

}  // namespace orvex
