/*
 * Works out the rules of a merging game on plain board values, changing copies and leaving the
 * caller's board alone. Drop moves one robot and lists the groups that this makes; Resolve merges
 * the listed groups and lists those that the new robots form; Move repeats Resolve until the list
 * is empty. Groups name robots by id, since tiles change hands between the steps. A robot whose
 * tile was taken by one that it merges with waits in `aside`, off the grid, until Resolve collects
 * it.
 */
#include "puzzles/mergebots/MergeBotsBoard.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace orvex {

using Tile = MergeBotsBoard::Tile;
using Bot = MergeBotsBoard::Bot;
using Group = MergeBotsBoard::Group;

namespace {

/// Side by side, always tried in this order.
constexpr Tile neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
/// The candidates of a free-tile search at distance d, as multiples of d.
constexpr Tile candidates[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

bool CanMerge(const Bot& a, const Bot& b) {
    return a.type == b.type && a.size == b.size;
}

// Goes depth first from `from`, whose robot has to be in the group already; Holds keeps the walk
// from going round in circles. Dead robots are not excluded, so a live one can merge with dead
// neighbours of its type and size.
void Connect(const MergeBotsBoard& board, Tile from, const Bot& like, Group& group) {
    for (const Tile step : neighbours) {
        const Tile tile = from.Step(step.row, step.column);
        if (!board.OnBoard(tile)) continue;
        const std::optional<Bot>& bot = board.At(tile);
        if (!bot || group.Holds(bot->id) || !CanMerge(*bot, like)) continue;
        group.bots.push_back(bot->id);
        Connect(board, tile, like, group);
    }
}

}  // namespace

bool Group::Holds(int id) const {
    return std::ranges::find(bots, id) != bots.end();
}

MergeBotsBoard MergeBotsBoard::Empty(int rows, int columns) {
    MergeBotsBoard board;
    board.rows = rows;
    board.columns = columns;
    board.cells.resize(static_cast<std::size_t>(rows * columns));
    board.deadTiles.resize(board.cells.size());
    return board;
}

Bot& MergeBotsBoard::Add(Tile tile, int type, int size, bool dead) {
    SetDead(tile, dead);
    return At(tile).emplace(Bot{.id = nextId++, .type = type, .size = size, .dead = dead});
}

bool MergeBotsBoard::OnBoard(Tile tile) const {
    return tile.row >= 0 && tile.column >= 0 && tile.row < rows && tile.column < columns;
}

const std::optional<Bot>& MergeBotsBoard::At(Tile tile) const {
    return cells[Index(tile)];
}

std::optional<Bot>& MergeBotsBoard::At(Tile tile) {
    return cells[Index(tile)];
}

// Undoes the row-by-row numbering: with 5 columns, index 7 is row 1, column 2. A robot in `aside`
// is not found here.
std::optional<Tile> MergeBotsBoard::TileOf(int id) const {
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (cells[index] && cells[index]->id == id) return Tile{index / columns, index % columns};
    }
    return std::nullopt;
}

bool MergeBotsBoard::IsSolved() const {
    return std::ranges::any_of(
        cells, [](const std::optional<Bot>& bot) { return bot && bot->type == goalType && bot->size == goalSize; });
}

std::optional<Tile> MergeBotsBoard::FindFreeAdjacentTile(Tile start, int radius) const {
    // Looks along eight straight lines from the start, nearest first, not at whole rings. From (0,
    // 0) on a 3 by 3 board it tries (1, 0), (0, 1), (1, 1), then (2, 0), (0, 2), (2, 2), and gives
    // up at distance 3 without trying (1, 2). A radius below 1 counts as 1, since distance 0 is
    // the start itself.
    for (int distance = std::max(radius, 1);; ++distance) {
        bool anyOnBoard = false;
        for (const Tile step : candidates) {
            const Tile tile = start.Step(step.row * distance, step.column * distance);
            if (!OnBoard(tile)) continue;
            anyOnBoard = true;
            if (!IsDead(tile) && !At(tile)) return tile;
        }
        if (!anyOnBoard) return std::nullopt;
    }
}

