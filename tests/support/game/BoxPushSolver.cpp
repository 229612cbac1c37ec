/*
 * Reads and writes box-pushing boards as text, and solves them breadth first with one push as one
 * level of the search. `Reach` floods the floor around the player, so walking costs nothing and
 * positions that differ just in where the player stands within one area share a key. `LiveCells`
 * and `IsFrozen` drop pushes after which the board could not be solved, before they are stored or
 * counted. Nodes keep the pushes alone; once a solved board is found, the chain is played again
 * from the start to fill in the walks between them.
 */
#include "support/game/BoxPushSolver.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace support {

using engine::Int2;
using orvex::BoxPushBoard;
using orvex::BoxPushCellType;
using orvex::BoxPushElementType;

namespace {

constexpr Int2 directions[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

const std::map<char, BoxPushElementType> colorLetters = {{'G', BoxPushElementType::Green},
                                                         {'R', BoxPushElementType::Red},
                                                         {'B', BoxPushElementType::Blue},
                                                         {'P', BoxPushElementType::Purple},
                                                         {'Y', BoxPushElementType::Yellow}};

// Looks the colour table up backwards. What is neither a colour nor an obstacle comes out as the
// player's '@'.
char LetterOf(BoxPushElementType type) {
    for (const auto& [letter, color] : colorLetters) {
        if (color == type) return letter;
    }
    return type == BoxPushElementType::Obstacle ? 'O' : '@';
}

bool IsBarrel(BoxPushElementType type) {
    return type != BoxPushElementType::Player && type != BoxPushElementType::Obstacle;
}

/// The cells that the player can reach, each with its distance, or -1; what stands on the board blocks the way.
struct Reach {
    // Floods outwards from `from`, so the first distance a cell gets is its shortest. The player's
    // own piece blocks its cell too, which does no harm: the start gets its 0 without being
    // tested. The board is kept by reference and has to outlive this object.
    Reach(const BoxPushBoard& board, Int2 from) : board(board), distance(board.rows * board.columns, -1) {
        std::vector<bool> blocked(distance.size(), false);
        for (const BoxPushBoard::Piece& piece : board.pieces) blocked[Index(piece.cell)] = true;
        std::deque<Int2> queue{from};
        distance[Index(from)] = 0;
        while (!queue.empty()) {
            const Int2 cell = queue.front();
            queue.pop_front();
            for (const Int2 direction : directions) {
                const Int2 next = cell + direction;
                if (!board.CanStand(next) || blocked[Index(next)] || distance[Index(next)] >= 0) continue;
                distance[Index(next)] = distance[Index(cell)] + 1;
                queue.push_back(next);
            }
        }
    }

    // Row by row: with 5 columns, cell (2, 3) is 2 * 5 + 3 = 13. The cell must be on the board, as
    // nothing is checked here.
    int Index(Int2 cell) const { return cell.x * board.columns + cell.y; }
    // The bounds come first, since callers ask about neighbours that may lie off the board.
    bool Reaches(Int2 cell) const { return board.IsInside(cell) && distance[Index(cell)] >= 0; }
    /// The first of the cells reached, which names the whole area.
    int First() const {
        // The lowest index reached is the same from wherever in the area the player starts, which
        // is what lets it stand for the area in a key.
        return static_cast<int>(std::ranges::find_if(distance, [](int d) { return d >= 0; }) - distance.begin());
    }
    /// A shortest walk to `to`, which it reaches.
    std::vector<Int2> WalkTo(Int2 to) const {
        std::vector<Int2> steps;
        // Goes back from `to` through cells one step nearer each time, noting the direction that
        // leads forwards, until it meets distance 0. The steps come out last first and are turned
        // round below. A cell that was not reached has -1 and would give an empty walk.
        for (Int2 cell = to; distance[Index(cell)] > 0;) {
            for (const Int2 direction : directions) {
                const Int2 back = cell - direction;
                if (Reaches(back) && distance[Index(back)] == distance[Index(cell)] - 1) {
                    steps.push_back(direction);
                    cell = back;
                    break;
                }
            }
        }
        std::ranges::reverse(steps);
        return steps;
    }

    const BoxPushBoard& board;
    std::vector<int> distance;
};

/// For each pad colour with just as many barrels as pads, where one of its barrels may stand and still be pushed onto
/// one of its pads over an empty floor. Each such barrel must end on a pad, so it may go nowhere else.
std::map<BoxPushElementType, std::vector<bool>> LiveCells(const BoxPushBoard& board) {
    // Barrels less pads for each colour: two red barrels and two red pads give 0, a third barrel
    // gives 1. With one to spare, a barrel may be left anywhere, so that colour gets no entry in
    // the result.
    std::map<BoxPushElementType, int> balance;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            if (board.TypeAt({row, column}) == BoxPushCellType::Destination) --balance[board.ColorAt({row, column})];
        }
    }
    for (const BoxPushBoard::Piece& piece : board.pieces) ++balance[piece.type];
    std::map<BoxPushElementType, std::vector<bool>> live;
    for (const auto& [color, count] : balance) {
        if (count != 0 || !IsBarrel(color)) continue;
        std::vector<bool>& cells = live[color];
        cells.assign(board.rows * board.columns, false);
        // Spreads from the pads until a whole pass adds nothing. A cell joins when the player has
        // room behind it and the cell ahead is already live. In a walled corridor `#.r..#` the pad
        // in column 2 is live, then column 3, pushed left from column 4; columns 1 and 4 stay
        // dead, as a wall stands where the player would have to.
        for (bool grew = true; grew;) {
            grew = false;
            for (int row = 0; row < board.rows; ++row) {
                for (int column = 0; column < board.columns; ++column) {
                    const Int2 cell{row, column};
                    if (cells[row * board.columns + column] || !board.CanStand(cell)) continue;
                    bool alive = board.TypeAt(cell) == BoxPushCellType::Destination && board.ColorAt(cell) == color;
                    for (const Int2 d : directions) {
                        const Int2 to = cell + d;
                        alive = alive ||
                                (board.CanStand(cell - d) && board.CanStand(to) && cells[to.x * board.columns + to.y]);
                    }
                    if (alive) cells[row * board.columns + column] = grew = true;
                }
            }
        }
    }
    return live;
}

