#include <algorithm>

#include <fmt/core.h>

#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "puzzles/dune/DunePuzzle.h"
#include "puzzles/framework/PuzzleInput.h"
#include "support/game/DuneSolver.h"

namespace driver {
namespace {

using namespace engine;
using orvex::DuneBoard;
using orvex::DunePuzzle;
using enum InputEvent::Type;

/// A quick flick, as a share of the screen's height, and its time.
constexpr float flickLength = 0.18f;
constexpr float flickSeconds = 0.12f;

DunePuzzle& OpenDune(Session& session) {
    DunePuzzle* found = nullptr;
    session.Await([&] {
        found = FindFirst<DunePuzzle>();
        return found && found->IsActive() ? Objection() : "no sliding-bots puzzle is open";
    });
    return *found;
}

/// Each robot's cell as "row,column", in reading order, and how many portals are lit.
std::string TextOf(const DunePuzzle& puzzle) {
    std::vector<Int2> cells = puzzle.Board().robots;
    std::ranges::sort(cells, {}, [](Int2 cell) { return std::pair(cell.x, cell.y); });
    std::string text;
    for (const Int2 cell : cells) text += fmt::format("{},{} ", cell.x, cell.y);
    const auto lit = std::ranges::count_if(puzzle.portals, [](const auto& portal) { return portal->IsActive(); });
    return text + fmt::format("lit {}", lit);
}

/// Waits until every robot has rolled or bumped, and the board takes a swipe again.
void AwaitRest(Session& session, const DunePuzzle& puzzle) {
    session.Await([&]() -> Objection {
        if (puzzle.Completed()) return Objection();
        if (puzzle.AnyBotBusy()) return "a robot is still rolling";
        return puzzle.input->IsEnabled() ? Objection() : "the board takes no swipes";
    });
}

/// One finger from the middle of the tray, a grid step's way across the screen: up the screen is away from the
/// viewer, row -1.
void Flick(Session& session, Int2 step) {
    const Vec2 from = AimAt(session, "Board/Input");
    const Vec2 to = from + Vec2(step.y, -step.x) * (The<Screen>().size.y * flickLength);
    session.Feed({Press, from});
    session.Step();
    for (int frame = 1, frames = session.Frames(flickSeconds); frame <= frames; ++frame) {
        session.Feed({Move, Lerp(from, to, static_cast<float>(frame) / frames)});
        session.Step();
    }
    session.Feed({Release, to});
    session.Step();
}

/// roll: swipes the open sliding-bots board onto its portals by a shortest way from where it stands; during the
/// tutorial, it first swipes as the hand shows: towards the viewer, then to the right.
void Roll(Session& session, Words&) {
    DunePuzzle& puzzle = OpenDune(session);
    constexpr Int2 handSteps[] = {{1, 0}, {0, 1}};
    while (puzzle.InTutorial() && !puzzle.Completed()) {
        AwaitRest(session, puzzle);
        const int step = puzzle.TutorialStep();
        if (step >= std::ssize(handSteps)) throw Failure("the tutorial does not end");
        Flick(session, handSteps[step]);
        session.Await([&]() -> Objection {
            return puzzle.TutorialStep() > step || puzzle.Completed() ? Objection() : "the swipe did not count";
        });
    }
    AwaitRest(session, puzzle);
    if (puzzle.Completed()) return;
    const std::optional<support::DuneSolution> solution = support::SolveDune(puzzle.Board());
    if (!solution) throw Failure(fmt::format("the robots at {} cannot fill the portals", TextOf(puzzle)));
    for (const Int2 step : solution->swipes) {
        const DuneBoard before = puzzle.Board();
        Flick(session, step);
        session.Await([&]() -> Objection {
            return puzzle.Board().robots != before.robots || puzzle.AnyBotBusy() || puzzle.Completed()
                       ? Objection()
                       : "the swipe moved nothing";
        });
        AwaitRest(session, puzzle);
    }
    if (!puzzle.Completed()) throw Failure(fmt::format("the robots stand at {}, and it is not solved", TextOf(puzzle)));
}

/// expect bots CELL... [lit N]: the open sliding-bots board, at rest. Each cell is "row,column", in reading order; N
/// counts the lit portals.
void ExpectBots(Session& session, Words& words) {
    std::string expected;
    while (!words.IsEmpty() && !words.Take("lit")) expected += words.Take() + " ";
    const bool counted = !words.IsEmpty();
    if (counted) expected += "lit " + words.Take();
    const DunePuzzle& puzzle = OpenDune(session);
    session.Await([&]() -> Objection {
        if (puzzle.AnyBotBusy()) return "a robot is rolling";
        std::string actual = TextOf(puzzle);
        if (!counted) actual = actual.substr(0, actual.rfind("lit "));
        return actual == expected ? Objection() : fmt::format("the robots stand at {}", TextOf(puzzle));
    });
}

const bool added = AddVerbs({
    {"roll", Roll},
    {"expect bots", ExpectBots},
});

}  // namespace
}  // namespace driver
