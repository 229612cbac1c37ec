#include "core/flow/InGameCurrency.h"

#include "core/save/Model.h"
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
    AddCurrency(currency, -amount, true, true);
    return true;
}

void InGameCurrency::TokensUpdated() {
    UIManager::Instance()->UpdateExclamations();
}

}  // namespace orvex
