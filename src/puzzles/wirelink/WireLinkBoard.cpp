/*
 * Plays the colour-wire rules on plain data. A press picks the wire of the cell's colour, each
 * accepted hover grows that wire or cuts it back, and the other wires then look again at what it
 * has taken from them. During a drag only the live fields of a cell change; the saved ones keep
 * the board of the last release, so a cut wire can heal until the next release saves the cells and
 * settles the wires. Cells and wires find each other by index and colour, and what the scene
 * should show is queued in order in `events`.
 */
#include "puzzles/wirelink/WireLinkBoard.h"

#include <algorithm>
#include <utility>

namespace orvex {

using Kind = WireLinkEvent::Kind;

namespace {

constexpr int right = 0;
constexpr int down = 1;
constexpr int left = 2;
constexpr int up = 3;

// Gives -1 unless the step is exactly one cell along a row or a column, which is why `CanMove` can
// use it as its test for neighbours.
int DirectionOf(WireLinkPos step) {
    for (int direction = 0; direction < 4; ++direction) {
        if (step == wireLinkSteps[direction]) return direction;
    }
    return -1;
}

bool Diagonal(WireLinkPos a, WireLinkPos b) {
    const WireLinkPos difference = glm::abs(a - b);
    return difference.x == 1 && difference.y == 1;
}

}  // namespace

void WireLinkCell::SetColor(WireLinkColor newColor) {
    if (type == WireLinkTileType::Line) prevColor = color;
    color = newColor;
}

// Makes the live state the one that later drags fall back to. An emptied wire cell still holds its
// old wire's colour until this point; it is cleared before the colour is saved, so that a press on
// the empty cell starts nothing.
void WireLinkCell::SaveState() {
    savedState = state;
    savedRotation = rotation;
    if (IsGoal()) return;
    if (state == 0) SetColor(WireLinkColor::None);
    savedColor = color;
}

void WireLinkCell::RevertState() {
    if (IsGoal()) {
        state = savedState;
        rotation = savedRotation;
        return;
    }
    // Without this return, a cell that is already as saved would overwrite `prevColor` with its
    // own colour, and `CheckOverlap` could no longer tell which other colour held it last.
    if (state == savedState && rotation == savedRotation && color == savedColor) return;
    rotation = savedRotation;
    state = savedState;
    prevColor = color;
    color = savedColor;
}

void WireLinkCell::ResetState() {
    if (IsGoal()) {
        toggled = false;
        state = -1;
    } else {
        SetColor(WireLinkColor::None);
        rotation = 0;
        state = 0;
    }
    // Saving the empty state as well keeps a later drag from reverting the cell to a wire from
    // before the reset.
    SaveState();
}

void WireLinkConnection::AddGoal(int goal) {
    (goal1 < 0 ? goal1 : goal2) = goal;
}

bool WireLinkConnection::HasActiveTile(int tile) const {
    return std::ranges::find(activeLines, tile) != activeLines.end();
}

// Both tests are needed: a cell emptied during a drag keeps its colour until the release, while a
// reverted cell may be back in another wire's colour with a state of its own.
void WireLinkConnection::UpdateActive(const WireLinkBoard& board) {
    std::erase_if(activeLines, [&](int line) {
        const WireLinkCell& cell = board.Cell(line);
        return cell.color != color || cell.state == 0;
    });
}

// Cells that are not direct neighbours give 0, the same as a step to the right.
int WireLinkConnection::GetRotation(WireLinkPos from, WireLinkPos to) {
    return std::max(DirectionOf(to - from), 0);
}

// A corner piece joins two sides, so two ways of travel share each turn: right then down and up
// then left both join the left side to the lower one. For example, (0,0), (0,1), (1,1) goes right
// and then down, which gives 0. A run that does not bend gives 0 too.
int WireLinkConnection::GetCornerRotation(WireLinkPos p1, WireLinkPos p2, WireLinkPos p3) {
    const int in = DirectionOf(p2 - p1);
    const int out = DirectionOf(p3 - p2);
    if ((in == right && out == down) || (in == up && out == left)) return 0;
    if ((in == right && out == up) || (in == down && out == left)) return 1;
    if ((in == left && out == up) || (in == down && out == right)) return 2;
    if ((in == left && out == down) || (in == up && out == right)) return 3;
    return 0;
}

int WireLinkConnection::GetLineType(WireLinkPos p1, WireLinkPos p2) {
    return Diagonal(p1, p2) ? 2 : 1;
}

// Changes only the live colour, so `savedColor` still tells whose cell this was at the last
// release.
void WireLinkConnection::SetCurrentLine(WireLinkBoard& board, int line) {
    currentLine = line;
    board.Cell(line).SetColor(color);
    board.Note(Kind::LineSound);
}

// Cuts the wire back to the given cell, or clears it whole from a goal. That goal becomes the
// start, whichever of the two it is, so a wire can be redrawn from either end.
void WireLinkConnection::StartConnection(WireLinkBoard& board, int startTile) {
    Interrupt(board, startTile);
    // The cleared cells are still listed here, since `UpdateActive` drops them only at the end, so
    // the count is the wire's length before it was cut.
    if (startTile == startGoal && std::ssize(activeLines) >= 2) board.Note(Kind::BreakSound);
    if (!board.Cell(startTile).IsGoal()) {
        SetCurrentLine(board, startTile);
    } else {
        startGoal = startTile;
        board.Cell(startGoal).state = -1;
        board.Toggle(FinishGoal(), false);
        board.Cell(FinishGoal()).state = -1;
        currentLine = -1;
    }
    board.Toggle(startGoal, true);
    // Leaves the pressed cell as the last entry of `activeLines`, where `UpdateCurrentLineState`
    // expects the head.
    UpdateActive(board);
}

void WireLinkConnection::Interrupt(WireLinkBoard& board, int fromTile) {
    // An index of -1, from a wire that has no start goal yet, counts like a goal and clears
    // everything.
    const bool fromLine = fromTile >= 0 && !board.Cell(fromTile).IsGoal();
    for (auto line = activeLines.rbegin(); line != activeLines.rend(); ++line) {
        WireLinkCell& cell = board.Cell(*line);
        if (cell.state != 0) board.Note(Kind::Destroyed, *line, cell.color);
        if (fromLine && *line == fromTile) {
            SetUnfinishedState(board, *line);
            break;
        }
        // A cell won during this drag goes back to what it was at the last release, perhaps a
        // piece of another wire. A cell that was this wire's own by then is emptied, and its saved
        // fields stay as they were.
        if (cell.savedColor != cell.color) {
            cell.RevertState();
        } else {
            cell.state = 0;
            cell.rotation = 0;
        }
    }
    linked = false;
    board.Toggle(FinishGoal(), false);
    board.Cell(FinishGoal()).state = -1;
}

void WireLinkConnection::TileHovered(WireLinkBoard& board, int hovered) {
    // Coming back onto the wire shortens it to that cell, so no cell is listed twice.
    if (HasActiveTile(hovered) || hovered == startGoal) return StartConnection(board, hovered);
    WireLinkCell& cell = board.Cell(hovered);
    if (!cell.IsGoal()) {
        if (currentLine >= 0) {
            // The old head gets its final shape while it is still the last entry of `activeLines`;
            // only then does the new cell take its place.
            UpdateCurrentLineState(board, hovered);
        } else {
            board.Cell(startGoal).state = GetRotation(board.Cell(startGoal).gridPos, cell.gridPos);
        }
        // The colour and the list entry come before the shape, because `SetUnfinishedState` looks
        // the cell up in `activeLines` and compares its colour with the saved one.
        SetCurrentLine(board, hovered);
        activeLines.push_back(hovered);
        SetUnfinishedState(board, hovered);
        return;
    }
    // Goals are never authored side by side, so a wire reaches its partner through a head of its own; without one
    // there is nothing to link.
    if (currentLine < 0) return;
    const int finish = FinishGoal();
    board.Toggle(finish, true);
    board.Cell(finish).state = GetRotation(board.Cell(finish).gridPos, board.Cell(currentLine).gridPos);
    // `CheckConnectionAutocomplete` can come here again at the release for a wire that is already
    // linked, and the sound is not repeated then.
    if (!linked) board.Note(Kind::ConnectSound);
    linked = true;
    UpdateCurrentLineState(board, hovered);
}

// Shapes the head once the cell after it is known, from the cell before it, which is the start
// goal for a wire of one cell. With (0,0) before, the head at (0,1) and (1,1) next, the outer two
// lie diagonally, so the head becomes a corner with rotation 0; with (0,2) next it becomes a
// straight piece.
void WireLinkConnection::UpdateCurrentLineState(WireLinkBoard& board, int hovered) {
    const int before = std::ssize(activeLines) >= 2 ? activeLines[activeLines.size() - 2] : startGoal;
    WireLinkCell& head = board.Cell(currentLine);
    const WireLinkPos from = board.Cell(before).gridPos;
    const WireLinkPos to = board.Cell(hovered).gridPos;
    const bool corner = Diagonal(from, to);
    const int state = corner ? 2 : 1;
    const int rotation = corner ? GetCornerRotation(from, head.gridPos, to) : GetRotation(head.gridPos, to);
    if (state == head.state && rotation == head.rotation) return;
    head.rotation = rotation % 4;
    head.state = state;
}

// Turns the end piece away from the goal that its part of the wire hangs on. With `activeLines`
// {5, 6, 7} and tile 6, the neighbour is 5, or 7 when the finish goal's side survives. Past either
// end of the list the goal itself is the neighbour.
void WireLinkConnection::SetUnfinishedState(WireLinkBoard& board, int tile) {
    const auto found = std::ranges::find(activeLines, tile);
    if (found == activeLines.end()) return;
    const int index = static_cast<int>(found - activeLines.begin());
    const int towardOrigin = index + (switchStartGoal ? 1 : -1);
    const int neighbour = towardOrigin < 0                          ? startGoal
                          : towardOrigin >= std::ssize(activeLines) ? FinishGoal()
                                                                    : activeLines[towardOrigin];
    WireLinkCell& cell = board.Cell(tile);
    // This has to read the state before it is overwritten below. A cell that was empty, or that
    // was won during this drag, is reported as new.
    if (cell.state == 0 || cell.savedColor != cell.color) board.Note(Kind::Created, tile, color);
    const int rotation = GetRotation(board.Cell(neighbour).gridPos, cell.gridPos);
    if (cell.state == 3 && cell.rotation == rotation) return;
    cell.rotation = rotation % 4;
    cell.state = 3;
}

// Works the cut out afresh from the cells' colours and saved states after each step of another
// wire's drag, so the cut can grow, shrink or heal. Only the choice of the surviving side carries
// over from step to step.
void WireLinkConnection::CheckOverlap(WireLinkBoard& board) {
    overlapedTileIds.clear();
    WireLinkColor cutting = WireLinkColor::None;
    const int count = static_cast<int>(activeLines.size());
    for (int k = 0; k < count; ++k) {
        const WireLinkColor held = board.Cell(activeLines[k]).color;
        // Only one wire is drawn at a time, so the taken cells share one colour and the last one
        // read stands for them all.
        if (held == color) continue;
        overlapedTileIds.push_back(k);
        cutting = held;
    }
    if (overlapedTileIds.empty()) {
        // The wire heals as it was at the last release, its goals' stubs too: an unlinked wire's start stub comes
        // back with its first cell.
        if (linked) {
            board.Toggle(startGoal, true);
            board.Toggle(FinishGoal(), true);
        }
        // A wire that was never drawn has no start goal; `FinishGoal` then gives `goal1`, which is
        // still as it was saved.
        if (startGoal >= 0) board.Cell(startGoal).RevertState();
        board.Cell(FinishGoal()).RevertState();
        for (const int line : activeLines) board.Cell(line).RevertState();
        return;
    }
    // The side is chosen while a single cell is taken, and further taken cells do not change it.
    // In a linked wire of 5 cells cut at index 1, one cell lies before the cut and three after it,
    // so the finish side survives; cut at index 2 the sides are equal and the start side stays. An
    // unlinked wire always keeps its start side.
    if (overlapedTileIds.size() == 1) {
        const int cut = overlapedTileIds.front();
        switchStartGoal = linked && cut < count - 1 - cut;
    }
    // With indexes 1 and 2 taken, the finish side begins after 2 and the start side ends before 1.
    overlapId = switchStartGoal ? overlapedTileIds.back() : overlapedTileIds.front();
    const int finish = FinishGoal();
    // `linked` itself stays true until the release, so that a healed wire can light both goals
    // again.
    if (linked) {
        board.Toggle(startGoal, !switchStartGoal);
        board.Toggle(finish, switchStartGoal);
    }
    if (switchStartGoal) {
        // With no cell left between the cut and the goal, the goal shows no wire leaving it.
        if (overlapId == count - 1) {
            board.Cell(finish).state = -1;
        } else {
            board.Cell(finish).RevertState();
        }
        board.Cell(startGoal).state = -1;
    } else {
        if (overlapId == 0) {
            board.Cell(startGoal).state = -1;
        } else {
            board.Cell(startGoal).RevertState();
        }
        board.Cell(finish).state = -1;
    }
    bool broke = false;
    for (int k = 0; k < count; ++k) {
        WireLinkCell& cell = board.Cell(activeLines[k]);
        if (cell.color != color) continue;
        if (switchStartGoal ? k > overlapId : k < overlapId) {
            // The piece next to the cut becomes a wire end. Those farther off get their saved
            // shape back, since one of them may have been the end at an earlier step.
            if (k == overlapId + (switchStartGoal ? 1 : -1)) {
                SetUnfinishedState(board, activeLines[k]);
            } else {
                cell.RevertState();
            }
            continue;
        }
        // A cell that the drag has just handed back has its saved shape again and `prevColor`
        // equal to the cutting colour. If it still lies beyond the cut, it is emptied without an
        // event or a sound.
        if (cell.state != 0 && cell.prevColor != cutting) {
            board.Note(Kind::Destroyed, activeLines[k], cell.color);
            broke = true;
        }
        // The colour stays, so the next check still counts the cell as this wire's, and
        // `RevertState` can bring the piece back.
        cell.state = 0;
        cell.rotation = 0;
    }
    if (broke) board.Note(Kind::BreakSound);
}

void WireLinkConnection::UpdateState(WireLinkBoard& board) {
    currentLine = -1;
    // A part that survives on the finish side is turned round so that the list runs from its goal
    // again: {4, 5, 6} with 4 taken becomes {6, 5, 4}, and `UpdateActive` then drops 4.
    if (std::exchange(switchStartGoal, false)) {
        std::ranges::reverse(activeLines);
        startGoal = FinishGoal();
    }
    if (!overlapedTileIds.empty()) {
        linked = false;
        overlapedTileIds.clear();
        board.Toggle(goal1, false);
        board.Toggle(goal2, false);
    }
    UpdateActive(board);
}

WireLinkBoard::WireLinkBoard(int rows, int columns, const std::vector<Pair>& pairs)
    : rows(std::max(rows, 0)), columns(std::max(columns, 0)) {
    // The parameters hide the members of the same name, so `this->` is needed to get the sizes
    // that are clamped to zero.
    std::vector<WireLinkColor> colors(static_cast<std::size_t>(this->rows * this->columns), WireLinkColor::None);
    for (const Pair& pair : pairs) {
        for (const WireLinkPos point : {pair.point1, pair.point2}) {
            if (!OutsideOfGrid(point)) colors[IndexOf(point)] = pair.color;
        }
    }
    for (int row = 0; row < this->rows; ++row) {
        for (int column = 0; column < this->columns; ++column) {
            WireLinkCell& cell = cells.emplace_back();
            cell.gridPos = {row, column};
            const WireLinkColor color = colors[cells.size() - 1];
            if (color == WireLinkColor::None) continue;
            cell.type = WireLinkTileType::Goal;
            cell.color = cell.savedColor = color;
            cell.state = cell.savedState = -1;
            int connection = GetConnection(color);
            if (connection < 0) {
                connection = static_cast<int>(connections.size());
                connections.emplace_back(color);
            }
            // Goals are met row by row, so `goal1` is the upper one, or the left one within a row,
            // whichever point the pair names first.
            connections[connection].AddGoal(static_cast<int>(cells.size()) - 1);
        }
    }
}

bool WireLinkBoard::OutsideOfGrid(WireLinkPos pos) const {
    return pos.x < 0 || pos.y < 0 || pos.x >= rows || pos.y >= columns;
}

// Counts row by row, with the row in `x`: on 5 columns, (2,1) is 2 * 5 + 1 = 11. The constructor
// adds the cells in this same order.
int WireLinkBoard::IndexOf(WireLinkPos pos) const {
    return OutsideOfGrid(pos) ? -1 : pos.x * columns + pos.y;
}

int WireLinkBoard::GetConnection(WireLinkColor color) const {
    const auto found =
        std::ranges::find_if(connections, [&](const WireLinkConnection& wire) { return wire.color == color; });
    return found == connections.end() ? -1 : static_cast<int>(found - connections.begin());
}

void WireLinkBoard::Note(Kind kind, int cell, WireLinkColor color) {
    events.push_back({.kind = kind, .cell = cell, .color = color});
}

void WireLinkBoard::Toggle(int goal, bool flag) {
    if (goal < 0) return;
    WireLinkCell& cell = cells.at(goal);
    // `CheckOverlap` sets the goals again at each step; only a real change queues an event.
    if (cell.toggled == flag) return;
    cell.toggled = flag;
    events.push_back({.kind = Kind::Toggle, .cell = goal, .color = cell.color, .flag = flag});
}

void WireLinkBoard::TileGrabbed(int tile) {
    if (tile < 0 || tile >= std::ssize(cells)) return;
    const WireLinkCell& cell = cells[tile];
    if (!cell.IsGoal() && cell.color == WireLinkColor::None) return;
    lastHovered = tile;
    activeConnection = GetConnection(cell.color);
    if (activeConnection >= 0) connections[activeConnection].StartConnection(*this, tile);
}

bool WireLinkBoard::CanMove(int toTile) const {
    if (activeConnection < 0 || toTile < 0 || toTile >= std::ssize(cells) || lastHovered < 0) return false;
    const WireLinkConnection& wire = connections[activeConnection];
    const WireLinkCell& to = cells[toTile];
    const bool adjacent = DirectionOf(to.gridPos - cells[lastHovered].gridPos) >= 0;
    // Once linked, a wire can only be cut back along its own cells. Before that it may jump back
    // to any of them, but it grows by one neighbouring cell at a time, so a pointer that skips a
    // cell adds nothing.
    if (wire.linked) return wire.HasActiveTile(toTile);
    if (!to.IsGoal()) return adjacent || wire.HasActiveTile(toTile);
    return adjacent && to.color == wire.color;
}

void WireLinkBoard::TileHovered(int tile) {
    if (activeConnection < 0 || tile == lastHovered || !CanMove(tile)) return;
    lastHovered = tile;
    connections[activeConnection].TileHovered(*this, tile);
    // A retreat can hand cells back to any wire, so all the others are checked, after the drawn
    // one has changed.
    for (int other = 0; other < std::ssize(connections); ++other) {
        if (other != activeConnection) connections[other].CheckOverlap(*this);
    }
}

void WireLinkBoard::CheckConnectionAutocomplete() {
    WireLinkConnection& wire = connections[activeConnection];
    if (wire.currentLine < 0) return;
    const WireLinkPos head = cells[wire.currentLine].gridPos;
    for (const int direction : {up, left, right, down}) {
        const int neighbour = IndexOf(head + wireLinkSteps[direction]);
        if (neighbour < 0) continue;
        const WireLinkCell& cell = cells[neighbour];
        if (cell.IsGoal() && cell.color == wire.color && neighbour != wire.startGoal) {
            // Links as if the pointer had gone on to the goal. The other wires need no check,
            // since a goal takes no wire cell from them.
            wire.TileHovered(*this, neighbour);
            return;
        }
    }
}

WireLinkDrop WireLinkBoard::TileDropped() {
    if (activeConnection < 0) return {};
    CheckConnectionAutocomplete();
    WireLinkConnection& wire = connections[activeConnection];
    // Between drags only the goals of linked pairs stay lit.
    if (!wire.linked) Toggle(wire.startGoal, false);
    const bool linked = wire.linked;
    activeConnection = -1;
    // From here on a cut is final: the next drag heals back to what is saved now.
    for (WireLinkCell& cell : cells) cell.SaveState();
    for (WireLinkConnection& connection : connections) connection.UpdateState(*this);
    return {.dropped = true, .linked = linked, .solved = CheckComplete()};
}

bool WireLinkBoard::CheckComplete() const {
    const bool covered =
        std::ranges::none_of(cells, [](const WireLinkCell& cell) { return !cell.IsGoal() && cell.state == 0; });
    // Both conditions count, since every pair can be linked while some cells are still empty.
    return covered && std::ranges::all_of(connections, &WireLinkConnection::linked);
}

void WireLinkBoard::Restart() {
    activeConnection = -1;
    for (WireLinkConnection& connection : connections) connection.Interrupt(*this, connection.startGoal);
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        // The goal is switched off through `Toggle` before the reset, because `ResetState` clears
        // the flag without an event and the scene would not hear of it.
        if (cells[cell].IsGoal()) Toggle(cell, false);
        cells[cell].ResetState();
    }
    // Every wire starts again as it was built, so that no cell of an old wire is taken for its own.
    for (WireLinkConnection& connection : connections) {
        WireLinkConnection fresh(connection.color);
        fresh.goal1 = connection.goal1;
        fresh.goal2 = connection.goal2;
        connection = fresh;
    }
}

}  // namespace orvex