/// Whether the piece on `cell` is frozen in a square of walls and pieces that can never move again, while one of them
/// still has to: a barrel off its pad, or anything on a pad that is not its own.
bool IsFrozen(const BoxPushBoard& board, Int2 cell, const std::map<BoxPushElementType, std::vector<bool>>& live) {
    // The upper left corners of the four 2 by 2 squares that contain the cell: for (3, 4) they are
    // (2, 3), (2, 4), (3, 3) and (3, 4).
    for (const Int2 corner : {Int2(-1, -1), Int2(-1, 0), Int2(0, -1), Int2(0, 0)}) {
        bool closed = true;
        bool wrong = false;
        for (const Int2 offset : {Int2(0, 0), Int2(0, 1), Int2(1, 0), Int2(1, 1)}) {
            const Int2 at = cell + corner + offset;
            // A cell where nothing can stand counts as a wall and helps to close the square.
            if (!board.CanStand(at)) continue;
            const int piece = board.PieceAt(at);
            // Bare floor leaves room to move, and so does the player, who can walk off.
            if (piece < 0 || piece == board.player) {
                closed = false;
                break;
            }
            const BoxPushElementType type = board.pieces[piece].type;
            const bool onPad = board.TypeAt(at) == BoxPushCellType::Destination;
            // Off the pads, a piece matters just when its colour is in `live`, where every barrel
            // is needed. Obstacles and colours with barrels to spare may freeze there.
            if (onPad ? board.ColorAt(at) != type : live.contains(type)) wrong = true;
        }
        if (closed && wrong) return true;
    }
    return false;
}

// Adds the area as two bytes, high one first: 300 becomes 1 and 44. Areas stay distinct up to
// 65535.
std::string KeyOf(const BoxPushBoard& board, int area) {
    return board.Key() + static_cast<char>(area >> 8) + static_cast<char>(area & 0xff);
}

// A position just after a push. The first node has parent -1, and its `from` and `direction` are
// not used.
struct Node {
    BoxPushBoard board;
    int parent;
    /// Where the player stood to push, and which way.
    Int2 from;
    Int2 direction;
};

}  // namespace

BoxPushBoard BoxPushBoardOf(const std::vector<std::string>& rows, BoxPushElementType padColor) {
    // The longest row sets the width. Shorter rows keep what `Walled` put in their missing cells,
    // just as '#' does.
    const int columns = rows.empty() ? 0 : static_cast<int>(std::ranges::max(rows, {}, &std::string::size).size());
    BoxPushBoard board = BoxPushBoard::Walled(static_cast<int>(rows.size()), columns);
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const char letter = rows[row][column];
            const Int2 cell{row, column};
            // Found for either case of a colour letter, so the case has to be tested as well: 'g'
            // makes a green pad, 'G' plain floor with a green barrel on it.
            const auto upper = colorLetters.find(static_cast<char>(std::toupper(letter)));
            if (letter == '#') continue;
            if (letter == '*' || letter == '+') {
                board.SetCell(cell, BoxPushCellType::Destination, padColor);
            } else if (upper != colorLetters.end() && std::islower(letter)) {
                board.SetCell(cell, BoxPushCellType::Destination, upper->second);
            } else {
                board.SetCell(cell, BoxPushCellType::Empty);
            }
            if (letter == '@' || letter == '+') {
                board.player = static_cast<int>(board.pieces.size());
                board.pieces.push_back({BoxPushElementType::Player, cell});
            } else if (letter == 'O') {
                board.pieces.push_back({BoxPushElementType::Obstacle, cell});
            } else if (letter == '*') {
                board.pieces.push_back({padColor, cell});
            } else if (upper != colorLetters.end() && std::isupper(letter)) {
                board.pieces.push_back({upper->second, cell});
            } else if (letter != '.' && (upper == colorLetters.end())) {
                // A small colour letter gets this far without a piece and is fine; a letter with
                // no meaning, even a space, throws.
                throw std::invalid_argument(std::string("no board letter ") + letter);
            }
        }
    }
    return board;
}

