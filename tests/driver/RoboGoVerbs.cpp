#include <fmt/core.h>

#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/scene/Scenes.h"
#include "puzzles/robogo/RoboGoPuzzle.h"
#include "support/game/RoboGoSolver.h"

namespace driver {
namespace {

using namespace engine;
using orvex::RoboGoCell;
using orvex::RoboGoPuzzle;
using orvex::RoboGoState;

RoboGoPuzzle& OpenChase(Session& session) {
    RoboGoPuzzle* found = nullptr;
    session.Await([&] {
        found = FindFirst<RoboGoPuzzle>();
        return found && found->IsActive() ? Objection() : "no chase puzzle is open";
    });
    return *found;
}

std::string TextOf(RoboGoCell cell) {
    return fmt::format("{},{}", cell.row, cell.col);
}

/// "robot 2,1 guard 1,1 chasing 2,1", or "... calm" when the guard chases nothing.
std::string TextOf(const RoboGoState& state) {
    return fmt::format("robot {} guard {} {}", TextOf(state.player), TextOf(state.guard),
                       state.chasing ? "chasing " + TextOf(state.spotted) : "calm");
}

/// Until the board takes a tap: the turn has played out, and a restart is over.
void AwaitTurn(Session& session, const RoboGoPuzzle& puzzle) {
    session.Await([&]() -> Objection {
        if (puzzle.Completed()) return Objection();
        if (puzzle.Restarting()) return "the board is starting again";
        return puzzle.IsMoving() ? "a turn is playing out" : Objection();
    });
}

void TapPoint(Session& session, RoboGoCell cell) {
    TapAt(session, AimAt(session, fmt::format("Board/Point{}_{}", cell.row, cell.col)));
}

/// sneak: walks the open chase board's robot to the goal by a shortest way from where it stands, a tap a turn; during
/// the tutorial, it first taps the point that the tutorial shows.
void Sneak(Session& session, Words&) {
    RoboGoPuzzle& puzzle = OpenChase(session);
    AwaitTurn(session, puzzle);
    if (puzzle.InTutorial()) {
        RoboGoCell shown;
        session.Await([&]() -> Objection {
            for (const RoboGoCell cell : puzzle.Board().Points()) {
                if (!puzzle.GetPoint(cell)->isEnabled) continue;
                shown = cell;
                return Objection();
            }
            return "the tutorial shows no point";
        });
        TapPoint(session, shown);
        if (puzzle.InTutorial()) throw Failure("the tutorial does not end");
        AwaitTurn(session, puzzle);
    }
    const std::optional<support::RoboGoSolution> solution = support::SolveRoboGo(puzzle.Board(), puzzle.State());
    if (!solution) throw Failure(fmt::format("there is no way to the goal from {}", TextOf(puzzle.State())));
    for (const RoboGoCell to : solution->moves) {
        AwaitTurn(session, puzzle);
        if (puzzle.State().Caught()) throw Failure(fmt::format("the robot was caught at {}", TextOf(to)));
        TapPoint(session, to);
    }
}

/// expect robot 2,1 guard 1,1 chasing 2,1 (or calm): the open chase board, once its turn has played out.
void ExpectRobot(Session& session, Words& words) {
    std::string expected = "robot";
    while (!words.IsEmpty()) expected += " " + words.Take();
    RoboGoPuzzle& puzzle = OpenChase(session);
    session.Await([&]() -> Objection {
        if (puzzle.IsMoving() && !puzzle.Completed()) return "a turn is playing out";
        const std::string actual = TextOf(puzzle.State());
        return actual == expected ? Objection() : fmt::format("the board has {}", actual);
    });
}

const bool added = AddVerbs({
    {"sneak", Sneak},
    {"expect robot", ExpectRobot},
});

}  // namespace
}  // namespace driver
