/*
 * Declares what the game tells an analytics service: when collecting may start, and one record for
 * each ad impression.
 */
#pragma once

#include <string>

namespace platform {

/// An ad impression in the analytics service's terms.
struct AdRecord {
    enum class Provider { AdMob, AppLovin, Facebook, Other };
    enum class Status { Completed, Partial, Incomplete };
    enum class PlacementType { REWARDED, INTERSTITIAL, OTHER };

    // A record left at its defaults stands for a completed view from an unlisted provider that
    // earned nothing.
    Provider provider = Provider::Other;
    Status status = Status::Completed;
    double ecpmUsd = 0;
    std::string placementId;
    std::string placementName;
    PlacementType placementType = PlacementType::OTHER;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void StartDataCollection() = 0;
    virtual void RecordAd(const AdRecord& record) = 0;
};

}  // namespace platform
