#include "driver/Script.h"
#include "engine/render/Graphics.h"
#include "support/game/Start.h"

namespace driver {
namespace {

using namespace engine;

/// open SCENE: loads a scene by itself, as the engine's test scenes are.
void Open(Session& session, Words& words) {
    The<Scenes>().LoadNow(words.Take());
    session.Step();
}

/// launch [LEVEL]
void Launch(Session& session, Words& words) {
    const support::Stepper step = [&] { session.Step(); };
    support::StartGame(step);
    if (!words.IsEmpty()) support::GoToScene(words.Take(), step);
}

const bool added = AddVerbs({
    {"open", Open},
    {"launch", Launch},
    {"wait", [](Session& session, Words& words) { session.Wait(words.TakeNumber()); }},
    {"include", [](Session& session, Words& words) { RunScriptFile(session, words.Take()); }},
    {"allow", [](Session& session, Words& words) { session.AllowError(words.Take()); }},
    {"quality", [](Session&, Words& words) { The<Graphics>().SetQuality(RoundToInt(words.TakeNumber())); }},
    {"shot", [](Session& session, Words& words) { session.Shoot(words.Take()); }},
});

}  // namespace
}  // namespace driver
