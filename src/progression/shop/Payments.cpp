/*
 * Works out a token pack's size and price from the remote values and trades batteries for its
 * tokens.
 */
#include "progression/shop/Payments.h"

#include <fmt/format.h>

#include "core/flow/InGameCurrency.h"
#include "core/services/AnalyticsManager.h"
#include "core/settings/RemoteConfig.h"
#include "engine/math/Math.h"

namespace orvex::Payments {

int GetTokenPackAmount(int packId) {
    const auto& packs = RemoteConfig::Instance()->tokenPacks;
    return packId >= 0 && packId < std::ssize(packs) ? packs[packId] : 0;
}

int GetTokenPackPrice(int packId) {
    // Multiplied in 64 bits and then clamped, so that large remote values cannot overflow an int.
    return engine::ClampToInt(std::int64_t(GetTokenPackAmount(packId)) * RemoteConfig::Instance()->tokenPrice);
}

bool BuyTokenPack(int packId) {
    const int amount = GetTokenPackAmount(packId);
    if (amount <= 0) return false;
    // Payment comes first: when it is refused, no tokens are added and no purchase is tracked.
    if (!InGameCurrency::SpendCurrency(CurrencyType::Battery, GetTokenPackPrice(packId), true)) return false;
    InGameCurrency::AddCurrency(CurrencyType::ArcadeToken, amount, false, true);
    AnalyticsManager::TrackShopPurchase(fmt::format("tokenpack{}", packId));
    return true;
}

}  // namespace orvex::Payments
