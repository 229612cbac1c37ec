#include "core/LocalTime.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Language.h"
#include "driver/Script.h"
#include "engine/assets/Assets.h"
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

/// given tutorial done: before `launch`, a save of a player who has finished the game's tutorial, as if they had played
/// it in an earlier run.
void Given(Session&, Words& words) {
    if (!words.Take("tutorial") || !words.Take("done")) throw Failure("expected 'given tutorial done'");
    if (UIManager::Instance()) throw Failure("the game has been launched already");
    const auto gameSettings = engine::The<engine::Assets>().Load<GameSettings>("Settings/Game");
    Model::Init(Language::GetSystemLanguage(*gameSettings), LocalNow());
    Model::SetData(Model::GAME_TUTORIAL_STEP, Game::stepDone, true);
    Model::Close();
}

/// restart [at "2030-01-13 09:00:00"]: the player closes the game and opens it again; then `launch` as ever.
void Restart(Session& session, Words& words) {
    std::optional<std::string> now;
    if (words.Take("at")) now = words.Take();
    session.Restart(now);
}

const bool added = AddVerbs({
    {"navigate", Navigate},
    {"given", Given},
    {"restart", Restart},
});

}  // namespace
}  // namespace driver
