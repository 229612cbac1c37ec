#include <fmt/core.h>

#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "puzzles/mergebots/MergeBotsPuzzle.h"
#include "support/game/MergeBotsSolver.h"

namespace driver {
namespace {

using namespace engine;
using enum InputEvent::Type;
using orvex::MergeBotsBoard;
using orvex::MergeBotsPuzzle;
using Tile = MergeBotsBoard::Tile;

/// As long as a finger takes to carry a robot across the board, and to hold it still before letting go.
constexpr float carrySeconds = 0.3f;
constexpr float holdSeconds = 0.1f;
/// The camera has come to rest when a point of the board moves less than this on the screen in a frame.
constexpr float stillPixels = 0.05f;

MergeBotsPuzzle& OpenMergeBots(Session& session) {
    MergeBotsPuzzle* found = nullptr;
    session.Await([&] {
        found = FindFirst<MergeBotsPuzzle>();
        return found && found->IsActive() ? Objection() : "no merging-bots puzzle is open";
    });
    return *found;
}

/// Until every merge has played out and the robots take presses again, or the board is solved.
void AwaitSettled(Session& session, const MergeBotsPuzzle& puzzle) {
    session.Await([&]() -> Objection {
        if (puzzle.Completed()) return Objection();
        if (puzzle.Resolving()) return "robots are merging";
        for (const Ref<orvex::MergeBot>& bot : puzzle.spawnedBots) {
            if (bot && bot->merging) return "robots are merging";
        }
        if (puzzle.InTutorial()) return Objection();
        for (const Ref<orvex::MergeBot>& bot : puzzle.spawnedBots) {
            if (bot && !bot->isEnabled) return "the robots take no presses yet";
        }
        return Objection();
    });
}

/// Until the camera that draws the board has come to rest, so that a tile is where it was seen.
void AwaitStillCamera(Session& session, const MergeBotsPuzzle& puzzle) {
    std::optional<Vec2> drawnAt;
    session.Await([&]() -> Objection {
        const Camera* camera = CameraFor(puzzle.GetObject());
        if (!camera) return "no camera draws the board";
        const Vec2 now = camera->WorldToScreen(puzzle.GetObject().Position() + axis::forward);
        const bool still = drawnAt && glm::distance(*drawnAt, now) < stillPixels;
        drawnAt = now;
        return still ? Objection() : "the camera is moving";
    });
}

/// A finger on the robot carries it to the middle of the tile, rests there a moment and lets go.
void Carry(Session& session, const MergeBotsPuzzle& puzzle, Tile from, Tile to) {
    AwaitStillCamera(session, puzzle);
    const std::optional<MergeBotsBoard::Bot>& bot = puzzle.Board().At(from);
    if (!bot) throw Failure(fmt::format("no robot stands on ({}, {})", from.row, from.column));
    const Vec2 start = AimAt(session, fmt::format("Bot{}", bot->id));
    const Vec2 end = PlaceOf(session, fmt::format("Tile{}_{}", to.row, to.column));
    const auto feed = [&](InputEvent::Type type, float t) {
        session.Feed({type, glm::clamp(Lerp(start, end, Clamp01(t)), Vec2(0), Vec2(The<Screen>().size) - 1.f)});
        session.Step();
    };
    feed(Press, 0);
    const int moving = session.Frames(carrySeconds);
    for (int frame = 1, frames = session.Frames(carrySeconds + holdSeconds); frame <= frames; ++frame) {
        feed(Move, static_cast<float>(frame) / moving);
    }
    feed(Release, 1);
}

/// The one robot that takes presses in the tutorial, and the drop of it that merges, which ends the tutorial, from
/// which the board is solved soonest.
std::pair<Tile, Tile> TutorialMove(const MergeBotsPuzzle& puzzle) {
    const MergeBotsBoard& board = puzzle.Board();
    std::optional<Tile> from;
    for (const Ref<orvex::MergeBot>& bot : puzzle.spawnedBots) {
        if (bot && bot->isEnabled) from = board.TileOf(bot->id);
    }
    if (!from) throw Failure("the tutorial shows no robot");
    std::optional<std::pair<Tile, Tile>> best;
    std::pair<bool, std::size_t> fewest;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            const std::optional<orvex::MergeBotsDrop> drop = orvex::Drop(board, *from, {row, column});
            const std::optional<MergeBotsBoard> next = orvex::Move(board, *from, {row, column});
            if (!drop || !next) continue;
            const std::optional<support::MergeBotsSolution> rest = support::SolveMergeBots(*next);
            if (!rest) continue;
            const std::pair<bool, std::size_t> cost{drop->queued.empty(), rest->moves.size()};
            if (best && cost >= fewest) continue;
            best = {*from, {row, column}};
            fewest = cost;
        }
    }
    if (!best) throw Failure("no move of the tutorial's robot leads to the goal");
    return *best;
}

/// merge: drags the open merging-bots board's robots, by the solver's way from where it stands, until the goal
/// robot is made; in the tutorial, it first moves the robot that the tutorial shows.
void Merge(Session& session, Words&) {
    MergeBotsPuzzle& puzzle = OpenMergeBots(session);
    AwaitSettled(session, puzzle);
    if (puzzle.InTutorial()) {
        session.Await([&]() -> Objection {
            if (!puzzle.InTutorial()) return Objection();
            for (const Ref<orvex::MergeBot>& bot : puzzle.spawnedBots) {
                if (bot && bot->isEnabled) return Objection();
            }
            return "the tutorial shows no robot yet";
        });
        if (puzzle.InTutorial() && !puzzle.Board().IsSolved()) {
            const auto [from, to] = TutorialMove(puzzle);
            Carry(session, puzzle, from, to);
            AwaitSettled(session, puzzle);
        }
    }
    if (puzzle.Board().IsSolved()) return;
    const std::optional<support::MergeBotsSolution> solution = support::SolveMergeBots(puzzle.Board());
    if (!solution) throw Failure(fmt::format("the board {} cannot be solved", support::TextOf(puzzle.Board())));
    for (const auto& [from, to] : solution->moves) {
        const std::string expected = support::TextOf(orvex::Move(puzzle.Board(), from, to).value());
        Carry(session, puzzle, from, to);
        AwaitSettled(session, puzzle);
        if (const std::string actual = support::TextOf(puzzle.Board()); actual != expected && !puzzle.Completed()) {
            throw Failure(fmt::format("the drag from ({}, {}) to ({}, {}) made {}, not {}", from.row, from.column,
                                      to.row, to.column, actual, expected));
        }
    }
    if (!puzzle.Board().IsSolved()) throw Failure("the goal robot was not made");
}

/// expect mergers ROW/ROW...: the open merging-bots board once its merges have played out, in the solver's words: ".."
/// for a free tile, "xx" for a dead one, else the type's letter (a for 0), capital for a dead robot, and its size.
void ExpectMergers(Session& session, Words& words) {
    std::string expected;
    while (!words.IsEmpty()) expected += (expected.empty() ? "" : " ") + words.Take();
    MergeBotsPuzzle& puzzle = OpenMergeBots(session);
    session.Await([&]() -> Objection {
        if (puzzle.Resolving()) return "robots are merging";
        const std::string actual = support::TextOf(puzzle.Board());
        return actual == expected ? Objection() : fmt::format("the board is {}", actual);
    });
}

const bool added = AddVerbs({
    {"merge", Merge},
    {"expect mergers", ExpectMergers},
});

}  // namespace
}  // namespace driver
