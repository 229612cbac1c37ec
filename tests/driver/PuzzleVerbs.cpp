#include <optional>

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/settings/SceneSetting.h"
#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/scene/Scenes.h"
#include "puzzles/arcade/Arcade.h"
#include "puzzles/ballsort/BallSortPuzzle.h"
#include "support/game/BallSortSolver.h"
#include "support/game/Start.h"

namespace driver {
namespace {

using namespace engine;
using orvex::BallSortBoard;
using orvex::BallSortPuzzle;

BallSortPuzzle& OpenBallSort(Session& session) {
    BallSortPuzzle* found = nullptr;
    session.Await([&] {
        found = FindFirst<BallSortPuzzle>();
        return found && found->IsActive() ? Objection() : "no ball-sort puzzle is open";
    });
    return *found;
}

/// Each tube as a word: its colour ids from the bottom up, or "-" for an empty one.
std::string TextOf(const BallSortBoard& board) {
    std::string text;
    for (const BallSortBoard::Tube& tube : board.tubes) {
        std::string word;
        for (const int colorId : tube) word += std::to_string(colorId);
        text += (text.empty() ? "" : " ") + (word.empty() ? "-" : word);
    }
    return text;
}

void TapTube(Session& session, int index) {
    TapAt(session, AimAt(session, fmt::format("Tube{}", index)));
}

/// During the tutorial, taps the one tube that takes a tap, until the tutorial is over.
void FollowTutorial(Session& session, BallSortPuzzle& puzzle) {
    constexpr int steps = 2;
    for (int step = 0; step < steps && puzzle.InTutorial(); ++step) {
        int enabled = -1;
        session.Await([&]() -> Objection {
            if (!puzzle.InTutorial()) return Objection();
            for (const auto& tube : puzzle.spawnedContainers) {
                if (tube->isEnabled) enabled = tube->index;
            }
            return enabled >= 0 ? Objection() : "the tutorial shows no tube";
        });
        if (puzzle.InTutorial()) TapTube(session, enabled);
    }
    if (puzzle.InTutorial()) throw Failure("the tutorial does not end");
}

/// sort: taps the open ball-sort board's tubes until it is sorted, by a shortest way from where it stands; during the
/// tutorial, it first taps the tubes that the tutorial shows.
void Sort(Session& session, Words&) {
    BallSortPuzzle& puzzle = OpenBallSort(session);
    FollowTutorial(session, puzzle);
    // A lifted robot goes home first.
    if (puzzle.PoppedRobot()) TapTube(session, puzzle.LastClickedContainer()->index);
    const std::optional<support::BallSortSolution> solution = support::SolveBallSort(puzzle.Board());
    if (!solution) throw Failure(fmt::format("the board {} cannot be sorted", TextOf(puzzle.Board())));
    for (const auto& [from, to] : solution->moves) {
        TapTube(session, from);
        TapTube(session, to);
    }
}

/// expect tubes WORD...: the open ball-sort board, with nothing lifted. Each word is a tube's colour ids from the
/// bottom up, or "-" for an empty one.
void ExpectTubes(Session& session, Words& words) {
    std::string expected;
    while (!words.IsEmpty()) expected += (expected.empty() ? "" : " ") + words.Take();
    BallSortPuzzle& puzzle = OpenBallSort(session);
    session.Await([&]() -> Objection {
        if (puzzle.PoppedRobot()) return "a robot is lifted";
        const std::string actual = TextOf(puzzle.Board());
        return actual == expected ? Objection() : fmt::format("the tubes are {}", actual);
    });
}

/// The place of a board on its game's arcade ladder, if it is on it.
std::optional<int> LadderOrder(const orvex::Arcade& arcade, int puzzleId, int difficultyId) {
    const auto game = arcade.GetPuzzleSettingById(puzzleId);
    if (!game) throw Failure(fmt::format("there is no puzzle game {}", puzzleId));
    for (int order = 0; order < std::ssize(game->difficulties); ++order) {
        if (game->difficulties[order]->difficultyId == difficultyId) return order;
    }
    return std::nullopt;
}

/// puzzle GAME BOARD [challenge]: opens that board of that puzzle game as the arcade does, through its own entry, or
/// as a daily challenge, and runs until it is uncovered. A board off the ladder, such as a room's, opens as the arcade
/// would show it, but counts for no pack.
void OpenPuzzle(Session& session, Words& words) {
    using enum orvex::Puzzle::PuzzleLoadType;
    orvex::Game* game = orvex::Game::Instance().Get();
    orvex::Arcade* arcade = orvex::Arcade::Instance().Get();
    if (!game || !arcade) throw Failure("the game has not been launched");
    const int puzzleId = RoundToInt(words.TakeNumber());
    const int difficultyId = RoundToInt(words.TakeNumber());
    const bool challenge = words.Take("challenge");
    const std::optional<int> order = LadderOrder(*arcade, puzzleId, difficultyId);
    if (order && !challenge) {
        arcade->PlayGame(puzzleId, *order);
    } else {
        game->OpenPuzzle({puzzleId, difficultyId}, challenge ? Challenge : Arcade, colors::black, !challenge, .2f, 0);
    }
    support::AwaitUncovered([&] { session.Step(); });
}

const bool added = AddVerbs({
    {"puzzle", OpenPuzzle},
    {"sort", Sort},
    {"expect tubes", ExpectTubes},
});

}  // namespace
}  // namespace driver
