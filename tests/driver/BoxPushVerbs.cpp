#include <algorithm>

#include <fmt/core.h>

#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "puzzles/boxpush/BoxPushPuzzle.h"
#include "puzzles/framework/PuzzleInput.h"
#include "support/game/BoxPushSolver.h"

namespace driver {
namespace {

using namespace engine;
using enum InputEvent::Type;
using orvex::BoxPushPuzzle;

/// A swipe is quick, as a thumb's is.
constexpr float strokeSeconds = 0.1f;
/// A picture that moves less than this many pixels in a frame has come to rest.
constexpr float stillPixels = 0.5f;
constexpr float stillSeconds = 0.5f;
constexpr int mostFrames = 600;

BoxPushPuzzle& OpenBoxPush(Session& session) {
    BoxPushPuzzle* found = nullptr;
    session.Await([&] {
        found = FindFirst<BoxPushPuzzle>();
        return found && found->IsActive() && found->player ? Objection() : "no box-pushing puzzle is open";
    });
    return *found;
}

Int2 TakeStep(Words& words) {
    const std::pair<const char*, Int2> steps[] = {
        {"up", {-1, 0}}, {"down", {1, 0}}, {"left", {0, -1}}, {"right", {0, 1}}};
    for (const auto& [name, step] : steps) {
        if (words.Take(name)) return step;
    }
    throw Failure("expected up, down, left or right");
}

std::string CellName(Int2 cell) {
    return fmt::format("Cell{}_{}", cell.x, cell.y);
}

/// Where the robot is drawn, once the camera has stopped moving and the robot stands still, ready to walk, with the
/// swipe input listening.
Vec2 ReadyRobot(Session& session, BoxPushPuzzle& puzzle) {
    session.Await([&]() -> Objection {
        if (!puzzle.player->canMove) return "the robot is still walking";
        return puzzle.input && puzzle.input->IsEnabled() ? Objection() : "the board takes no swipes just now";
    });
    // The camera may hold still for a moment before it flies in, and a swipe while it moves goes astray. Where it
    // stands as it did at the last swipe, it has not moved since.
    const auto eye = [&] {
        const Camera* camera = CameraFor(puzzle.player->GetObject());
        if (!camera) throw Failure("no camera shows the board");
        return std::pair(camera->GetObject().Position(), camera->GetObject().Rotation());
    };
    static std::pair<Vec3, Quat> lastEye;
    Vec2 place = PlaceOf(session, "Board/Player");
    if (eye() == lastEye) return place;
    for (int frame = 0, still = 0; still < session.Frames(stillSeconds); ++frame) {
        if (frame == mostFrames) throw Failure("the robot never comes to rest on the screen");
        session.Step();
        const Vec2 now = PlaceOf(session, "Board/Player");
        still = glm::distance(now, place) < stillPixels ? still + 1 : 0;
        place = now;
    }
    lastEye = eye();
    return place;
}

/// A finger from the robot to the middle of the cell beside it, that way. Off the grid it goes as far as a cell would.
void Swipe(Session& session, BoxPushPuzzle& puzzle, Int2 step) {
    const Vec2 from = ReadyRobot(session, puzzle);
    const Int2 at = puzzle.player->gridPos;
    const bool inside = !puzzle.IsOutsideGrid(at + step);
    const Vec2 to = inside ? PlaceOf(session, "Board/" + CellName(at + step))
                           : from + (from - PlaceOf(session, "Board/" + CellName(at - step)));
    if (glm::distance(from, to) * 4 < CanvasScale() * 80) throw Failure("a cell is too small on the screen to swipe");
    const int frames = session.Frames(strokeSeconds);
    session.Feed({Press, from});
    session.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        session.Feed({Move, Lerp(from, to, static_cast<float>(frame) / frames)});
        session.Step();
    }
    session.Feed({Release, to});
    session.Step();
}

/// step DIRECTION...: a swipe from the robot towards the next cell each way, up being the board's far side; each
/// waits until the robot is ready to walk.
void Step(Session& session, Words& words) {
    BoxPushPuzzle& puzzle = OpenBoxPush(session);
    do {
        Swipe(session, puzzle, TakeStep(words));
    } while (!words.IsEmpty());
}

/// push: swipes the robot through a solution of the open box-pushing board, from where it stands, with the fewest
/// pushes. A refused swipe fails.
void Push(Session& session, Words&) {
    BoxPushPuzzle& puzzle = OpenBoxPush(session);
    session.Await([&] { return puzzle.player->canMove ? Objection() : "the robot is still walking"; });
    const std::optional<support::BoxPushSolution> solution = support::SolveBoxPush(puzzle.Board());
    if (!solution) throw Failure(fmt::format("the board {} cannot be solved", support::BoxPushTextOf(puzzle.Board())));
    for (const Int2 step : solution->steps) {
        const Int2 target = puzzle.player->gridPos + step;
        Swipe(session, puzzle, step);
        session.Await([&]() -> Objection {
            if (puzzle.player->gridPos == target) return Objection();
            return fmt::format("the robot is still at [{}, {}] on {}", puzzle.player->gridPos.x,
                               puzzle.player->gridPos.y, support::BoxPushTextOf(puzzle.Board()));
        });
    }
}

/// expect boxes ROW...: the open box-pushing board, once the robot stands still, a row to a word: = a wall, . floor,
/// @ the robot, O an obstacle, a capital a barrel, a small letter a pad of that colour, * a barrel on its own pad.
void ExpectBoxes(Session& session, Words& words) {
    std::string expected;
    while (!words.IsEmpty()) expected += (expected.empty() ? "" : " ") + words.Take();
    BoxPushPuzzle& puzzle = OpenBoxPush(session);
    session.Await([&]() -> Objection {
        if (!puzzle.player->canMove) return "the robot is walking";
        std::string actual = support::BoxPushTextOf(puzzle.Board());
        // A script's # starts a comment.
        std::ranges::replace(actual, '#', '=');
        if (actual != expected) return fmt::format("the board is {}", actual);
        // And the scene shows it so, unless the barrels have gone down into their pads at the end.
        for (int k = 0; k < std::ssize(puzzle.spawnedElements) && !puzzle.Completed(); ++k) {
            const orvex::BoxPushElement& element = *puzzle.spawnedElements[k].first;
            const Vec3 drawn = element.GetObject().LocalPosition();
            if (element.gridPos != puzzle.Board().pieces.at(k).cell ||
                glm::distance(drawn, puzzle.GetWorldPosition(element.gridPos)) > 0.01f) {
                return fmt::format("{} stands at [{}, {}] in the scene", element.GetObject().name, drawn.x, drawn.z);
            }
        }
        return Objection();
    });
}

const bool added = AddVerbs({
    {"step", Step},
    {"push", Push},
    {"expect boxes", ExpectBoxes},
});

}  // namespace
}  // namespace driver
