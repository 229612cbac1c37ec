/*
 * Reads a colour-wire board from its settings and turns it into the board that the rules play on.
 * `Read` fills the fields and then checks the size and each pair, reporting a bad pair at its own
 * entry in the data. `Board` converts the same fields to whole cells and relies on those checks,
 * as it makes none itself.
 */
#include "puzzles/wirelink/WireLinkDifficultySetting.h"

#include <cmath>
#include <set>

#include <fmt/core.h>

#include "engine/base/Names.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

/// Boards larger than this would not fit the screen.
constexpr int largestSide = 12;

// Cuts fractions off towards zero, so -0.5 becomes 0 and would pass for a cell inside the grid;
// that is why `Read` tests the numbers for being whole as well.
WireLinkPos CellOf(Vec2 gridPos) {
    return {static_cast<int>(gridPos.x), static_cast<int>(gridPos.y)};
}

}  // namespace

ENGINE_CLASS(WireLinkConnectionSetting);
void WireLinkConnectionSetting::Describe(Class<WireLinkConnectionSetting>& c) {
    c.Field("point1GridPos", &WireLinkConnectionSetting::point1GridPos)
        .Field("point2GridPos", &WireLinkConnectionSetting::point2GridPos)
        .Field("color", &WireLinkConnectionSetting::color);
}

ENGINE_CLASS(WireLinkDifficultySetting);
void WireLinkDifficultySetting::Describe(Class<WireLinkDifficultySetting>& c) {
    c.Base<PuzzleDifficultySetting>()
        .Field("gridSize", &WireLinkDifficultySetting::gridSize)
        .Field("connections", &WireLinkDifficultySetting::connections);
}

void WireLinkDifficultySetting::Read(const Value& value) {
    ReadFields(value, *this);
    const auto whole = [](float number) { return std::floor(number) == number; };
    // `Rows` and `Columns` drop fractions, so a size of 7.5 would otherwise count as 7.
    if (!whole(gridSize.x) || !whole(gridSize.y) || Rows() < 1 || Columns() < 1 || Rows() > largestSide ||
        Columns() > largestSide) {
        value.Fail(fmt::format("a board has from 1 to {} rows and columns", largestSide));
    }
    if (connections.empty()) value.Fail("a board needs pairs of goals");
    std::set<WireLinkColor> colors;
    std::set<std::pair<int, int>> taken;
    const std::vector<Value> items = value["connections"].Items();
    for (std::size_t k = 0; k < connections.size(); ++k) {
        const WireLinkConnectionSetting& pair = connections[k];
        const Value& where = k < items.size() ? items[k] : value;
        const std::string_view colorName = EnumName(pair.color);
        if (pair.color == WireLinkColor::None) where.Fail("a pair needs a colour");
        // The board finds a wire by its colour, and a wire has room for two goals only.
        if (!colors.insert(pair.color).second) where.Fail(fmt::format("{} makes two pairs", colorName));
        for (const Vec2 point : {pair.point1GridPos, pair.point2GridPos}) {
            const WireLinkPos cell = CellOf(point);
            if (!whole(point.x) || !whole(point.y) || cell.x < 0 || cell.y < 0 || cell.x >= Rows() ||
                cell.y >= Columns()) {
                where.Fail(fmt::format("{}'s goal at [{}, {}] is not a cell of the grid", colorName, point.x, point.y));
            }
            // The board keeps one colour for each cell, so of two goals on one cell the later
            // would replace the earlier.
            if (!taken.emplace(cell.x, cell.y).second) {
                where.Fail(fmt::format("{}'s goal at [{}, {}] shares its cell", colorName, cell.x, cell.y));
            }
        }
        const WireLinkPos apart = glm::abs(CellOf(pair.point1GridPos) - CellOf(pair.point2GridPos));
        // A wire links only through at least one cell of its own. Goals at (2,3) and (2,4) are 0 +
        // 1 apart and are refused; diagonal neighbours are 1 + 1 apart and pass.
        if (apart.x + apart.y == 1) where.Fail(fmt::format("{}'s goals are side by side", colorName));
    }
}

WireLinkBoard WireLinkDifficultySetting::Board() const {
    std::vector<WireLinkBoard::Pair> pairs;
    for (const WireLinkConnectionSetting& pair : connections) {
        pairs.push_back({CellOf(pair.point1GridPos), CellOf(pair.point2GridPos), pair.color});
    }
    return {Rows(), Columns(), pairs};
}

}  // namespace orvex
