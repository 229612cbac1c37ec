/*
 * Turns authored board data into checked settings and then into the plain board that the puzzle
 * plays on. Each Describe registers the fields, and each Read fills them from a Value, which for
 * cells and pieces may be a map or a short list. The difficulty's own Read fills its lists first
 * and then checks them against each other: the cells, then the pieces on those cells, then the
 * counts. Board() repeats none of these checks, so it relies on settings that have passed Read.
 */
#include "puzzles/boxpush/BoxPushDifficultySetting.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

/// The colours that a barrel and a pad can have.
bool IsBarrel(BoxPushElementType type) {
    // Decided by exclusion, so a new value in BoxPushElementType counts as a barrel colour until
    // it is named here.
    return type != BoxPushElementType::Player && type != BoxPushElementType::Obstacle;
}

/// `[row, column]` and an optional name after them.
template <class E>
void ReadShort(const Value& value, Int2& gridPos, E& name) {
    const std::vector<Value> items = value.Items();
    if (items.size() < 2 || items.size() > 3) value.Fail("expected [row, column] or [row, column, NAME]");
    gridPos = Int2(items[0].Integer(), items[1].Integer());
    // With two items `name` keeps the value it had, which is how a short cell without a colour
    // stays Player.
    if (items.size() == 3) name = items[2].As<E>();
}

}  // namespace

ENGINE_CLASS(BoxPushCellSetting);
void BoxPushCellSetting::Describe(Class<BoxPushCellSetting>& c) {
    c.Field("gridPos", &BoxPushCellSetting::gridPos)
        .Field("cellType", &BoxPushCellSetting::cellType)
        .Field("color", &BoxPushCellSetting::color);
}

void BoxPushCellSetting::Read(const Value& value) {
    if (value.IsMap()) return ReadFields(value, *this);
    ReadShort(value, gridPos, color);
    // The short form has no place for a type, so it follows from the colour: [2, 3] leaves Player
    // and gives Empty, while [2, 3, Red] gives Destination.
    cellType = color == BoxPushElementType::Player ? BoxPushCellType::Empty : BoxPushCellType::Destination;
}

ENGINE_CLASS(BoxPushElementSetting);
void BoxPushElementSetting::Describe(Class<BoxPushElementSetting>& c) {
    c.Field("gridPos", &BoxPushElementSetting::gridPos).Field("elementType", &BoxPushElementSetting::elementType);
}

void BoxPushElementSetting::Read(const Value& value) {
    if (value.IsMap()) return ReadFields(value, *this);
    ReadShort(value, gridPos, elementType);
}

ENGINE_CLASS(BoxPushDifficultySetting);
void BoxPushDifficultySetting::Describe(Class<BoxPushDifficultySetting>& c) {
    c.Base<PuzzleDifficultySetting>()
        .Field("gridSize", &BoxPushDifficultySetting::gridSize)
        .Required()
        .Field("cells", &BoxPushDifficultySetting::cells)
        .Field("elements", &BoxPushDifficultySetting::elements);
}

void BoxPushDifficultySetting::Read(const Value& value) {
    ReadFields(value, *this);
    if (gridSize.x < 1 || gridSize.y < 1 || gridSize.x > largestSide || gridSize.y > largestSide) {
        value["gridSize"].Fail(fmt::format("a grid has 1 to {} rows and columns", largestSide));
    }
    const auto inside = [&](Int2 cell) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < gridSize.x && cell.y < gridSize.y;
    };
    const std::vector<Value> cellValues = value["cells"].Items();
    std::set<std::pair<int, int>> floor;
    std::map<BoxPushElementType, int> pads;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const BoxPushCellSetting& cell = cells[k];
        // The raw values serve only to report a failure at the entry that caused it. The whole
        // setting stands in when there is no raw entry for this index.
        const Value& where = k < cellValues.size() ? cellValues[k] : value;
        if (!inside(cell.gridPos))
            where.Fail(fmt::format("cell [{}, {}] is off the grid", cell.gridPos.x, cell.gridPos.y));
        if (!floor.insert({cell.gridPos.x, cell.gridPos.y}).second) {
            where.Fail(fmt::format("cell [{}, {}] comes twice", cell.gridPos.x, cell.gridPos.y));
        }
        if (cell.cellType == BoxPushCellType::Wall) where.Fail("the cells are floor and pads; walls are where none is");
        const bool pad = cell.cellType == BoxPushCellType::Destination;
        // Both sides must agree: a pad with Player or Obstacle fails, and so does a floor cell
        // coloured Red.
        if (pad != IsBarrel(cell.color)) {
            where.Fail(pad ? "a pad takes the colour of a barrel" : "a floor cell has the colour Player");
        }
        if (pad) ++pads[cell.color];
    }
    if (pads.empty()) value.Fail("a board needs a pad");

    const std::vector<Value> elementValues = value["elements"].Items();
    std::set<std::pair<int, int>> taken;
    std::map<BoxPushElementType, int> barrels;
    int players = 0;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const BoxPushElementSetting& element = elements[k];
        const Value& where = k < elementValues.size() ? elementValues[k] : value;
        const std::pair cell{element.gridPos.x, element.gridPos.y};
        // `floor` holds pads as well as floor cells, and walls are never listed, so this one
        // lookup also refuses pieces that are off the grid.
        if (!floor.contains(cell)) {
            where.Fail(fmt::format("[{}, {}] is no floor or pad", element.gridPos.x, element.gridPos.y));
        }
        if (!taken.insert(cell).second) {
            where.Fail(fmt::format("two pieces stand on [{}, {}]", element.gridPos.x, element.gridPos.y));
        }
        if (element.elementType == BoxPushElementType::Player) ++players;
        ++barrels[element.elementType];
    }
    if (players != 1) value.Fail(fmt::format("a board has one player, not {}", players));
    for (const auto& [color, count] : pads) {
        // Spare barrels are allowed, too few are not: two Red pads with one Red barrel fail. The
        // lookup gives 0 for a colour with no barrel.
        if (barrels[color] < count) {
            value.Fail(fmt::format("{} {} pads and only {} such barrels", count, EnumName(color), barrels[color]));
        }
    }
}

// Starts from walls and opens the authored cells. Pieces keep the order of `elements`, and
// BoxPushPuzzle::ReadBoard depends on that order when it pairs pieces by index.
BoxPushBoard BoxPushDifficultySetting::Board() const {
    BoxPushBoard board = BoxPushBoard::Walled(gridSize.x, gridSize.y);
    for (const BoxPushCellSetting& cell : cells) board.SetCell(cell.gridPos, cell.cellType, cell.color);
    for (const BoxPushElementSetting& element : elements) {
        // Taken before the push, so the size is the index that the player is about to get.
        if (element.elementType == BoxPushElementType::Player) board.player = static_cast<int>(board.pieces.size());
        board.pieces.push_back({element.elementType, element.gridPos});
    }
    return board;
}

}  // namespace orvex
