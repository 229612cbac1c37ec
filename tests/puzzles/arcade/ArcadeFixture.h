#pragma once

#include "core/flow/StoryTest.h"
#include "puzzles/arcade/Arcade.h"

namespace orvex {

/// A ball-sort game of two packs, whose boards have ids apart from their places on the ladder.
class ArcadeFixture : public StoryTest {
protected:
    ArcadeFixture() {
        std::string boards;
        for (const int id : {0, 51, 52, 53, 54, 55, 56, 57, 58, 59}) {
            boards += fmt::format(
                "  - {{class: BallSortDifficultySetting, difficultyId: {}, freeContainers: 1, "
                "containers: [[0, 0, 1, 1], [1, 1, 0, 0]]}}\n",
                id);
        }
        Write("Settings/Puzzles/BallSort.yaml",
              "class: PuzzleSceneSetting\nid: 0\npuzzleName: BallSort\ndifficulties:\n" + boards +
                  "otherDifficulties:\n  - {class: BallSortDifficultySetting, difficultyId: 200, freeContainers: 1, "
                  "containers: [[0, 0, 1, 1], [1, 1, 0, 0]]}\n");
        Write("Scenes/Main.yaml",
              OnlyBallSort(platform::DiskFolder(support::TestsPath("../Assets/Scenes")).Read("Main.yaml")));
    }

    /// The shipped catalogue cut down to its first game, so that records and rewards are ball sort's alone: the list's
    /// further entries, its comments and blank lines go, up to the next object.
    static std::string OnlyBallSort(std::string main) {
        const std::string first = "- Settings/Puzzles/BallSort\n";
        const std::size_t from = main.find(first) + first.size();
        std::size_t to = from;
        while (to < main.size() && (main[to] == '\n' || main.compare(to, 8, std::string(8, ' ')) == 0)) {
            to = std::min(main.find('\n', to), main.size() - 1) + 1;
        }
        main.erase(from, to - from);
        return main;
    }

    static Arcade& TheArcade() { return *Arcade::Instance(); }
    ArcadeGameData SavedRecord() { return Saved(Model::ARCADE).at(0); }

    /// Opens the board as the arcade menu does, and solves it at once.
    void Solve(int difficultyOrder) {
        TheArcade().PlayGame(0, difficultyOrder);
        AwaitUncovered();
        ASSERT_TRUE(TheGame().puzzle);
        TheGame().puzzle->Skip();
        Wait(3);
    }
};

}  // namespace orvex
