/*
 * Checks the merging rules on boards written as rows of text, then the settings loader and the
 * puzzle boards that the game ships. In that text a letter is the robot's type, a capital marks it
 * dead and the digit is its size; a tile is (row, column). A move has two stages that some tests
 * take apart: Drop places the robot, pushes another aside if it must and queues the groups, and
 * Resolve merges the queued groups and queues those that follow. Move runs the whole chain and
 * yields nothing for a refused move. The solver's solutions are replayed through Move, which holds
 * them to the player's rules.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "puzzles/mergebots/MergeBotsDifficultySetting.h"
#include "support/WorldTest.h"
#include "support/game/BoardLoaderTest.h"
#include "support/game/MergeBotsSolver.h"

namespace orvex {
namespace {

using support::MergeBotsBoardOf;
using support::TextOf;
using testing::HasSubstr;
using Tile = MergeBotsBoard::Tile;
using Rows = std::vector<std::string>;

/// The board after the drop and every merge it led to, in words.
std::string After(const Rows& rows, Tile from, Tile to) {
    // An empty optional means that the move itself was refused. A legal drop that merges nothing
    // still returns a board, so the table can tell the two apart.
    const std::optional<MergeBotsBoard> next = Move(MergeBotsBoardOf(rows), from, to);
    return next ? TextOf(*next) : "refused";
}

TEST(MergeBotsBoardTest, ADropMergesPushesOrLandsOffADeadTileAsTheRulesSay) {
    struct Case {
        const char* what;
        Rows rows;
        Tile from, to;
        const char* after;
    };
    // The push cases can be traced by hand. For b0 on (1, 0), down is C0, up is c0, right is a0,
    // left is off the board and down-right is d0, so it goes up-right to (0, 1). With c1 standing
    // there too, the search goes one step further out and finds (3, 0), two tiles down.
    const std::vector<Case> cases = {
        {"three side by side merge on the tile of the one that came",
         {"a0 a0 .. ..", ".. .. .. ..", ".. .. .. a0", ".. .. .. .."},
         {2, 3},
         {0, 2},
         ".. .. a1 ../.. .. .. ../.. .. .. ../.. .. .. .."},
        {"a robot dropped on an equal one with one more equal neighbour merges with it instead of being pushed",
         {"a0 a0 .. ..", ".. .. .. ..", ".. .. .. a0", ".. .. .. .."},
         {2, 3},
         {0, 1},
         ".. a1 .. ../.. .. .. ../.. .. .. ../.. .. .. .."},
        {"a robot dropped on an unequal one pushes it down first",
         {"b0 a0 .. ..", ".. .. .. ..", ".. .. .. a0", ".. .. .. .."},
         {2, 3},
         {0, 0},
         "a0 a0 .. ../b0 .. .. ../.. .. .. ../.. .. .. .."},
        {"then up, right, left and the diagonals, skipping robots and dead tiles",
         {"c0 .. .. ..", "b0 a0 .. ..", "C0 d0 .. ..", ".. .. .. a0"},
         {3, 3},
         {1, 0},
         "c0 b0 .. ../a0 a0 .. ../C0 d0 .. ../.. .. .. .."},
        {"and further out, when all eight candidates around are taken",
         {"c0 c1 .. ..", "b0 a0 .. ..", "C0 d0 .. ..", ".. .. .. a0"},
         {3, 3},
         {1, 0},
         "c0 c1 .. ../a0 a0 .. ../C0 d0 .. ../b0 .. .. .."},
        {"a robot let go on a dead tile goes to the first free live tile near it, and merges there",
         {"a0 a0 .. ..", "C0 .. .. ..", ".. .. .. ..", ".. .. .. a0"},
         {3, 3},
         {1, 0},
         "a0 a0 .. ../C0 .. .. ../a0 .. .. ../.. .. .. .."},
        {"a dead robot of the kind that touches the group merges with it and its tile heals",
         {"a0 .. A0 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. a0"},
         {3, 3},
         {0, 1},
         ".. a1 .. ../.. .. .. ../.. .. .. ../.. .. .. .."},
        {"dead robots alone never merge: a drop by a dead pair of its kind is only a drop",
         {"A0 A0 .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. a0"},
         {3, 3},
         {1, 3},
         "A0 A0 .. ../.. .. .. a0/.. .. .. ../.. .. .. .."},
        {"four give one bigger robot and one of the old size beside it",
         {"a0 a0 a0 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. a0"},
         {3, 3},
         {1, 1},
         ".. .. .. ../.. a1 .. ../.. a0 .. ../.. .. .. .."},
        {"a top size never merges",
         {"a2 a2 .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. a2"},
         {3, 3},
         {0, 2},
         "a2 a2 a2 ../.. .. .. ../.. .. .. ../.. .. .. .."},
        {"a bigger robot made next to two of its size merges again",
         {"a0 a0 .. ..", ".. a1 a1 ..", ".. .. .. ..", ".. .. .. a0"},
         {3, 3},
         {0, 2},
         ".. .. a2 ../.. .. .. ../.. .. .. ../.. .. .. .."},
        {"the goal robot is made of three of the goal's type",
         {"d0 d0 .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. d0"},
         {3, 3},
         {1, 0},
         ".. .. .. ../d1 .. .. ../.. .. .. ../.. .. .. .."},
        {"a dead robot cannot be moved",
         {"A0 .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         {0, 0},
         {1, 1},
         "refused"},
        {"nor can an empty tile",
         {".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         {0, 0},
         {1, 1},
         "refused"},
    };
    // The text of the whole board is compared, so a robot left behind on its old tile fails a case
    // just as a wrong merge does.
    for (const Case& c : cases) EXPECT_EQ(After(c.rows, c.from, c.to), c.after) << c.what;
    // The table shows that three d0s become a d1; this checks that such a board also counts as
    // solved.
    const std::optional<MergeBotsBoard> goal =
        Move(MergeBotsBoardOf({"d0 d0 .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. d0"}), {3, 3}, {0, 2});
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->IsSolved());
}

TEST(MergeBotsBoardTest, AGroupYieldsBiggerRobotsByItsSize) {
    // Bigger robots and ones of the same size, for groups of 3 to 10.
    const std::vector<std::pair<int, int>> yields = {{1, 0}, {1, 1}, {2, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 0}, {4, 0}};
    // Up to nine, each whole three gives a bigger robot, a remainder of one stays small and a
    // remainder of two counts as another three: 7 gives {2, 1} and 8 gives {3, 0}. Ten departs
    // from that pattern, with four bigger ones and none left over. The list starts at a group of
    // three, hence the offset.
    for (int count = 3; count <= 10; ++count) EXPECT_EQ(MergeYield(count), yields[count - 3]) << count;
    EXPECT_EQ(MergeYield(2), std::pair(0, 0));

    // Seven in a row: two bigger ones and one of the old size, the first on the target and the rest around it, the
    // last on a tile that the group has left.
    const MergeBotsBoard board = MergeBotsBoardOf(
        {"a0 a0 a0 .. a0 a0 a0", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. a0"});
    // The empty tile (0, 3) parts two runs of three. The dropped robot joins them, so one group of
    // 3 + 1 + 3 is queued and not two.
    const std::optional<MergeBotsDrop> drop = Drop(board, {3, 6}, {0, 3});
    ASSERT_TRUE(drop);
    ASSERT_EQ(drop->queued.size(), 1u);
    EXPECT_EQ(drop->queued[0].bots.size(), 7u);
    const MergeBotsRound round = Resolve(drop->board, drop->queued);
    ASSERT_EQ(round.merges.size(), 1u);
    // The yield is {2, 1}. The first a1 takes the target (0, 3) and the second goes down to (1,
    // 3). For the a0 down is now taken and up is off the board, so it goes right to (0, 4). That
    // works only if the group is cleared away before the new robots are placed.
    EXPECT_EQ(TextOf(round.board),
              ".. .. .. a1 a0 .. ../.. .. .. a1 .. .. ../.. .. .. .. .. .. ../.. .. .. .. .. .. ..");
    // The two a1s touch but are only a pair, and the a0 has no equal beside it, so the chain ends
    // here.
    EXPECT_TRUE(round.queued.empty());
}

TEST(MergeBotsBoardTest, ChainsComeRoundByRoundAndAQueuedRobotStartsNoSecondGroup) {
    const MergeBotsBoard board = MergeBotsBoardOf({"a0 a0 .. ..", ".. a1 a1 ..", ".. .. .. ..", ".. .. .. a0"});
    const std::optional<MergeBotsDrop> drop = Drop(board, {3, 3}, {0, 2});
    ASSERT_TRUE(drop);
    ASSERT_EQ(drop->queued.size(), 1u);
    const MergeBotsRound first = Resolve(drop->board, drop->queued);
    // The new a1 already touches two of its size, yet they stay as they are: Resolve does one
    // round and hands the next group back in queued.
    EXPECT_EQ(TextOf(first.board), ".. .. a1 ../.. a1 a1 ../.. .. .. ../.. .. .. ..");
    ASSERT_EQ(first.queued.size(), 1u);
    EXPECT_EQ(first.queued[0].bots.size(), 3u);
    // The robot on (1, 1) is in the queued group already. Passing the queue to GroupAt leaves such
    // robots out of the search, without which one robot could be counted in two merges.
    EXPECT_TRUE(first.board.GroupAt({1, 1}, first.queued).bots.empty());
    // The board and the queue must come from the same round, because the queued group speaks of
    // robots standing on that board.
    const MergeBotsRound second = Resolve(first.board, first.queued);
    EXPECT_EQ(TextOf(second.board), ".. .. a2 ../.. .. .. ../.. .. .. ../.. .. .. ..");
    EXPECT_TRUE(second.queued.empty());
}

TEST(MergeBotsBoardTest, APushedRobotMakesItsOwnGroupWhereItLands) {
    // The b0 on (1, 1) is pushed down beside two more b0s, and they merge in the same round as nothing else.
    const MergeBotsBoard board = MergeBotsBoardOf({".. .. .. ..", ".. b0 .. ..", "b0 .. b0 ..", ".. .. .. a0"});
    // Below (1, 1) the tile is free, so the b0 lands on (2, 1) and closes the row between (2, 0)
    // and (2, 2).
    const std::optional<MergeBotsDrop> drop = Drop(board, {3, 3}, {1, 1});
    ASSERT_TRUE(drop);
    ASSERT_TRUE(drop->pushed);
    EXPECT_EQ(drop->pushed->second, (Tile{2, 1}));
    // The a0 that was moved has no equal neighbour, so the one group is the pushed robot's, and
    // the group's tile decides where the b1 appears.
    ASSERT_EQ(drop->queued.size(), 1u);
    EXPECT_EQ(drop->queued[0].tile, (Tile{2, 1}));
    // Drop left the board it was given unchanged, so the same position can be played again from
    // the start.
    EXPECT_EQ(TextOf(*Move(board, {3, 3}, {1, 1})), ".. .. .. ../.. a0 .. ../.. b1 .. ../.. .. .. ..");
}

TEST(MergeBotsBoardTest, TheFreeTileSearchLooksOnlyAlongItsEightLines) {
    // Around (0, 0) of a 4 x 4 board only (1, 0), (0, 1), (1, 1) and their further copies are looked at.
    MergeBotsBoard board = MergeBotsBoardOf({".. b0 b0 b0", "b0 b0 .. b0", "b0 .. b0 ..", "b0 b0 .. b0"});
    // (1, 2), (2, 1), (2, 3) and (3, 2) are empty too, but none of them shares a row, column or
    // diagonal with (0, 0), so the search comes back with nothing.
    EXPECT_FALSE(board.FindFreeAdjacentTile({0, 0}, 1));
    board.At({2, 2}).reset();
    // The tile found is the second on the diagonal, behind the taken (1, 1): a robot in the way
    // does not end the search along its line.
    EXPECT_EQ(board.FindFreeAdjacentTile({0, 0}, 1), (Tile{2, 2}));
    // A robot dropped on a robot in such a corner sends that one to the tile the dropped robot left.
    const MergeBotsBoard full = MergeBotsBoardOf({"c0 b0 b0 b0", "b0 b0 .. b0", "b0 .. b0 ..", "b0 b0 .. a0"});
    EXPECT_EQ(TextOf(*Move(full, {3, 3}, {0, 0})), "a0 b0 b0 b0/b0 b0 .. b0/b0 .. b0 ../b0 b0 .. c0");
}

TEST(MergeBotsBoardTest, TheGoalGroupNeedsThreeRobotsOfTheGoalsType) {
    // A dead robot counts towards the three, but one live and one dead make only two.
    EXPECT_FALSE(GoalGroup(MergeBotsBoardOf({"d0 .. .. ..", ".. .. .. D0", ".. .. .. ..", ".. .. .. .."})));
    const MergeBotsBoard board = MergeBotsBoardOf({".. d0 .. ..", ".. .. .. D0", ".. .. .. ..", "d0 a0 .. .."});
    // The three stand apart from each other, so this group is gathered by type over the whole
    // board and not by touch.
    const std::optional<MergeBotsBoard::Group> group = GoalGroup(board);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->bots.size(), 3u);
    EXPECT_EQ(group->tile, (Tile{0, 1}));
    // A queue need not come from Drop. Resolve merges this group like any other, and the dead
    // robot's tile on (1, 3) heals with it.
    const MergeBotsRound round = Resolve(board, {*group});
    EXPECT_TRUE(round.board.IsSolved());
    EXPECT_FALSE(round.board.IsDead({1, 3}));
    // They merge on the tile of the one placed first, wherever it stands.
    MergeBotsBoard placed = MergeBotsBoard::Empty(4, 4);
    // By rows (0, 1) would come before (3, 0), so adding (3, 0) first tells the order of placing
    // from the order of the tiles.
    placed.Add({3, 0}, MergeBotsBoard::goalType, 0);
    placed.Add({0, 1}, MergeBotsBoard::goalType, 0);
    placed.Add({1, 3}, MergeBotsBoard::goalType, 0, true);
    EXPECT_EQ(GoalGroup(placed).value().tile, (Tile{3, 0}));
}

TEST(MergeBotsBoardTest, TheSolverFindsAShortWayAndNoneWhereThereIsNone) {
    const std::optional<support::MergeBotsSolution> two =
        support::SolveMergeBots(MergeBotsBoardOf({"d0 .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. d0 d0"}));
    ASSERT_TRUE(two);
    // Taking the d0 from (0, 0) to a tile beside the pair on the last row is enough.
    EXPECT_EQ(two->moves.size(), 1u);
    // Two of the goal's type can never make it.
    EXPECT_FALSE(
        support::SolveMergeBots(MergeBotsBoardOf({"d0 .. .. ..", ".. .. .. ..", ".. .. .. a0", ".. .. .. d0"})));
    // Boxed in by dead robots of another kind, which first have to merge away.
    const MergeBotsBoard boxed = MergeBotsBoardOf({"D0 B0 .. ..", "B0 .. .. ..", ".. .. b0 ..", "d0 b0 d0 .."});
    const std::optional<support::MergeBotsSolution> solution = support::SolveMergeBots(boxed);
    ASSERT_TRUE(solution);
    MergeBotsBoard board = boxed;
    // value() throws on a refused move, so a solution that breaks the rules fails the test at that
    // step.
    for (const auto& [from, to] : solution->moves) board = Move(board, from, to).value();
    EXPECT_TRUE(board.IsSolved());
    // A lower bound leaves the solver free to choose its way, and still shows that the dead robots
    // cost at least one move more.
    EXPECT_GE(solution->moves.size(), 2u);
}

struct MergeBotsSettingTest : support::BoardLoaderTest {
    // Returns what the loader complains of for a board of this class, or "nothing" when it accepts
    // the board.
    std::string Mistake(std::string_view board) { return LoaderSays("MergeBotsDifficultySetting", board); }
};

TEST_F(MergeBotsSettingTest, ABoardThatBreaksTheRulesIsRefusedWithItsPlace) {
    EXPECT_THAT(Mistake("gridSize: [3, 5]"), HasSubstr("4 to 8 rows"));
    // 4.5 lies between the bounds, so a check of the range alone would let it through; a fraction
    // gets the same message.
    EXPECT_THAT(Mistake("gridSize: [4.5, 5]"), HasSubstr("4 to 8 rows"));
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[4, 0, 0, 0]]"), HasSubstr("(4, 0) is off the board"));
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 0, 0], [1, 1, 2, 0]]"),
                HasSubstr("stands on another"));
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 7, 0]]"), HasSubstr("no type 7"));
    // The top size depends on the type. Type 3, the d of the text boards, ends at size 1, while
    // type 0 goes up to a2.
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 3, 2]]"), HasSubstr("no size 2"));
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 3, 1]]"), HasSubstr("starts solved"));
    // One dead robot does not excuse the group: with two live ones touching it, there are three
    // that can merge.
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 0, 0], [1, 2, 0, 0], [2, 2, 0, 0, dead]]"),
                HasSubstr("would merge at the first touch"));
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 0, 0, alive]]"), HasSubstr("can only be dead"));
    // The boards are numbered from zero in the order of the calls, so this tenth one is Bad9. A
    // call added above it changes the name expected here.
    EXPECT_THAT(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 0, 0], [1, 2, 0, 0], [2, 2, 0, 0]]"),
                HasSubstr("Bad9.yaml"));
    // Three dead ones never start a merge, and the long form reads as the short one.
    EXPECT_EQ(Mistake("gridSize: [4, 4]\nmergeBotSettings: [[1, 1, 0, 0, dead], [1, 2, 0, 0, dead], "
                      "{tile: [2, 2], botType: 0, botSize: 0, deadState: true}]"),
              "nothing");
}

struct MergeBotsShippedBoardsTest : support::WorldTest {
    /// The solver's measure of a board: the length of its solution, then the positions that finding it looked at.
    using Measure = std::pair<int, int>;

    // The pointers are borrowed from the list's assets. An entry of another class becomes null,
    // which the caller has to check before using it.
    static std::vector<const MergeBotsDifficultySetting*> Boards(const PuzzleSceneSetting::Boards& list) {
        std::vector<const MergeBotsDifficultySetting*> boards;
        for (const engine::Asset<PuzzleDifficultySetting>& board : list) {
            boards.push_back(dynamic_cast<const MergeBotsDifficultySetting*>(board.get()));
        }
        return boards;
    }

    static Measure MeasureOf(const MergeBotsDifficultySetting& setting) {
        const std::optional<support::MergeBotsSolution> solution = support::SolveMergeBots(setting.Board());
        // {-1, 0} sorts below the measure of a solved board, so an unsolvable one fails the check
        // of its length and the other boards are still measured.
        if (!solution) return {-1, 0};
        // Played through the game's own rules, the moves make the goal robot.
        MergeBotsBoard board = setting.Board();
        for (const auto& [from, to] : solution->moves) board = Move(board, from, to).value();
        EXPECT_TRUE(board.IsSolved()) << setting.difficultyId;
        return {static_cast<int>(solution->moves.size()), solution->explored};
    }

    engine::Asset<PuzzleSceneSetting> game =
        engine::The<engine::Assets>().Load<PuzzleSceneSetting>("Settings/Puzzles/MergeBots.yaml");
};

TEST_F(MergeBotsShippedBoardsTest, EveryBoardIsSolvableDifferentAndNoneIsTrivialAndEachPackIsHarder) {
    ASSERT_EQ(game->difficulties.size(), 30u);
    ASSERT_EQ(game->challengeDifficulties.size(), 6u);
    ASSERT_EQ(game->otherDifficulties.size(), 10u);
    // The ids and layouts are gathered over all three lists, so a board repeated from one list to
    // another is caught as well.
    std::set<int> ids;
    std::set<std::string> layouts;
    std::map<int, Measure> measures;
    for (const PuzzleSceneSetting::Boards* list :
         {&game->difficulties, &game->challengeDifficulties, &game->otherDifficulties}) {
        for (const MergeBotsDifficultySetting* board : Boards(*list)) {
            ASSERT_NE(board, nullptr);
            EXPECT_TRUE(ids.insert(board->difficultyId).second) << "id " << board->difficultyId << " twice";
            EXPECT_TRUE(layouts.insert(board->Board().Key()).second) << board->difficultyId << " repeats a board";
            const Measure measure = MeasureOf(*board);
            // Only the tutorial, id 0, may be solved in one move. The bound also turns away the -1
            // of an unsolvable board.
            EXPECT_GE(measure.first, board->difficultyId == 0 ? 1 : 2) << board->difficultyId;
            measures[board->difficultyId] = measure;
        }
    }
    // Every board of a pack is at least as hard as every board of the pack before, and the challenges are hardest.
    const auto hardest = [&](int first, int last) {
        Measure most{0, 0};
        // Pairs compare by length first and by positions looked at only on a tie, so (5, 10) is
        // harder than (4, 900). An id that was not measured reads as {0, 0}, because operator[]
        // inserts it.
        for (int id = first; id <= last; ++id) most = std::max(most, measures[id]);
        return most;
    };
    // Ids 0 to 29 make six packs of five. Comparing with the pack just before is enough: ids 10 to
    // 14 are held to 5 to 9, which are themselves held to 0 to 4.
    for (int pack = 1; pack < 6; ++pack) {
        for (int id = pack * 5; id < pack * 5 + 5; ++id) {
            EXPECT_GE(measures[id], hardest(pack * 5 - 5, pack * 5 - 1)) << fmt::format("board {}", id);
        }
    }
    // Ids 100 to 105 are compared with the main list and not with each other. The ten other boards
    // have no place in this order.
    for (int id = 100; id < 106; ++id) EXPECT_GE(measures[id], hardest(0, 29)) << fmt::format("board {}", id);
}

TEST_F(MergeBotsShippedBoardsTest, TheTutorialsSlideMergesAndLeavesTheGoalOneMoveAway) {
    // The vector is gone after this line, but the reference is to the setting it pointed at, which
    // game keeps.
    const MergeBotsDifficultySetting& tutorial = *Boards(game->difficulties).front();
    ASSERT_EQ(tutorial.difficultyId, 0);
    const MergeBotsBoard board = tutorial.Board();
    ASSERT_TRUE(board.At({2, 0}));
    ASSERT_TRUE(board.At({1, 2}));
    // The hand slides the robot on (2, 0) to (1, 1), beside its twin on (1, 2) and the dead one beyond.
    const std::optional<MergeBotsDrop> drop = Drop(board, {2, 0}, {1, 1});
    ASSERT_TRUE(drop);
    ASSERT_EQ(drop->queued.size(), 1u);
    // The robot is followed by its id, since its tile has changed in the drop; the untouched board
    // still has it on (2, 0).
    EXPECT_TRUE(drop->queued.front().Holds(board.At({2, 0})->id));
    const MergeBotsBoard after = Move(board, {2, 0}, {1, 1}).value();
    EXPECT_EQ(support::SolveMergeBots(after).value().moves.size(), 1u);
}

}  // namespace
}  // namespace orvex
