#include "driver/Script.h"
#include "engine/scene/Clock.h"
#include "support/game/Start.h"

namespace driver {
namespace {

using namespace engine;

/// dev [SCENE]: starts as `lanternfall --dev [SCENE]` does, with the debug panel.
void Dev(Session& session, Words& words) {
    const support::Stepper step = [&] { session.Step(); };
    support::StartDevelopmentGame(words.IsEmpty() ? "" : words.Take(), step);
}

/// expect speed 10: game seconds to a real second.
void Speed(Session& session, Words& words) {
    const float expected = words.TakeNumber();
    session.Await([&] {
        const float scale = The<Clock>().timeScale;
        return scale == expected ? Objection() : fmt::format("it is {}", scale);
    });
}

const bool added = AddVerbs({{"dev", Dev}, {"expect speed", Speed}});

}  // namespace
}  // namespace driver
