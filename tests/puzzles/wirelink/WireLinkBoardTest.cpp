#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "puzzles/wirelink/WireLinkDifficultySetting.h"
#include "support/WorldTest.h"
#include "support/game/BoardLoaderTest.h"
#include "support/game/ShippedBoards.h"
#include "support/game/WireLinkSolver.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum WireLinkColor;
using Kind = WireLinkEvent::Kind;
using Path = std::vector<WireLinkPos>;

/// A cell's state, rotation and colour, in one word: "3@0 Red".
std::string Shape(const WireLinkBoard& board, WireLinkPos pos) {
    const WireLinkCell& cell = board.Cell(board.IndexOf(pos));
    return fmt::format("{}@{} {}", cell.state, cell.rotation, static_cast<int>(cell.color));
}

std::string Shape(int state, int rotation, WireLinkColor color) {
    return fmt::format("{}@{} {}", state, rotation, static_cast<int>(color));
}

/// The rules with a pointer of their own: presses, moves and releases by cell.
struct Finger {
    WireLinkBoard& board;

    void Press(WireLinkPos pos) { board.TileGrabbed(board.IndexOf(pos)); }
    void Over(const Path& cells) {
        for (const WireLinkPos pos : cells) board.TileHovered(board.IndexOf(pos));
    }
    WireLinkDrop Release() { return board.TileDropped(); }
    WireLinkDrop Draw(const Path& path) { return support::DrawWire(board, path); }
};

const WireLinkConnection& Wire(const WireLinkBoard& board, WireLinkColor color) {
    return board.Connections().at(board.GetConnection(color));
}

const WireLinkCell& At(const WireLinkBoard& board, WireLinkPos pos) {
    return board.Cell(board.IndexOf(pos));
}

std::vector<WireLinkPos> CellsOf(const WireLinkBoard& board, WireLinkColor color) {
    std::vector<WireLinkPos> cells;
    for (const int line : Wire(board, color).activeLines) cells.push_back(board.Cell(line).gridPos);
    return cells;
}

int Count(const WireLinkBoard& board, Kind kind) {
    return static_cast<int>(std::ranges::count(board.events, kind, &WireLinkEvent::kind));
}

/// Red runs along the top row through five cells, Blue and Green wait below it, where their first step up cuts Red
/// at its second and its third cell.
WireLinkBoard Crossings() {
    return {3, 7, {{{0, 0}, {0, 6}, Red}, {{1, 2}, {2, 6}, Blue}, {{1, 3}, {2, 0}, Green}, {{1, 1}, {2, 4}, Cyan}}};
}

const Path redRow = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};

TEST(WireLinkBoardTest, TheBoardHasAWireForEachColourInTheOrderOfItsFirstGoal) {
    const WireLinkBoard board(4, 4, {{{3, 0}, {0, 3}, Blue}, {{0, 1}, {2, 2}, Red}});
    EXPECT_EQ(board.Cells().size(), 16u);
    ASSERT_EQ(board.Connections().size(), 2u);
    EXPECT_EQ(board.Connections()[0].color, Red);
    EXPECT_EQ(board.Cell(board.Connections()[1].goal1).gridPos, WireLinkPos(0, 3));
    EXPECT_EQ(board.Cell(board.Connections()[1].goal2).gridPos, WireLinkPos(3, 0));
    EXPECT_EQ(At(board, {2, 2}).type, WireLinkTileType::Goal);
    EXPECT_EQ(At(board, {2, 2}).state, -1);
    EXPECT_EQ(At(board, {1, 1}).type, WireLinkTileType::Line);
    EXPECT_EQ(board.GetConnection(Green), -1);
    EXPECT_TRUE(board.OutsideOfGrid({4, 0}));
    EXPECT_TRUE(board.OutsideOfGrid({0, -1}));
    EXPECT_FALSE(board.OutsideOfGrid({3, 3}));
}