Group MergeBotsBoard::GroupAt(Tile tile, const std::vector<Group>& queued) const {
    const std::optional<Bot>& bot = At(tile);
    if (!bot || IsDead(tile)) return {};
    if (std::ranges::any_of(queued, [&](const Group& group) { return group.Holds(bot->id); })) return {};
    Group group{.bots = {bot->id}, .target = bot->id, .tile = tile};
    Connect(*this, tile, *bot, group);
    return group;
}

bool MergeBotsBoard::IsValid(const Group& group) const {
    if (group.bots.size() < 3) return false;
    const std::optional<Tile> tile = TileOf(group.target);
    if (!tile) return false;
    const Bot& target = *At(*tile);
    // The merged robot needs a size of its own on the ladder: with 4 sizes, 0 to 3, a target of
    // size 2 may merge and one of size 3 may not.
    return target.type >= 0 && target.type < std::ssize(ladders) && target.size + 1 < ladders[target.type];
}

// Ids are left out, so boards that look alike share a key. A live robot of type 2 and size 1 gives
// "c1", a dead one "C1", and an exclamation mark follows where tile and robot disagree about being
// dead. The dimensions are not part of it, so keys compare only boards of one shape.
std::string MergeBotsBoard::Key() const {
    std::string key;
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (!cells[index]) {
            key += deadTiles[index] ? 'x' : '.';
            continue;
        }
        key += static_cast<char>((cells[index]->dead ? 'A' : 'a') + cells[index]->type);
        key += static_cast<char>('0' + cells[index]->size);
        if (deadTiles[index] != cells[index]->dead) key += '!';
    }
    for (const auto& [bot, tile] : aside) key += fmt::format("|{}{}@{},{}", bot.type, bot.size, tile.row, tile.column);
    return key;
}

// Gives how many robots come out one size bigger, then how many of the same size. 3 give (1, 0), 4
// give (1, 1), 5 and 6 give (2, 0), 7 give (2, 1), and 8 and 9 give (3, 0).
std::pair<int, int> MergeYield(int count) {
    if (count < 3) return {0, 0};
    if (count < 5) return {1, count == 4 ? 1 : 0};
    const int rest = count % 5;
    return {2 * (count / 5) + (rest == 3 || rest == 4 ? 1 : 0), rest == 2 ? 1 : 0};
}

std::optional<MergeBotsDrop> Drop(const MergeBotsBoard& board, Tile from, Tile to) {
    if (!board.OnBoard(from) || !board.OnBoard(to)) return std::nullopt;
    const std::optional<Bot> mover = board.At(from);
    if (!mover || mover->dead || board.IsDead(from)) return std::nullopt;
    MergeBotsDrop drop{.board = board, .landed = to};
    MergeBotsBoard& next = drop.board;
    // Emptied before the target is looked at, so that a robot dropped on its own tile does not
    // count as covering itself, and `from` stays free as a last resort.
    next.At(from).reset();
    std::optional<Bot> covered;
    if (next.IsDead(to)) {
        // Off a dead tile, to the first free live one near it; the robot that it covered stays where it is. The
        // tile that it left is free, and takes it when the search finds nothing else.
        drop.onDeadTile = true;
        drop.landed = next.FindFreeAdjacentTile(to, 1).value_or(from);
    } else {
        covered = std::exchange(next.At(to), std::nullopt);
    }
    next.At(drop.landed) = mover;
    Group group = next.GroupAt(drop.landed);
    // The covered robot is off the grid by now, so GroupAt cannot see it. With the mover and one
    // matching neighbour it makes the third that a merge needs.
    if (covered && !group.bots.empty() && CanMerge(*covered, *mover)) group.bots.push_back(covered->id);
    const bool willMerge = next.IsValid(group);
    if (willMerge) drop.queued.push_back(group);
    if (!covered) return drop;
    if (willMerge && group.Holds(covered->id)) {
        // It walks in with the group from under the robot that took its tile.
        next.aside.emplace_back(*covered, to);
        return drop;
    }
    const Tile aside = next.FindFreeAdjacentTile(to, 1).value_or(from);
    next.At(aside) = covered;
    drop.pushed = {covered->id, aside};
    // The pushed robot may form a group where it ends up; the queue is passed so that no robot is
    // in two groups.
    if (Group own = next.GroupAt(aside, drop.queued); next.IsValid(own)) drop.queued.push_back(std::move(own));
    return drop;
}

