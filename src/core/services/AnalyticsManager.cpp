#include "core/services/AnalyticsManager.h"

#include "platform/Services.h"

namespace orvex {

void AnalyticsManager::RecordAd(const platform::AdRecord& record) {
    try {
        platform::Current().analytics->RecordAd(record);
    } catch (const std::exception&) {
        // A lost record is our loss, not the player's.
    }
}

}  // namespace orvex