TEST(WireLinkBoardTest, AWireShowsEndsCornersAndStraightsAndItsGoalsStubsPointAlongIt) {
    WireLinkBoard board(3, 3, {{{0, 0}, {2, 0}, Purple}});
    Finger finger{board};
    finger.Press({0, 0});
    EXPECT_TRUE(At(board, {0, 0}).toggled);
    finger.Over({{0, 1}});
    // The end came in moving right; the goal's stub points right.
    EXPECT_EQ(Shape(board, {0, 1}), Shape(3, 0, Purple));
    EXPECT_EQ(At(board, {0, 0}).state, 0);
    finger.Over({{1, 1}});
    EXPECT_EQ(Shape(board, {0, 1}), Shape(2, 0, Purple));  // in moving right, out down
    EXPECT_EQ(Shape(board, {1, 1}), Shape(3, 1, Purple));
    finger.Over({{2, 1}, {2, 0}});
    EXPECT_EQ(Shape(board, {1, 1}), Shape(1, 1, Purple));
    EXPECT_EQ(Shape(board, {2, 1}), Shape(2, 1, Purple));  // in down, out left
    EXPECT_EQ(At(board, {2, 0}).state, 0);                 // from the finish goal, right to the head
    EXPECT_TRUE(At(board, {2, 0}).toggled);
    EXPECT_EQ(Count(board, Kind::ConnectSound), 1);
    EXPECT_EQ(Count(board, Kind::LineSound), 3);
    const WireLinkDrop drop = finger.Release();
    EXPECT_TRUE(drop.linked);
    EXPECT_FALSE(drop.solved);  // the cells of the middle row and the right column are empty
    EXPECT_TRUE(At(board, {0, 0}).toggled);
    EXPECT_THAT(CellsOf(board, Purple), ElementsAre(WireLinkPos(0, 1), WireLinkPos(1, 1), WireLinkPos(2, 1)));
}

TEST(WireLinkBoardTest, CornersTurnByTheWayInAndTheWayOut) {
    // Right, down, left, up.
    const WireLinkPos steps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const int rotations[4][4] = {{0, 0, 0, 1}, {2, 0, 1, 0}, {0, 3, 0, 2}, {3, 0, 0, 0}};
    const WireLinkPos middle{5, 5};
    for (int in = 0; in < 4; ++in) {
        for (int out = 0; out < 4; ++out) {
            EXPECT_EQ(WireLinkConnection::GetCornerRotation(middle - steps[in], middle, middle + steps[out]),
                      rotations[in][out])
                << in << " then " << out;
        }
        EXPECT_EQ(WireLinkConnection::GetRotation(middle, middle + steps[in]), in);
    }
    EXPECT_EQ(WireLinkConnection::GetRotation(middle, middle + WireLinkPos(2, 0)), 0);
    EXPECT_EQ(WireLinkConnection::GetLineType({0, 0}, {1, 1}), 2);
    EXPECT_EQ(WireLinkConnection::GetLineType({0, 0}, {0, 2}), 1);
}

