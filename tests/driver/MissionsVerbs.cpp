#include <optional>

#include <fmt/core.h>

#include "driver/Script.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace driver {
namespace {

using namespace orvex;

/// navigate QUESTS [challenges]: opens the quests window as the hub's entry to it will. Until that button exists this
/// stands in for it; everything inside the window is still reached by taps.
void Navigate(Session& session, Words& words) {
    if (!UIManager::Instance()) throw Failure("the game has not been launched");
    const std::string window = words.Take();
    if (window != "QUESTS") throw Failure(fmt::format("'{}' is no window that waits for its entry: QUESTS is", window));
    Windows::Instance()->OpenQuestsWindow(words.Take("challenges") ? 1 : 0);
    session.Step();
}

/// restart [at "2030-01-13 09:00:00"]: the player closes the game and opens it again; then `launch` as ever.
void Restart(Session& session, Words& words) {
    std::optional<std::string> now;
    if (words.Take("at")) now = words.Take();
    session.Restart(now);
}

const bool added = AddVerbs({
    {"navigate", Navigate},
    {"restart", Restart},
});

}  // namespace
}  // namespace driver
