#pragma once

namespace orvex {

struct ServiceSettings;

/// Loads and shows one ad at a time, and tells `Game` once how it ended. Screens ask `Game` for an ad, not this.
class Ads {
public:
    enum class AdType {
        None,
        RewardedHelp,
        RewardedMultiplier,
        RewardedRewardMultiplier,
        RewardedShop,
        InterstitialLevel,
        InterstitialArcade,
        InterstitialChallengeLevel,
        InterstitialChallengePuzzle,
        RewardedToken,
    };

    static void Init(const ServiceSettings& settings);

    static void ShowInterstitialAd(AdType interstitialAdType);
    static void ShowRewardedAd(AdType rewardedAdType);
    /// The player has waited long enough: should the ad still load, it counts as seen without being shown.
    static void TimedOut();
    /// What stood in for a rewarded ad has been seen.
    static void ReplacementRewardedAdComplete();

    /// Waits for the answer, a few seconds at most.
    static bool CheckForInternetConnection();
    /// Whether the system wants the player asked about tracking; and the asking.
    static bool TryAttRequest();
    static void RequestATT();

private:
    class Agent;
};

}  // namespace orvex