TEST(WireLinkBoardTest, ADragMovesOnlyToNeighboursAndALinkedWireOnlyBack) {
    WireLinkBoard board(4, 4, {{{0, 0}, {0, 3}, Red}, {{3, 0}, {2, 3}, Blue}});
    Finger finger{board};
    finger.Press({0, 0});
    struct Case {
        WireLinkPos to;
        bool allowed;
    };
    for (const auto& [to, allowed] : std::vector<Case>{{{1, 1}, false},    // not a neighbour
                                                       {{0, 2}, false},    // two away
                                                       {{1, 0}, true},     // a wire cell next to it
                                                       {{0, 1}, true}}) {  // another
        EXPECT_EQ(board.CanMove(board.IndexOf(to)), allowed) << to.x << ", " << to.y;
    }
    // A skipped cell is ignored, and the drag goes on from the last cell it took.
    finger.Over({{0, 2}});
    EXPECT_EQ(board.Cell(board.LastHovered()).gridPos, WireLinkPos(0, 0));
    finger.Over({{1, 0}, {2, 0}});
    EXPECT_FALSE(board.CanMove(board.IndexOf({3, 0})));  // another colour's goal
    finger.Over({{2, 1}, {1, 1}, {0, 1}, {0, 2}, {0, 3}});
    ASSERT_TRUE(Wire(board, Red).linked);
    EXPECT_FALSE(board.CanMove(board.IndexOf({1, 2})));
    EXPECT_FALSE(board.CanMove(board.IndexOf({0, 0})));  // its start goal
    // Any own cell, near or far, cuts it back there and unlinks it.
    EXPECT_TRUE(board.CanMove(board.IndexOf({2, 0})));
    finger.Over({{2, 0}});
    EXPECT_FALSE(Wire(board, Red).linked);
    EXPECT_FALSE(At(board, {0, 3}).toggled);
    EXPECT_EQ(At(board, {0, 3}).state, -1);
    EXPECT_EQ(Shape(board, {2, 0}), Shape(3, 1, Red));
    // Drawn in this drag, it has nothing to go back to.
    EXPECT_EQ(Shape(board, {2, 1}), Shape(0, 0, None));
    finger.Release();
    EXPECT_THAT(CellsOf(board, Red), ElementsAre(WireLinkPos(1, 0), WireLinkPos(2, 0)));
    EXPECT_EQ(At(board, {2, 1}).color, None);
    EXPECT_FALSE(At(board, {0, 0}).toggled);  // unlinked, its goal goes off at the release
}

TEST(WireLinkBoardTest, DrawingBackTruncatesAndTheStartGoalEmptiesTheWireWithABreak) {
    WireLinkBoard board(3, 4, {{{0, 0}, {2, 3}, Yellow}});
    Finger finger{board};
    finger.Press({0, 0});
    finger.Over({{0, 1}, {0, 2}, {1, 2}, {0, 2}});
    EXPECT_THAT(CellsOf(board, Yellow), ElementsAre(WireLinkPos(0, 1), WireLinkPos(0, 2)));
    EXPECT_EQ(Shape(board, {0, 2}), Shape(3, 0, Yellow));
    EXPECT_EQ(At(board, {1, 2}).state, 0);
    EXPECT_EQ(Count(board, Kind::BreakSound), 0);
    finger.Over({{0, 1}, {0, 0}});
    EXPECT_TRUE(CellsOf(board, Yellow).empty());
    // Back onto the goal from the first cell: only one cell was left, so no break.
    EXPECT_EQ(Count(board, Kind::BreakSound), 0);
    EXPECT_EQ(At(board, {0, 0}).state, -1);
    // Out again, the stub follows the new first cell.
    finger.Over({{1, 0}});
    EXPECT_EQ(At(board, {0, 0}).state, 1);
    finger.Over({{1, 1}, {0, 1}, {0, 0}});
    EXPECT_EQ(Count(board, Kind::BreakSound), 1);
    EXPECT_EQ(At(board, {0, 0}).state, -1);
    EXPECT_EQ(At(board, {1, 1}).state, 0);
    finger.Release();
    EXPECT_EQ(At(board, {1, 0}).color, None);
}

