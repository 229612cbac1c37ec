/*
 * Shows interstitial and rewarded ads, one at a time, and tells Game how each ended. The Ads
 * functions pass their calls to the Agent, which creates an ad, loads it, shows it once its Loaded
 * notice comes and finishes on a later notice. Init has to come first, as it stores the unit ids
 * and the probe address; until the network has answered without an error, a request ends at once
 * without an ad. Impressions go to the analytics on a path of their own.
 */
#include "core/services/Ads.h"

#include <array>
#include <cctype>

#include "core/flow/Game.h"
#include "core/services/AnalyticsManager.h"
#include "platform/Services.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using engine::The;
using platform::Ad;
using platform::AdRecord;

namespace {

/// By ad type.
constexpr std::array adPlacementMap{"",
                                    "Help_Window",
                                    "Multiplier_Game",
                                    "Reward_Multiplier",
                                    "Shop",
                                    "Level_Complete",
                                    "Arcade_Game_Complete",
                                    "Challenge_Item_Complete",
                                    "Challenge_Item_Complete",
                                    "Arcade_Token"};

/// Some networks report the reward just after the close, and the player shouldn't be told no and then yes.
constexpr float rewardGraceTime = 0.5f;
// Revenue comes for a single impression and eCPM is for a thousand: 0.002 becomes 2.
constexpr double impressionsPerEcpm = 1000;

template <class Kind>
using Fragments = std::initializer_list<std::pair<std::string_view, Kind>>;

template <class Kind>
Kind Classify(std::string name, Fragments<Kind> fragments, Kind otherwise) {
    // The fragments must be in lower case to match. The first one found wins, so their order
    // matters: "Rewarded_Interstitial" counts as rewarded.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [fragment, kind] : fragments) {
        if (name.find(fragment) != name.npos) return kind;
    }
    return otherwise;
}

AdRecord RecordOf(const platform::Impression& impression) {
    using enum AdRecord::Provider;
    using enum AdRecord::PlacementType;
    return {
        .provider = Classify(
            impression.network,
            {{"admob", AdMob}, {"google", AdMob}, {"applovin", AppLovin}, {"facebook", Facebook}, {"meta", Facebook}},
            Other),
        .ecpmUsd = impression.revenue.value_or(0) * impressionsPerEcpm,
        .placementId = impression.placement,
        .placementName = impression.placement,
        .placementType = Classify(impression.format, {{"rewarded", REWARDED}, {"interstitial", INTERSTITIAL}}, OTHER),
    };
}

platform::Advertising& Network() {
    return *platform::Current().advertising;
}

}  // namespace

/// Follows the ad in progress. It lives in the world, and ends with it.
class Ads::Agent : public engine::Referent {
public:
    void ShowInterstitial(AdType type) {
        currentAdType = type;
        if (!inited) return InterstitialAdComplete(false);
        Load(Network().CreateAd(Ad::Format::Interstitial, interstitialId,
                                [this](Ad::Notice notice) { OnInterstitialNotice(notice); }));
    }

    void ShowRewarded(AdType type) {
        currentAdType = type;
        // Cleared before the early returns below, so an ad that can't be shown doesn't pass on the
        // last one's reward.
        rewardGranted = rewardClosed = false;
        if (!CheckForInternetConnection()) {
            UIManager::Instance()->ShowNoInternet();
            return RewardedAdComplete();
        }
        if (!inited) return RewardedAdComplete();
        // Load will give this ad the number adsLoaded + 1. If ad 3 closed without its reward and
        // ad 4 is running, a notice from 3 matches `closed` and one from 4 doesn't. Numbers start
        // at 1, so the 0 of an empty `closed` matches no ad.
        const auto listener = [this, number = adsLoaded + 1](Ad::Notice notice) {
            number == closed.number ? OnClosedAdNotice(notice) : OnRewardedNotice(notice);
        };
        Load(Network().CreateAd(Ad::Format::Rewarded, rewardedId, listener));
    }

    void CompleteAsWatched() {
        rewardGranted = true;
        RewardedAdComplete();
    }

    ServiceSettings settings;
    /// The ad units in use: the phone builds are for Android.
    std::string interstitialId;
    std::string rewardedId;
    bool inited = false;
    bool adTimedOut = false;

private:
    /// A rewarded ad that closed without its reward, which may yet come.
    struct ClosedAd {
        std::unique_ptr<Ad> ad;
        AdType type = AdType::None;
        int number = 0;
    };

