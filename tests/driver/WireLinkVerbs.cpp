#include <fmt/core.h>

#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/base/Names.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "puzzles/wirelink/WireLinkPuzzle.h"
#include "puzzles/wirelink/WireLinkTile.h"
#include "support/game/WireLinkSolver.h"

// A wire is drawn as a finger draws it: pressed on its first cell and dragged through the middle of each cell after
// it, where the screen shows them, then lifted.

namespace driver {
namespace {

using namespace engine;
using enum InputEvent::Type;
using orvex::WireLinkPos;
using orvex::WireLinkPuzzle;

/// Frames that the finger takes from one cell to the next: about twenty cells a second at sixty frames.
constexpr int framesPerCell = 3;
/// Frames that it rests on the last cell before it lifts.
constexpr int restFrames = 2;

WireLinkPuzzle& OpenWireLink(Session& session) {
    WireLinkPuzzle* found = nullptr;
    session.Await([&] {
        found = FindFirst<WireLinkPuzzle>();
        return found && found->IsActive() ? Objection() : "no colour-wire puzzle is open";
    });
    return *found;
}

std::string CellPath(WireLinkPos pos) {
    return fmt::format("Cell{}_{}", pos.x, pos.y);
}

/// A press on the first cell, a drag through the middle of each of the others in turn, and the release.
void DrawThrough(Session& session, const std::vector<std::string>& cells) {
    if (cells.empty()) throw Failure("a wire needs cells");
    std::vector<Vec2> points = {AimAt(session, cells.front())};
    for (std::size_t k = 1; k < cells.size(); ++k) points.push_back(PlaceOf(session, cells[k]));
    session.Feed({Press, points.front()});
    session.Step();
    for (std::size_t k = 1; k < points.size(); ++k) {
        for (int frame = 1; frame <= framesPerCell; ++frame) {
            session.Feed({Move, Lerp(points[k - 1], points[k], static_cast<float>(frame) / framesPerCell)});
            session.Step();
        }
    }
    for (int frame = 0; frame < restFrames; ++frame) {
        session.Feed({Move, points.back()});
        session.Step();
    }
    session.Feed({Release, points.back()});
    session.Step();
}

void DrawThrough(Session& session, const std::vector<WireLinkPos>& path) {
    std::vector<std::string> cells;
    for (const WireLinkPos pos : path) cells.push_back(CellPath(pos));
    DrawThrough(session, cells);
}

/// Each wire as a word, in the board's order: its colour, the cells that it covers and a "+" when it is linked; then
/// how many cells are bare.
std::string TextOf(const orvex::WireLinkBoard& board) {
    std::string text;
    for (const orvex::WireLinkConnection& wire : board.Connections()) {
        text += fmt::format("{}:{}{} ", EnumName(wire.color), wire.activeLines.size(), wire.linked ? "+" : "");
    }
    const auto bare = std::ranges::count_if(
        board.Cells(), [](const orvex::WireLinkCell& cell) { return !cell.IsGoal() && cell.state == 0; });
    return text + fmt::format("bare:{}", bare);
}

/// During the tutorial, draws the wire that the hand shows: from the first Purple goal two cells to the left, then
/// straight to the other.
void FollowTutorial(Session& session, WireLinkPuzzle& puzzle) {
    if (!puzzle.InTutorial()) return;
    session.Await([&]() -> Objection {
        if (!puzzle.InTutorial()) return Objection();
        return puzzle.tutorialStartGoal && puzzle.tutorialStartGoal->isEnabled ? Objection()
                                                                               : "the tutorial shows no goal yet";
    });
    if (!puzzle.InTutorial()) return;
    const WireLinkPos start = puzzle.tutorialStartGoal->gridPos;
    const WireLinkPos end = puzzle.tutorialEndGoal->gridPos;
    std::vector<WireLinkPos> path = {start, start - WireLinkPos(0, 1), start - WireLinkPos(0, 2)};
    const WireLinkPos down{end.x > path.back().x ? 1 : -1, 0};
    while (path.back() != end) path.push_back(path.back() + down);
    DrawThrough(session, path);
    if (puzzle.InTutorial()) throw Failure("the tutorial does not end");
}

/// connect [COUNT]: draws every wire of the open colour-wire board, or the first COUNT, by a solution of the board as
/// it was built, one drag a wire; during the tutorial, it first draws the wire that the hand shows.
void Connect(Session& session, Words& words) {
    const int count = words.IsEmpty() ? -1 : RoundToInt(words.TakeNumber());
    WireLinkPuzzle& puzzle = OpenWireLink(session);
    FollowTutorial(session, puzzle);
    const orvex::WireLinkBoard built = [&] {
        orvex::WireLinkBoard board = puzzle.Board();
        board.Restart();
        return board;
    }();
    const std::optional<support::WireLinkSolution> solution = support::SolveWireLink(built, 20'000'000, false);
    if (!solution) throw Failure("the board cannot be solved");
    for (int drawn = 0; const std::vector<WireLinkPos>& path : solution->paths) {
        if (drawn++ == count) break;
        DrawThrough(session, path);
    }
}

/// wire CELL CELL...: one drag, pressed on the first cell and through the others, such as `wire Cell0_2 Cell0_1`.
void Wire(Session& session, Words& words) {
    std::vector<std::string> cells;
    while (!words.IsEmpty()) cells.push_back(words.Take());
    OpenWireLink(session);
    DrawThrough(session, cells);
}

/// expect wires WORD...: the open colour-wire board, between drags. Each wire is a word, in the order of their first
/// goals: its colour, the cells that it covers, and "+" when it is linked, such as `Purple:4+`; the last word gives
/// the bare cells, such as `bare:6`.
void ExpectWires(Session& session, Words& words) {
    std::string expected;
    while (!words.IsEmpty()) expected += (expected.empty() ? "" : " ") + words.Take();
    WireLinkPuzzle& puzzle = OpenWireLink(session);
    session.Await([&]() -> Objection {
        if (puzzle.Board().ActiveConnection() >= 0) return "a wire is being drawn";
        const std::string actual = TextOf(puzzle.Board());
        return actual == expected ? Objection() : fmt::format("the wires are {}", actual);
    });
}

const bool added = AddVerbs({
    {"connect", Connect},
    {"wire", Wire},
    {"expect wires", ExpectWires},
});

}  // namespace
}  // namespace driver