TEST(WireLinkBoardTest, ReleasingBesideThePartnerLinksTheWireButNotBesideItsOwnStart) {
    WireLinkBoard board(3, 3, {{{0, 0}, {2, 2}, Green}});
    Finger finger{board};
    finger.Press({0, 0});
    finger.Over({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
    // The head is beside the start goal only.
    EXPECT_FALSE(finger.Release().linked);
    EXPECT_FALSE(At(board, {0, 0}).toggled);
    finger.Press({0, 1});
    finger.Over({{0, 2}, {1, 2}});
    EXPECT_FALSE(Wire(board, Green).linked);
    const WireLinkDrop drop = finger.Release();
    EXPECT_TRUE(drop.linked);
    EXPECT_TRUE(drop.solved);
    EXPECT_EQ(Shape(board, {1, 2}), Shape(1, 1, Green));
    EXPECT_EQ(At(board, {2, 2}).state, 3);
    EXPECT_TRUE(At(board, {2, 2}).toggled);
}

TEST(WireLinkBoardTest, ItIsSolvedOnlyWithEveryPairLinkedAndEveryCellCovered) {
    WireLinkBoard board(4, 4, {{{0, 0}, {0, 3}, Red}, {{3, 0}, {3, 3}, Blue}});
    Finger finger{board};
    // Every cell covered, but Red ends beside its own start goal, which does not link it.
    EXPECT_FALSE(finger.Draw({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}).linked);
    EXPECT_TRUE(finger.Draw({{3, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {3, 3}}).linked);
    EXPECT_FALSE(board.CheckComplete());
    // Both linked, but the second row is empty now.
    EXPECT_FALSE(finger.Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}}).solved);
    EXPECT_TRUE(Wire(board, Red).linked);
    EXPECT_FALSE(board.CheckComplete());
    EXPECT_TRUE(finger.Draw({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {0, 3}}).solved);
}

TEST(WireLinkBoardTest, AnEmptyCellStartsNothingAndAPressOnAWireCellCutsItBackThere) {
    WireLinkBoard board(3, 4, {{{0, 0}, {0, 3}, Red}});
    Finger finger{board};
    finger.Press({2, 2});
    EXPECT_EQ(board.ActiveConnection(), -1);
    EXPECT_FALSE(finger.Release().dropped);
    ASSERT_TRUE(finger.Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}}).linked);
    board.events.clear();
    finger.Press({0, 1});
    EXPECT_FALSE(Wire(board, Red).linked);
    EXPECT_EQ(Shape(board, {0, 1}), Shape(3, 0, Red));
    EXPECT_EQ(At(board, {0, 2}).state, 0);
    EXPECT_THAT(board.events, testing::Contains(WireLinkEvent{Kind::Destroyed, board.IndexOf({0, 2}), Red}));
    // Released beside nothing of its own but its first cell: it stays cut back.
    EXPECT_FALSE(finger.Release().linked);
    EXPECT_THAT(CellsOf(board, Red), ElementsAre(WireLinkPos(0, 1)));
}

struct CutCase {
    WireLinkColor crossing;
    WireLinkPos goal;
    WireLinkPos cut;
    /// Of Red's cells, which survive, from its new start goal on.
    Path survivors;
    WireLinkPos newStart;
    /// The cut-off part vanishes with a break, when there is one.
    int breaks;
};

TEST(WireLinkBoardTest, ACutLinkedWireKeepsItsLongerSideAndTheMiddleKeepsTheStart) {
    for (const auto& [crossing, goal, cut, survivors, newStart, breaks] : std::vector<CutCase>{
             {Blue, {1, 2}, {0, 2}, {{0, 5}, {0, 4}, {0, 3}}, {0, 6}, 1},
             {Green, {1, 3}, {0, 3}, {{0, 1}, {0, 2}}, {0, 0}, 1},
             {Cyan, {1, 1}, {0, 1}, {{0, 5}, {0, 4}, {0, 3}, {0, 2}}, {0, 6}, 0},
         }) {
        WireLinkBoard board = Crossings();
        Finger finger{board};
        ASSERT_TRUE(finger.Draw(redRow).linked);
        board.events.clear();
        finger.Press(goal);
        finger.Over({cut});
        // The crossed cell shows the drawing colour at once, and what it cut off vanishes with one break.
        EXPECT_EQ(At(board, cut).color, crossing);
        EXPECT_EQ(Count(board, Kind::BreakSound), breaks) << static_cast<int>(crossing);
        EXPECT_EQ(At(board, survivors.back()).state, 3);
        EXPECT_EQ(At(board, newStart).toggled, true);
        EXPECT_EQ(At(board, newStart == WireLinkPos(0, 0) ? WireLinkPos(0, 6) : WireLinkPos(0, 0)).toggled, false);
        finger.Release();
        const WireLinkConnection& red = Wire(board, Red);
        EXPECT_FALSE(red.linked);
        EXPECT_EQ(board.Cell(red.startGoal).gridPos, newStart);
        EXPECT_EQ(CellsOf(board, Red), survivors) << static_cast<int>(crossing);
        EXPECT_FALSE(At(board, {0, 0}).toggled);
        EXPECT_FALSE(At(board, {0, 6}).toggled);
        for (const WireLinkPos pos : redRow) {
            const WireLinkCell& cell = At(board, pos);
            if (cell.IsGoal() || pos == cut) continue;
            EXPECT_EQ(cell.color == Red, std::ranges::count(survivors, pos) == 1) << pos.x << ", " << pos.y;
        }
        // The goal on the side that lost its cells has no stub left.
        const WireLinkPos lostGoal = newStart == WireLinkPos(0, 0) ? WireLinkPos(0, 6) : WireLinkPos(0, 0);
        EXPECT_EQ(At(board, lostGoal).state, -1);
    }
}

