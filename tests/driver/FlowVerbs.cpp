#include "core/flow/Transition.h"
#include "driver/Script.h"
#include "engine/base/Names.h"
#include "engine/render/Graphics.h"
#include "support/game/Start.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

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

/// Runs until `current` gives the enumerator that the next word names.
template <class Enum>
void AwaitNamed(Session& session, Words& words, Enum (*current)()) {
    if (!orvex::UIManager::Instance()) throw Failure("the game has not been launched");
    session.Await([&, expected = words.Take()] {
        const std::string_view name = EnumName(current());
        return name == expected ? Objection() : fmt::format("it is {}", name);
    });
}

/// expect screen NAME: once it is uncovered.
void OnScreen(Session& session, Words& words) {
    AwaitNamed(
        session, words, +[] { return orvex::UIManager::Instance()->CurrentMenuType(); });
    support::AwaitUncovered([&] { session.Step(); });
}

/// expect window NAME, or NONE
void InWindow(Session& session, Words& words) {
    AwaitNamed(
        session, words, +[] { return orvex::Windows::Instance()->CurrentWindowType(); });
}

/// expect unlocked: no fade covers the screen, and the interface takes taps.
void Unlocked(Session& session, Words&) {
    if (!orvex::UIManager::Instance()) throw Failure("the game has not been launched");
    session.Await([] {
        if (orvex::Transition::Instance()->IsActive()) return Objection("a fade is under way");
        return orvex::UIManager::Instance()->Locked() ? Objection("the interface is locked") : Objection();
    });
}

/// expect draws under N: the draw calls of a frame drawn now.
void DrawCallsUnder(Session& session, Words& words) {
    if (!words.Take("under")) throw Failure("expected 'under N'");
    const int most = RoundToInt(words.TakeNumber());
    const int drawCalls = session.DrawCalls();
    if (drawCalls >= most) throw Failure(fmt::format("a frame takes {} draw calls", drawCalls));
}

const bool added = AddVerbs({
    {"expect draws", DrawCallsUnder},
    {"expect unlocked", Unlocked},
    {"open", Open},
    {"launch", Launch},
    {"expect screen", OnScreen},
    {"expect window", InWindow},
    {"wait", [](Session& session, Words& words) { session.Wait(words.TakeNumber()); }},
    {"include", [](Session& session, Words& words) { RunScriptFile(session, words.Take()); }},
    {"allow", [](Session& session, Words& words) { session.AllowError(words.Take()); }},
    {"quality", [](Session&, Words& words) { The<Graphics>().SetQuality(RoundToInt(words.TakeNumber())); }},
    {"shot", [](Session& session, Words& words) { session.Shoot(words.Take()); }},
    {"resize", [](Session& session, Words& words) { session.Resize(launch::ParseSize(words.Take())); }},
});

}  // namespace
}  // namespace driver