    void Load(std::unique_ptr<Ad> created) {
        // All of this is in place before Load is called, so a notice that came during the call
        // would find the ad, its number and a cleared timeout.
        ad = std::move(created);
        ++adsLoaded;
        adTimedOut = false;
        Game::Instance()->StartAdTimeout();
        ad->Load();
    }

    void Show() {
        Game::Instance()->AdStarted(true);
        // The type's number is the index, so a new ad type needs its entry at the same position in
        // adPlacementMap.
        ad->Show(adPlacementMap[static_cast<int>(currentAdType)]);
    }

    /// Comes before the game hears of the end, as it may ask for the next ad at once.
    AdType Finish() {
        // A reward that comes within the grace time completes the ad at once. The waiting call
        // must go then, or it would complete the ad a second time.
        Game::Instance()->CancelCall("AdClosed");
        ad.reset();
        return std::exchange(currentAdType, AdType::None);
    }

    void OnInterstitialNotice(Ad::Notice notice) {
        using enum Ad::Notice;
        // An ad that loads after the timeout is no longer shown, but it counts as a success.
        if (notice == Loaded) adTimedOut ? InterstitialAdComplete(true) : Show();
        if (notice == Closed) InterstitialAdComplete(true);
        if (notice == LoadFailed || notice == DisplayFailed) InterstitialAdComplete(false);
    }

    void InterstitialAdComplete(bool success) { Game::Instance()->InterstitialAdComplete(Finish(), success); }

    void OnRewardedNotice(Ad::Notice notice) {
        switch (notice) {
            case Ad::Notice::Loaded: return adTimedOut ? CompleteAsWatched() : Show();
            // The ad isn't finished here: its type stays, so that ReplacementRewardedAdComplete
            // can still complete it as watched.
            case Ad::Notice::LoadFailed: return Game::Instance()->RewardedAdLoadFailed();
            case Ad::Notice::DisplayFailed: return RewardedAdComplete();
            case Ad::Notice::Rewarded: rewardGranted = true; break;
            case Ad::Notice::Closed: rewardClosed = true; break;
        }
        // Reward and close may come in either order, and the ad completes at once when both are
        // there.
        if (!rewardClosed) return;
        if (rewardGranted) return RewardedAdComplete();
        Game::Instance()->CallLater("AdClosed", rewardGraceTime, [this] {
            // Moved away first, since Finish would destroy the ad and clear its type, and a late
            // reward needs both. A later ad that closes the same way takes its place.
            closed = {std::move(ad), currentAdType, adsLoaded};
            RewardedAdComplete();
        });
    }

    void OnClosedAdNotice(Ad::Notice notice) {
        // Emptying `closed` lets go of the ad and hands its type over just once.
        if (notice == Ad::Notice::Rewarded) Game::Instance()->RewardArrivedLate(std::exchange(closed, {}).type);
    }

    void RewardedAdComplete() { Game::Instance()->RewardedAdComplete(Finish(), rewardGranted); }

    std::unique_ptr<Ad> ad;
    AdType currentAdType = AdType::None;
    int adsLoaded = 0;
    bool rewardGranted = false;
    bool rewardClosed = false;
    ClosedAd closed;
};

void Ads::Init(const ServiceSettings& settings) {
    const engine::Ref<Agent> agent = &The<Agent>();
    agent->settings = settings;
    agent->interstitialId = settings.androidInterstitialId;
    agent->rewardedId = settings.androidRewardedId;
    Network().Initialize(
        settings.androidAppKey, [agent](const std::optional<std::string>& error) { agent->inited = !error; },
        [](const platform::Impression& impression) { AnalyticsManager::RecordAd(RecordOf(impression)); });
}

void Ads::ShowInterstitialAd(AdType interstitialAdType) {
    The<Agent>().ShowInterstitial(interstitialAdType);
}

void Ads::ShowRewardedAd(AdType rewardedAdType) {
    The<Agent>().ShowRewarded(rewardedAdType);
}

void Ads::TimedOut() {
    // Only a mark: it takes effect when the Loaded notice comes.
    The<Agent>().adTimedOut = true;
}

void Ads::ReplacementRewardedAdComplete() {
    The<Agent>().CompleteAsWatched();
}

bool Ads::CheckForInternetConnection() {
    return platform::Current().online->Probe(The<Agent>().settings.probeUrl);
}

bool Ads::TryAttRequest() {
    return Network().NeedsTrackingPermission();
}

void Ads::RequestATT() {
    Network().RequestTrackingPermission();
}

}  // namespace orvex