TEST(WireLinkBoardTest, ACrossingThatRetreatsLeavesTheCrossedWireAsItWas) {
    WireLinkBoard board = Crossings();
    Finger finger{board};
    ASSERT_TRUE(finger.Draw(redRow).linked);
    const std::vector<WireLinkCell> before = board.Cells();
    finger.Press({1, 2});
    finger.Over({{0, 2}, {1, 2}});
    EXPECT_TRUE(Wire(board, Red).linked);
    EXPECT_TRUE(At(board, {0, 0}).toggled);
    EXPECT_TRUE(At(board, {0, 6}).toggled);
    finger.Release();
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (before[k].gridPos == WireLinkPos(1, 2)) continue;  // Blue's own goal
        EXPECT_EQ(Shape(board, before[k].gridPos), Shape(before[k].state, before[k].rotation, before[k].color));
    }
    EXPECT_TRUE(Wire(board, Red).linked);
    EXPECT_TRUE(At(board, {0, 0}).toggled);
}

TEST(WireLinkBoardTest, AnUnlinkedWireWhoseFirstCellIsCrossedGetsItsStubBackWhenTheCrossingBacksOut) {
    WireLinkBoard board = Crossings();
    Finger finger{board};
    ASSERT_FALSE(finger.Draw({{0, 0}, {0, 1}, {0, 2}}).linked);
    ASSERT_EQ(At(board, {0, 0}).state, 0);
    // Cyan takes Red's first cell: Red keeps its start side, of which nothing is left, so its stub goes.
    finger.Press({1, 1});
    finger.Over({{0, 1}});
    EXPECT_EQ(At(board, {0, 0}).state, -1);
    EXPECT_EQ(At(board, {0, 2}).state, 0);
    // Cyan backs out again, and the whole of Red is back, its stub too.
    finger.Over({{1, 1}});
    EXPECT_EQ(At(board, {0, 0}).state, 0);
    EXPECT_EQ(Shape(board, {0, 1}), Shape(1, 0, Red));
    EXPECT_EQ(Shape(board, {0, 2}), Shape(3, 0, Red));
    finger.Release();
    EXPECT_EQ(At(board, {0, 0}).state, 0);
    EXPECT_THAT(CellsOf(board, Red), ElementsAre(WireLinkPos(0, 1), WireLinkPos(0, 2)));
    // Crossed and released, the stub stays gone with the cells.
    finger.Press({1, 1});
    finger.Over({{0, 1}});
    finger.Release();
    EXPECT_EQ(At(board, {0, 0}).state, -1);
    EXPECT_TRUE(CellsOf(board, Red).empty());
    EXPECT_EQ(At(board, {0, 2}).color, None);
}

