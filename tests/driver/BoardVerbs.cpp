#include "driver/Aim.h"
#include "driver/Script.h"
#include "levels/mechanisms/LaneShooterGame.h"
#include "levels/mechanisms/Pipes.h"

// No script can know how these stand. They look, as a player does, and then only tap.

namespace driver {
namespace {

using namespace engine;

template <class T>
Ref<const T> Watch(Session& session, const std::string& path) {
    Ref<const T> found;
    AwaitComponent<T>(session, path, [&](const T& component) {
        found = &component;
        return Objection();
    });
    return found;
}

void TurnTo(Session& session, const orvex::Pipe& pipe, int rotation) {
    for (int taps = 0; pipe.rotation != rotation; ++taps) {
        if (taps == pipe.maxRotations) throw Failure("the pipe never comes to that turn");
        TapAt(session, AimAt(session, pipe.GetObject().Path()));
    }
}

/// align PATH [to TURN]: every pipe of a board's route to its home, or one pipe to that turn.
void Align(Session& session, Words& words) {
    const std::string path = words.Take();
    if (words.Take("to")) return TurnTo(session, *Watch<orvex::Pipe>(session, path), words.TakeNumber());
    for (const Ref<orvex::Pipe>& pipe : Watch<orvex::Pipes>(session, path)->correctPipes) TurnTo(session, *pipe, 0);
}

/// chase PATH: follows a lane shooter's boss, and fires when it is in line, until it is beaten.
void Chase(Session& session, Words& words) {
    constexpr int mostTries = 200;
    constexpr float reactionSeconds = 0.2f;
    const std::string path = words.Take();
    const Ref<const orvex::LaneShooterGame> game = Watch<orvex::LaneShooterGame>(session, path);
    const Vec2 left = AimAt(session, path + "/Left");
    const Vec2 right = AimAt(session, path + "/Right");
    const Vec2 fire = AimAt(session, path + "/Fire");
    for (int tries = 0; !game->IsBossBeaten(); ++tries) {
        if (tries == mostTries) throw Failure("the boss is not beaten");
        const int gap = game->bossPosition - game->playerPosition;
        if (gap != 0) TapAt(session, gap < 0 ? left : right);
        if (std::abs(gap) <= 1) TapAt(session, fire);
        session.Wait(reactionSeconds);
    }
}

const bool added = AddVerbs({
    {"align", Align},
    {"chase", Chase},
});

}  // namespace
}  // namespace driver
