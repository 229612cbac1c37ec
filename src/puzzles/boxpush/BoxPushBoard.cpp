/*
 * Holds the rules of a box-pushing grid, with no scene involved. Cell types and colours lie in two
 * flat arrays, row after row, while the pieces, the player among them, are a separate list with a
 * cell each. Move leaves the board it is given alone and returns a changed copy, which IsSolved
 * can test and Key can tell from others.
 */
#include "puzzles/boxpush/BoxPushBoard.h"

#include <algorithm>
#include <cstdlib>

namespace orvex {

using namespace engine;

BoxPushBoard BoxPushBoard::Walled(int rows, int columns) {
    BoxPushBoard board{.rows = rows, .columns = columns};
    board.types.assign(rows * columns, BoxPushCellType::Wall);
    board.colors.assign(rows * columns, BoxPushElementType::Player);
    return board;
}

bool BoxPushBoard::IsInside(Int2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < rows && cell.y < columns;
}

BoxPushCellType BoxPushBoard::TypeAt(Int2 cell) const {
    // With 4 columns, cell {2, 1} is at index 9. Outside the grid everything reads as wall, so
    // Move needs no bounds check of its own.
    return IsInside(cell) ? types[cell.x * columns + cell.y] : BoxPushCellType::Wall;
}

BoxPushElementType BoxPushBoard::ColorAt(Int2 cell) const {
    return IsInside(cell) ? colors[cell.x * columns + cell.y] : BoxPushElementType::Player;
}

void BoxPushBoard::SetCell(Int2 cell, BoxPushCellType type, BoxPushElementType color) {
    if (!IsInside(cell)) return;
    types[cell.x * columns + cell.y] = type;
    colors[cell.x * columns + cell.y] = color;
}

bool BoxPushBoard::CanStand(Int2 cell) const {
    return TypeAt(cell) != BoxPushCellType::Wall;
}

// The index of the first piece on the cell, the player included, or -1.
int BoxPushBoard::PieceAt(Int2 cell) const {
    const auto found = std::ranges::find(pieces, cell, &Piece::cell);
    return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

// Goes by destinations, so a piece standing elsewhere does not matter, and a board without
// destinations counts as solved.
bool BoxPushBoard::IsSolved() const {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Int2 cell{row, column};
            if (TypeAt(cell) != BoxPushCellType::Destination) continue;
            const int piece = PieceAt(cell);
            if (piece < 0 || pieces[piece].type != ColorAt(cell)) return false;
        }
    }
    return true;
}

// Sorting makes boards equal when two pieces of one type have swapped places. Walls and
// destinations are left out, so keys compare only boards of one layout, and rows and columns must
// stay below 256 to fit their byte. Type 2 at {3, 5} gives the bytes 2, 3, 5.
std::string BoxPushBoard::Key() const {
    std::vector<int> codes;
    for (const Piece& piece : pieces) {
        codes.push_back((static_cast<int>(piece.type) << 16) | (piece.cell.x << 8) | piece.cell.y);
    }
    std::ranges::sort(codes);
    std::string key;
    for (const int code : codes) {
        key += static_cast<char>(code >> 16);
        key += static_cast<char>((code >> 8) & 0xff);
        key += static_cast<char>(code & 0xff);
    }
    return key;
}

std::optional<BoxPushStep> Move(const BoxPushBoard& board, Int2 direction) {
    // Lets through just the four single steps, neither diagonals nor standing still.
    if (std::abs(direction.x) + std::abs(direction.y) != 1 || board.player < 0) return std::nullopt;
    const Int2 target = board.PlayerCell() + direction;
    if (!board.CanStand(target)) return std::nullopt;
    BoxPushStep step{.board = board, .pushed = board.PieceAt(target)};
    if (step.pushed >= 0) {
        const Int2 beyond = target + direction;
        // A wall, the edge or another piece behind the pushed one stops the move, so two in a row
        // cannot be pushed.
        if (!board.CanStand(beyond) || board.PieceAt(beyond) >= 0) return std::nullopt;
        step.board.pieces[step.pushed].cell = beyond;
    }
    step.board.pieces[board.player].cell = target;
    return step;
}

}  // namespace orvex
