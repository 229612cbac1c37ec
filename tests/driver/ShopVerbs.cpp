#include <fmt/core.h>

#include "core/LocalTime.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "driver/Script.h"
#include "engine/base/Names.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "ui/framework/UIManager.h"

namespace driver {
namespace {

using namespace engine;
using namespace orvex;

/// savings Battery 5000: what the player has saved up of a currency, in the save that the game starts from. It comes
/// before `launch`, as a player's earlier runs would.
void Savings(Session&, Words& words) {
    if (UIManager::Instance()) throw Failure("'savings' comes before 'launch'");
    const std::string name = words.Take();
    const int amount = std::stoi(words.Take());
    for (const Enumerator& currency : Enumerators<CurrencyType>()) {
        if (currency.name != name) continue;
        Model::Init(platform::Current().device->SystemLanguage(), LocalNow());
        Model::GetData(Model::CURRENCIES)[static_cast<CurrencyType>(currency.value)] = amount;
        Persistence::Save();
        Model::Close();
        return;
    }
    throw Failure(fmt::format("there is no currency {}", name));
}

const bool added = AddVerbs({{"savings", Savings}});

}  // namespace
}  // namespace driver