namespace {

/// Takes the robot off the grid, or from beside it, and says where it stood.
std::optional<std::pair<Bot, Tile>> TakeOff(MergeBotsBoard& board, int id) {
    if (const std::optional<Tile> tile = board.TileOf(id)) return std::pair(*std::exchange(board.At(*tile), {}), *tile);
    const auto aside = std::ranges::find_if(board.aside, [&](const auto& entry) { return entry.first.id == id; });
    if (aside == board.aside.end()) return std::nullopt;
    const std::pair<Bot, Tile> taken = *aside;
    board.aside.erase(aside);
    return taken;
}

}  // namespace

MergeBotsRound Resolve(const MergeBotsBoard& board, const std::vector<Group>& groups) {
    MergeBotsRound round{.board = board};
    MergeBotsBoard& next = round.board;
    std::vector<int> produced;
    for (const Group& group : groups) {
        MergeBotsBoard::Merge merge{.group = group};
        std::optional<Bot> target;
        std::vector<Tile> left;
        for (const int id : group.bots) {
            const std::optional<std::pair<Bot, Tile>> taken = TakeOff(next, id);
            if (!taken) continue;
            const auto& [bot, tile] = *taken;
            if (id == group.target) target = bot;
            left.push_back(tile);
            if (!next.IsDead(tile)) continue;
            next.SetDead(tile, false);
            merge.healed.push_back(tile);
        }
        if (!target) continue;
        const auto [bigger, same] = MergeYield(static_cast<int>(left.size()));
        for (int made = 0; made < bigger + same; ++made) {
            std::optional<Tile> tile = group.tile;
            if (made > 0) tile = next.FindFreeAdjacentTile(group.tile, 1);
            // The tiles that the group left are free, though the search may not look at them.
            if (!tile || next.At(*tile)) {
                const auto free = std::ranges::find_if(left, [&](Tile at) { return !next.At(at); });
                if (free == left.end()) break;
                tile = *free;
            }
            // Bigger robots are made first, so the group's own tile goes to one of them.
            const Bot& bot = next.Add(*tile, target->type, target->size + (made < bigger ? 1 : 0));
            merge.produced.emplace_back(bot, *tile);
            produced.push_back(bot.id);
        }
        round.merges.push_back(std::move(merge));
    }
    // Runs after all merges so that chains are judged on the finished board; only groups that
    // contain a new robot are found.
    for (const int id : produced) {
        const std::optional<Tile> tile = next.TileOf(id);
        if (!tile) continue;
        if (Group group = next.GroupAt(*tile, round.queued); next.IsValid(group)) round.queued.push_back(group);
    }
    return round;
}

// The loop ends because a valid group of three or more yields fewer robots than it takes. A move
// without a merge still returns its board; nothing comes back only when Drop refuses it.
std::optional<MergeBotsBoard> Move(const MergeBotsBoard& board, Tile from, Tile to) {
    std::optional<MergeBotsDrop> drop = Drop(board, from, to);
    if (!drop) return std::nullopt;
    MergeBotsRound round{.board = std::move(drop->board), .queued = std::move(drop->queued)};
    while (!round.queued.empty()) round = Resolve(round.board, round.queued);
    return std::move(round.board);
}

// Takes goal robots from anywhere on the board, whatever their size and whether or not they touch.
std::optional<Group> GoalGroup(const MergeBotsBoard& board) {
    Group group;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            const std::optional<Bot>& bot = board.At({row, column});
            if (!bot || bot->type != MergeBotsBoard::goalType) continue;
            // The one that came first on the board is the target.
            if (group.bots.empty() || bot->id < group.target) {
                group.target = bot->id;
                group.tile = {row, column};
            }
            group.bots.push_back(bot->id);
        }
    }
    if (group.bots.size() < 3) return std::nullopt;
    std::ranges::stable_partition(group.bots, [&](int id) { return id == group.target; });
    return group;
}

}  // namespace orvex
