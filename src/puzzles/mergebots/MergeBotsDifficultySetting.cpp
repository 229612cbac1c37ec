/*
 * Reads a merging-bots board from content, refuses one that breaks the rules and builds the
 * playable board from it. Each robot entry is read on its own first, as a map or as a list; the
 * board's Read then checks the size and places the robots one by one on a scratch board, so that
 * each is tested against those placed before it. The order of the checks matters, because later
 * lines index with values that earlier ones have refused when out of range. Board repeats the
 * placing for the game.
 */
#include "puzzles/mergebots/MergeBotsDifficultySetting.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(MergeBotsTileSetting);
void MergeBotsTileSetting::Describe(Class<MergeBotsTileSetting>& c) {
    c.Field("tile", &MergeBotsTileSetting::tile)
        .Field("deadState", &MergeBotsTileSetting::deadState)
        .Field("botType", &MergeBotsTileSetting::botType)
        .Field("botSize", &MergeBotsTileSetting::botSize);
}

// The list [1, 2, 0, 1, dead] gives row 1, column 2, type 0, size 1 and a dead robot; with four
// entries the robot is alive.
void MergeBotsTileSetting::Read(const Value& value) {
    if (value.IsMap()) return ReadFields(value, *this);
    const std::vector<Value> items = value.Items();
    if (items.size() != 4 && items.size() != 5) value.Fail("a robot is [row, column, type, size], or that and dead");
    tile = Vec2(items[0].Number(), items[1].Number());
    botType = items[2].Integer();
    botSize = items[3].Integer();
    if (items.size() == 5 && !items[4].Is("dead")) items[4].Fail("the fifth entry of a robot can only be dead");
    deadState = items.size() == 5;
}

ENGINE_CLASS(MergeBotsDifficultySetting);
void MergeBotsDifficultySetting::Describe(Class<MergeBotsDifficultySetting>& c) {
    c.Base<PuzzleDifficultySetting>()
        .Field("gridSize", &MergeBotsDifficultySetting::gridSize)
        .Field("mergeBotSettings", &MergeBotsDifficultySetting::mergeBotSettings);
}

void MergeBotsDifficultySetting::Read(const Value& value) {
    ReadFields(value, *this);
    // Rows and Columns cut off fractions, so a height of 4.5 would pass the range test as 4
    // without this.
    const auto whole = [](float number) { return number == std::floor(number); };
    if (!whole(gridSize.x) || !whole(gridSize.y) || Rows() < fewestRows || Columns() < fewestRows ||
        Rows() > mostSide || Columns() > mostSide) {
        value.Fail(fmt::format("a board has {} to {} rows and columns", fewestRows, mostSide));
    }
    MergeBotsBoard board = MergeBotsBoard::Empty(Rows(), Columns());
    for (const MergeBotsTileSetting& bot : mergeBotSettings) {
        const MergeBotsBoard::Tile tile{static_cast<int>(bot.tile.x), static_cast<int>(bot.tile.y)};
        const std::string where = fmt::format("the robot at ({}, {})", bot.tile.x, bot.tile.y);
        // The cast cuts toward zero, so a row of -0.5 would land on row 0; the whole-number tests
        // catch it. This must come before At, which takes a tile of the board.
        if (!whole(bot.tile.x) || !whole(bot.tile.y) || !board.OnBoard(tile)) value.Fail(where + " is off the board");
        if (board.At(tile)) value.Fail(where + " stands on another");
        const std::vector<int>& ladders = MergeBotsBoard::standardLadders;
        if (bot.botType < 0 || bot.botType >= std::ssize(ladders)) {
            value.Fail(fmt::format("{} has no type {}", where, bot.botType));
        }
        // Reads the ladder only once the type is known to be in range. Type 3 has two sizes, so 0
        // and 1 pass and 2 fails.
        if (bot.botSize < 0 || bot.botSize >= ladders[bot.botType]) {
            value.Fail(fmt::format("{} has no size {}", where, bot.botSize));
        }
        board.Add(tile, bot.botType, bot.botSize, bot.deadState);
    }
    if (board.IsSolved()) value.Fail("the board starts solved");
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            // Tries every tile, because a group is only found from a live one; dead robots that it
            // touches count toward the three.
            if (board.IsValid(board.GroupAt({row, column}))) {
                value.Fail(fmt::format("the robots at ({}, {}) would merge at the first touch", row, column));
            }
        }
    }
}

// Adds the robots without tests, so the list must have passed Read. The ladders are the caller's
// and may differ from the standard ones that Read tests against.
MergeBotsBoard MergeBotsDifficultySetting::Board(const std::vector<int>& ladders) const {
    MergeBotsBoard board = MergeBotsBoard::Empty(Rows(), Columns());
    board.ladders = ladders;
    for (const MergeBotsTileSetting& bot : mergeBotSettings) {
        board.Add({static_cast<int>(bot.tile.x), static_cast<int>(bot.tile.y)}, bot.botType, bot.botSize,
                  bot.deadState);
    }
    return board;
}

}  // namespace orvex