TEST(WireLinkBoardTest, RestartClearsEveryWireAndForgetsTheirCells) {
    WireLinkBoard board = Crossings();
    Finger finger{board};
    ASSERT_TRUE(finger.Draw(redRow).linked);
    finger.Draw({{1, 2}, {1, 3}});  // onto Green's goal: refused
    finger.Draw({{2, 0}, {2, 1}, {2, 2}});
    board.Restart();
    const WireLinkBoard fresh = Crossings();
    for (const WireLinkCell& cell : fresh.Cells()) {
        EXPECT_EQ(Shape(board, cell.gridPos), Shape(cell.state, cell.rotation, cell.color));
        EXPECT_FALSE(At(board, cell.gridPos).toggled);
    }
    for (const WireLinkConnection& wire : board.Connections()) {
        EXPECT_TRUE(wire.activeLines.empty());
        EXPECT_FALSE(wire.linked);
    }
    // Blue through cells that Red had: pressing Red afterwards must leave them to Blue.
    finger.Draw({{1, 2}, {0, 2}, {0, 3}});
    board.events.clear();
    finger.Press({0, 0});
    EXPECT_EQ(Count(board, Kind::Destroyed), 0);
    EXPECT_EQ(Shape(board, {0, 3}), Shape(3, 0, Blue));
    finger.Release();
}

TEST(WireLinkBoardTest, TheSolverLinksEveryPairByTheRulesAndKnowsWhenThereIsNoWay) {
    WireLinkBoard board(4, 4, {{{0, 0}, {0, 3}, Red}, {{3, 0}, {3, 3}, Blue}});
    const std::optional<support::WireLinkSolution> solution = support::SolveWireLink(board);
    ASSERT_TRUE(solution);
    for (const Path& path : solution->paths) EXPECT_TRUE(support::DrawWire(board, path).linked);
    EXPECT_TRUE(board.CheckComplete());
    // Red must cross Blue to reach its partner.
    EXPECT_FALSE(support::SolveWireLink({3, 3, {{{0, 1}, {2, 1}, Red}, {{1, 0}, {1, 2}, Blue}}}));
}

struct WireLinkLoaderTest : support::BoardLoaderTest {
    std::string MistakeOf(std::string_view board) { return LoaderSays("WireLinkDifficultySetting", board); }
};

TEST_F(WireLinkLoaderTest, ABrokenBoardIsRefusedWithItsFileAndLine) {
    const std::string pairs = "\nconnections:\n  - {point1GridPos: [0, 0], point2GridPos: [2, 2], color: Red}\n";
    struct Case {
        std::string board;
        std::string message;
    };
    for (const auto& [board, message] : std::vector<Case>{
             {"gridSize: [0, 3]" + pairs, "from 1 to 12 rows"},
             {"gridSize: [3, 2.5]" + pairs, "from 1 to 12 rows"},
             {"gridSize: [3, 3]\nconnections: []", "needs pairs"},
             {"gridSize: [3, 3]" + pairs + "  - {point1GridPos: [0, 2], point2GridPos: [2, 0], color: Red}",
              "Red makes two pairs"},
             {"gridSize: [3, 3]" + pairs + "  - {point1GridPos: [0, 1], point2GridPos: [0, 2], color: Blue}",
              "side by side"},
             {"gridSize: [3, 3]" + pairs + "  - {point1GridPos: [0, 2], point2GridPos: [3, 0], color: Blue}",
              "[3, 0] is not a cell"},
             {"gridSize: [3, 3]" + pairs + "  - {point1GridPos: [0, 2], point2GridPos: [2, 2], color: Blue}",
              "shares its cell"},
             {"gridSize: [3, 3]\nconnections:\n  - {point1GridPos: [0, 0], point2GridPos: [2, 2]}", "needs a colour"},
         }) {
        const std::string mistake = MistakeOf(board);
        EXPECT_THAT(mistake, HasSubstr(message)) << board;
        EXPECT_THAT(mistake, HasSubstr(lastAddress + ":")) << board;
    }
    // A sound board loads, and builds the rules' board.
    Write("Settings/Good.yaml", "class: WireLinkDifficultySetting\ndifficultyId: 9\ngridSize: [3, 4]" + pairs);
    const auto good = engine::The<engine::Assets>().Load<PuzzleDifficultySetting>("Settings/Good.yaml");
    const WireLinkBoard board = dynamic_cast<const WireLinkDifficultySetting&>(*good).Board();
    EXPECT_EQ(board.Rows(), 3);
    EXPECT_EQ(board.Columns(), 4);
    EXPECT_EQ(board.Connections().size(), 1u);
}