std::string BoxPushTextOf(const BoxPushBoard& board) {
    std::string text;
    for (int row = 0; row < board.rows; ++row) {
        if (row > 0) text += ' ';
        for (int column = 0; column < board.columns; ++column) {
            const Int2 cell{row, column};
            const BoxPushCellType type = board.TypeAt(cell);
            const int piece = board.PieceAt(cell);
            if (piece >= 0) {
                const BoxPushElementType standing = board.pieces[piece].type;
                // The '*' does not tell the colour, so reading the text back needs the right
                // `padColor`.
                const bool home = type == BoxPushCellType::Destination && board.ColorAt(cell) == standing;
                text += home ? '*' : LetterOf(standing);
            } else if (type == BoxPushCellType::Destination) {
                text += static_cast<char>(std::tolower(LetterOf(board.ColorAt(cell))));
            } else {
                text += type == BoxPushCellType::Wall ? '#' : '.';
            }
        }
    }
    return text;
}

std::optional<BoxPushSolution> SolveBoxPush(const BoxPushBoard& board, int limit) {
    if (board.player < 0) return std::nullopt;
    // Worked out once from the starting board and used for every later position.
    const std::map<BoxPushElementType, std::vector<bool>> live = LiveCells(board);
    std::vector<Node> nodes{{board, -1, {}, {}}};
    std::unordered_map<std::string, int> seen{{KeyOf(board, Reach(board, board.PlayerCell()).First()), 0}};
    std::deque<int> queue{0};
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        if (nodes[index].board.IsSolved()) {
            std::vector<int> chain;
            for (int at = index; nodes[at].parent >= 0; at = nodes[at].parent) chain.push_back(at);
            std::ranges::reverse(chain);
            BoxPushSolution solution{.pushes = static_cast<int>(chain.size()),
                                     .explored = static_cast<int>(seen.size())};
            // The nodes set the player straight down beside each barrel, so the real walks are
            // found here, on a board that is played along step by step. `value()` throws if the
            // game refuses a step.
            BoxPushBoard played = board;
            for (const int at : chain) {
                std::vector<Int2> steps = Reach(played, played.PlayerCell()).WalkTo(nodes[at].from);
                steps.push_back(nodes[at].direction);
                for (const Int2 step : steps) {
                    played = orvex::Move(played, step).value().board;
                    solution.steps.push_back(step);
                }
            }
            return solution;
        }
        // Its own copy: the nodes grow meanwhile.
        const BoxPushBoard current = nodes[index].board;
        const Reach reach(current, current.PlayerCell());
        for (int piece = 0; piece < std::ssize(current.pieces); ++piece) {
            // Uses the starting board's index for the player throughout, which counts on pieces
            // keeping their places in `pieces` from move to move.
            if (piece == board.player) continue;
            for (const Int2 direction : directions) {
                // The player pushes from the opposite side: a barrel at (2, 3) going (0, 1) is
                // pushed from (2, 2).
                const Int2 from = current.pieces[piece].cell - direction;
                if (!reach.Reaches(from)) continue;
                BoxPushBoard standing = current;
                standing.pieces[board.player].cell = from;
                std::optional<orvex::BoxPushStep> next = orvex::Move(standing, direction);
                if (!next) continue;
                const BoxPushBoard::Piece& moved = next->board.pieces[next->pushed];
                const auto alive = live.find(moved.type);
                // A type without an entry in `live`, such as an obstacle, may go anywhere.
                if (alive != live.end() && !alive->second[moved.cell.x * board.columns + moved.cell.y]) continue;
                if (IsFrozen(next->board, moved.cell, live)) continue;
                const std::string key = KeyOf(next->board, Reach(next->board, next->board.PlayerCell()).First());
                if (!seen.try_emplace(key, static_cast<int>(nodes.size())).second) continue;
                // `seen` includes the start, and the search gives up on the first new position
                // beyond the limit.
                if (std::ssize(seen) > limit) return std::nullopt;
                nodes.push_back({std::move(next->board), index, from, direction});
                queue.push_back(static_cast<int>(nodes.size()) - 1);
            }
        }
    }
    return std::nullopt;
}

}  // namespace support
