/*
 * Changes the saved balance and then tells the listeners, in that order, so that they read the new
 * amount. Spending is a checked `AddCurrency` with a negative amount, so it raises the same event
 * and refreshes the token reminders too.
 */
#include "core/flow/InGameCurrency.h"

#include "core/save/Model.h"
#include "core/services/Notifications.h"
#include "puzzles/arcade/Arcade.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

void InGameCurrency::AddCurrency(CurrencyType currency, int amount, bool updateCounters, bool save) {
    Model::AddCurrency(currency, amount, save);
    OnCurrencyUpdate.Raise(currency, updateCounters);
    if (currency == CurrencyType::ArcadeToken) TokensUpdated();
}

bool InGameCurrency::SpendCurrency(CurrencyType currency, int amount, bool openShop) {
    if (Model::GetCurrency(currency) < amount) {
        if (openShop) Windows::Instance()->OpenCurrencyShop(currency);
        return false;
    }
    // The balance covers the amount by now, so the subtraction never has to stop at zero and the
    // full price is paid.
    AddCurrency(currency, -amount, true, true);
    return true;
}

void InGameCurrency::TokensUpdated() {
    // Tokens are of use only where a finished pack waits for one.
    const engine::Ref<Arcade> arcade = Arcade::Instance();
    if (Model::GetCurrency(CurrencyType::ArcadeToken) > 0 && arcade && arcade->HasUnredeemedPack()) {
        Notifications::ScheduleNotification(Notifications::useTokensId);
    } else {
        Notifications::CancelNotification(Notifications::useTokensId);
    }
    UIManager::Instance()->UpdateExclamations();
}

}  // namespace orvex
