#pragma once

#include "core/save/SaveRecords.h"
#include "engine/base/Event.h"

namespace orvex {

/// The one place where batteries and arcade tokens are earned and spent.
class InGameCurrency {
public:
    using CurrencyType = orvex::CurrencyType;

    /// After every change, with whether the counters should show it now. If not, whoever paid shows it.
    static inline engine::Event<CurrencyType, bool> OnCurrencyUpdate;

    /// A negative amount subtracts, down to zero.
    static void AddCurrency(CurrencyType currency, int amount, bool updateCounters, bool save);
    /// False, with nothing spent, when the player can't afford it.
    static bool SpendCurrency(CurrencyType currency, int amount, bool openShop);
    /// Refreshes whatever reminds the player of unused tokens.
    static void TokensUpdated();
};

}  // namespace orvex