struct WireLinkShippedBoardsTest : support::WorldTest {
    /// The solver's steps to its first solution, which the game's own rules must accept; -1 for none.
    static long StepsOf(const WireLinkDifficultySetting& setting) {
        const std::optional<support::WireLinkSolution> solution =
            support::SolveWireLink(setting.Board(), 20'000'000, false);
        if (!solution) return -1;
        WireLinkBoard board = setting.Board();
        for (const Path& path : solution->paths) support::DrawWire(board, path);
        EXPECT_TRUE(board.CheckComplete()) << setting.difficultyId;
        return solution->explored;
    }

    engine::Asset<PuzzleSceneSetting> game =
        engine::The<engine::Assets>().Load<PuzzleSceneSetting>("Settings/Puzzles/WireLink.yaml");
};

TEST_F(WireLinkShippedBoardsTest, EveryBoardIsSolvableDifferentAndNoneIsTrivial) {
    const auto boards = support::EveryShippedBoard<WireLinkDifficultySetting>(*game);
    support::ExpectNoLayoutTwice(boards, [](const WireLinkDifficultySetting& board) {
        std::string layout = fmt::format("{}x{}", board.Rows(), board.Columns());
        const WireLinkBoard built = board.Board();
        for (const WireLinkCell& cell : built.Cells()) layout += cell.IsGoal() ? 'o' : '.';
        return layout;
    });
    for (const WireLinkDifficultySetting* board : boards) {
        // Not one wire can be left out: no board is a single straight line.
        EXPECT_GE(board->connections.size(), 3u) << board->difficultyId;
        EXPECT_GT(StepsOf(*board), board->Rows() * board->Columns() / 2) << board->difficultyId;
    }
}

TEST_F(WireLinkShippedBoardsTest, TheLadderGetsHarderPackByPack) {
    support::ExpectRisingPacks(support::PackMeans<WireLinkDifficultySetting>(*game, StepsOf));
}

TEST_F(WireLinkShippedBoardsTest, TheTutorialsHandDrawsPurpleLeftThenDownIntoItsPartner) {
    const WireLinkDifficultySetting& tutorial =
        *support::BoardsOf<WireLinkDifficultySetting>(game->difficulties).front();
    ASSERT_EQ(tutorial.difficultyId, 0);
    WireLinkBoard board = tutorial.Board();
    // The hand goes from the first Purple goal two cells to the left, then straight to the other Purple goal.
    const WireLinkConnection& purple = Wire(board, Purple);
    const WireLinkPos start = board.Cell(purple.goal1).gridPos;
    const WireLinkPos end = board.Cell(purple.goal2).gridPos;
    const WireLinkPos turn = start - WireLinkPos(0, 2);
    ASSERT_EQ(turn.y, end.y);
    Path path = {start, start - WireLinkPos(0, 1), turn};
    for (WireLinkPos at = turn + WireLinkPos(1, 0); at.x <= end.x; at += WireLinkPos(1, 0)) path.push_back(at);
    EXPECT_TRUE(support::DrawWire(board, path).linked);
    // It is the only way.
    const std::optional<support::WireLinkSolution> solution = support::SolveWireLink(tutorial.Board());
    ASSERT_TRUE(solution);
    EXPECT_TRUE(solution->unique);
    EXPECT_THAT(solution->paths, testing::Contains(path));
}

}  // namespace
}  // namespace orvex
