#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// The rules of merging bots, apart from any scene: a board of floor tiles with robots of several types and sizes.
/// Any live robot may go to any tile. Three or more of one type and size that touch side by side merge on the tile of
/// the one that arrived into bigger robots, taking along dead robots of their kind that touch them and healing the dead
/// tiles under those. The board is solved when a robot of `goalType` and `goalSize` stands on it.
struct MergeBotsBoard {
    static constexpr int goalType = 3;
    static constexpr int goalSize = 1;
    /// How many sizes each type grows through, by type, as the puzzle's robot templates have them.
    static inline const std::vector<int> standardLadders = {3, 3, 3, 2};

    /// Row and column.
    struct Tile {
        int row = 0;
        int column = 0;

        Tile Step(int rows, int columns) const { return {row + rows, column + columns}; }
        bool operator==(const Tile&) const = default;
    };

    struct Bot {
        /// Unique on the board, in the order the robots came.
        int id = -1;
        int type = 0;
        int size = 0;
        bool dead = false;

        bool operator==(const Bot&) const = default;
    };

    /// Robots that merge on `tile`, the tile of `target`. The target comes first.
    struct Group {
        std::vector<int> bots;
        int target = -1;
        Tile tile;

        bool Holds(int id) const;
    };

    /// One group's merge: who walked in, which dead tiles healed and the robots that came out, bigger ones first.
    struct Merge {
        Group group;
        std::vector<Tile> healed;
        std::vector<std::pair<Bot, Tile>> produced;
    };

    int rows = 0;
    int columns = 0;
    /// Sizes by type.
    std::vector<int> ladders = standardLadders;
    /// Row by row.
    std::vector<std::optional<Bot>> cells;
    std::vector<bool> deadTiles;
    /// Robots off the grid for a moment, beside a tile: one that a drop covered and that merges with the group.
    std::vector<std::pair<Bot, Tile>> aside;
    int nextId = 0;

    /// An empty board of live tiles.
    static MergeBotsBoard Empty(int rows, int columns);
    /// Places a new robot, which with `dead` also kills its tile.
    Bot& Add(Tile tile, int type, int size, bool dead = false);

    bool OnBoard(Tile tile) const;
    const std::optional<Bot>& At(Tile tile) const;
    std::optional<Bot>& At(Tile tile);
    bool IsDead(Tile tile) const { return deadTiles[Index(tile)]; }
    void SetDead(Tile tile, bool dead) { deadTiles[Index(tile)] = dead; }
    std::optional<Tile> TileOf(int id) const;
    bool IsSolved() const;

    /// The first free live tile around `start`: for each distance from `radius` on, the four straight neighbours at
    /// that distance and then the four diagonal ones. Nothing when every candidate is off the board.
    std::optional<Tile> FindFreeAdjacentTile(Tile start, int radius) const;
    /// The robot on `tile` and every robot of its type and size that it reaches through side-by-side neighbours of
    /// that kind, dead ones too. Empty when the tile holds no robot, is dead, or its robot is in a `queued` group.
    Group GroupAt(Tile tile, const std::vector<Group>& queued = {}) const;
    /// Three or more, of a type that has a bigger size.
    bool IsValid(const Group& group) const;

    /// A text that two boards share when their robots and tiles are alike, whatever the robots' ids.
    std::string Key() const;

private:
    int Index(Tile tile) const { return tile.row * columns + tile.column; }
};

/// Bigger robots and robots of the same size that a group of `count` merges into.
std::pair<int, int> MergeYield(int count);

/// What a drop did, before anything merged.
struct MergeBotsDrop {
    MergeBotsBoard board;
    /// Where the robot came to stand: off a dead tile it goes to a free live one.
    MergeBotsBoard::Tile landed;
    bool onDeadTile = false;
    /// The robot it was dropped on, which was pushed aside to this tile.
    std::optional<std::pair<int, MergeBotsBoard::Tile>> pushed;
    /// The groups that now merge, in order.
    std::vector<MergeBotsBoard::Group> queued;
};

/// The live robot on `from` let go on `to`; nothing when there is none, or `to` is off the board. A robot on the tile
/// merges with it when it belongs to its group, and is pushed to a free tile otherwise.
std::optional<MergeBotsDrop> Drop(const MergeBotsBoard& board, MergeBotsBoard::Tile from, MergeBotsBoard::Tile to);

/// One round of merges: the groups in order, and then the groups that the new robots make.
struct MergeBotsRound {
    MergeBotsBoard board;
    std::vector<MergeBotsBoard::Merge> merges;
    std::vector<MergeBotsBoard::Group> queued;
};

MergeBotsRound Resolve(const MergeBotsBoard& board, const std::vector<MergeBotsBoard::Group>& groups);

/// Every robot of the goal's type in one group on the tile of the one that came first, which three or more can make;
/// none with fewer.
std::optional<MergeBotsBoard::Group> GoalGroup(const MergeBotsBoard& board);

/// A drop followed by every round of merges that it leads to.
std::optional<MergeBotsBoard> Move(const MergeBotsBoard& board, MergeBotsBoard::Tile from, MergeBotsBoard::Tile to);

}  // namespace orvex
