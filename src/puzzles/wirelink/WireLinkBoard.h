#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace orvex {

enum class WireLinkColor { None, Blue, Green, Purple, Red, Yellow, Cyan, Orange, Pink, LightGreen, Brown };
enum class WireLinkTileType { Goal, Line };

/// A cell of the board as a row and a column. Row 0 is the top one, column 0 the leftmost.
using WireLinkPos = engine::Int2;

/// The direction steps by direction index: right, down, left, up. A direction index d is a turn of d quarters
/// clockwise seen from above, from pieces that point right.
inline constexpr WireLinkPos wireLinkSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

/// One cell: a goal socket of a colour, or a wire cell that a wire may run through.
///
/// A wire cell's state is 0 empty, 1 straight, 2 corner or 3 wire end, turned by its rotation. A goal's state is the
/// direction from it to the first cell of its wire, or -1 when no wire leaves it. The saved fields hold the state at
/// the end of the last drag, so that what a drag takes over can be given back while it goes on.
struct WireLinkCell {
    WireLinkTileType type = WireLinkTileType::Line;
    WireLinkColor color = WireLinkColor::None;
    WireLinkPos gridPos{0};
    int state = 0;
    int rotation = 0;
    int savedState = 0;
    int savedRotation = 0;
    WireLinkColor savedColor = WireLinkColor::None;
    /// The colour before the last change.
    WireLinkColor prevColor = WireLinkColor::None;
    /// A goal that is on: a drag starts from it, or its pair is linked.
    bool toggled = false;

    bool IsGoal() const { return type == WireLinkTileType::Goal; }
    void SetColor(WireLinkColor newColor);
    void SaveState();
    void RevertState();
    void ResetState();
};

/// What a change of the board asks the scene to show or play, in the order it happened.
struct WireLinkEvent {
    enum class Kind {
        /// A goal switched on or off.
        Toggle,
        /// A piece of wire appears in a cell, in `color`.
        Created,
        /// A piece of wire vanishes from a cell; it was `color`.
        Destroyed,
        /// A wire grew into a cell.
        LineSound,
        /// A wire was cut or cleared.
        BreakSound,
        /// A wire reached its partner goal.
        ConnectSound,
    };
    Kind kind = Kind::LineSound;
    /// Into the board's cells; -1 for a sound.
    int cell = -1;
    WireLinkColor color = WireLinkColor::None;
    bool flag = false;

    bool operator==(const WireLinkEvent&) const = default;
};

class WireLinkBoard;

/// The wire of one colour: the goal that it is drawn from, the cells that it covers from there in order, and whether
/// it reaches the other goal of its pair. A drag grows it, cuts it back or restarts it; another colour drawn across it
/// cuts it, live, so that the cut heals when that drag retreats, and is settled at the release.
class WireLinkConnection {
public:
    explicit WireLinkConnection(WireLinkColor color) : color(color) {}

    /// Cells of the board, by index.
    std::vector<int> activeLines;
    int startGoal = -1;
    int goal1 = -1;
    int goal2 = -1;
    /// The head during a drag; none while the wire is its goal alone, and after each release.
    int currentLine = -1;
    WireLinkColor color;
    bool linked = false;
    /// While the wire is cut, the part on the finish goal's side is the one that survives.
    bool switchStartGoal = false;
    /// Indexes into `activeLines` of the cells that another colour has taken, ascending.
    std::vector<int> overlapedTileIds;
    /// The cut that bounds the surviving part.
    int overlapId = -1;

    int FinishGoal() const { return startGoal == goal1 ? goal2 : goal1; }

    void AddGoal(int goal);
    /// A drag begins on a goal or a cell of this wire, or comes back onto it.
    void StartConnection(WireLinkBoard& board, int startTile);
    /// The drag moved onto a cell that the board allows.
    void TileHovered(WireLinkBoard& board, int hovered);
    /// Clears the wire after `fromTile`, or all of it from a goal.
    void Interrupt(WireLinkBoard& board, int fromTile);
    /// Looks again at where another colour's drag has cut this wire.
    void CheckOverlap(WireLinkBoard& board);
    /// Settles the wire at a release.
    void UpdateState(WireLinkBoard& board);
    bool HasActiveTile(int tile) const;
    void UpdateActive(const WireLinkBoard& board);

    static int GetRotation(WireLinkPos from, WireLinkPos to);
    /// For a wire that enters `p2` from `p1` and leaves it towards `p3`.
    static int GetCornerRotation(WireLinkPos p1, WireLinkPos p2, WireLinkPos p3);
    /// 2, a corner, when the two lie diagonally next to each other; else 1, straight.
    static int GetLineType(WireLinkPos p1, WireLinkPos p2);

private:
    void SetCurrentLine(WireLinkBoard& board, int line);
    void UpdateCurrentLineState(WireLinkBoard& board, int hovered);
    void SetUnfinishedState(WireLinkBoard& board, int tile);
};

/// What a release made of the board.
struct WireLinkDrop {
    /// A drag was under way.
    bool dropped = false;
    /// The wire that was drawn reaches its partner.
    bool linked = false;
    /// Every pair is linked and every wire cell covered.
    bool solved = false;
};

/// The rules of colour wires, apart from any scene: a grid of goals, in pairs of a colour, and of wire cells. A press
/// on a goal or a wire starts drawing that colour, and the drag lays it across neighbouring cells; reaching the other
/// goal links the pair. The board is solved when every pair is linked and every wire cell covered.
///
/// Each operation notes in `events` what the scene should show; the cells' states say the rest.
class WireLinkBoard {
public:
    struct Pair {
        WireLinkPos point1{0};
        WireLinkPos point2{0};
        WireLinkColor color = WireLinkColor::None;
    };

    WireLinkBoard() = default;
    WireLinkBoard(int rows, int columns, const std::vector<Pair>& pairs);

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    bool OutsideOfGrid(WireLinkPos pos) const;
    /// -1 outside the grid.
    int IndexOf(WireLinkPos pos) const;
    WireLinkCell& Cell(int index) { return cells.at(index); }
    const WireLinkCell& Cell(int index) const { return cells.at(index); }
    const std::vector<WireLinkCell>& Cells() const { return cells; }
    std::vector<WireLinkConnection>& Connections() { return connections; }
    const std::vector<WireLinkConnection>& Connections() const { return connections; }
    /// -1 when the board has no pair of that colour.
    int GetConnection(WireLinkColor color) const;
    /// The wire being drawn, or -1.
    int ActiveConnection() const { return activeConnection; }
    int LastHovered() const { return lastHovered; }

    /// A press on a cell. An empty wire cell starts nothing.
    void TileGrabbed(int tile);
    /// The pointer of the press is over a cell; it counts only where `CanMove` allows.
    void TileHovered(int tile);
    bool CanMove(int toTile) const;
    /// The press ends: a wire whose head lies next to its partner links, and the board settles.
    WireLinkDrop TileDropped();
    /// Every wire cell covered and every pair linked.
    bool CheckComplete() const;
    /// Back to the board as it was built.
    void Restart();

    /// Taken by the scene as it shows them.
    std::vector<WireLinkEvent> events;

private:
    friend class WireLinkConnection;

    void Toggle(int goal, bool flag);
    void Note(WireLinkEvent::Kind kind, int cell = -1, WireLinkColor color = WireLinkColor::None);
    void CheckConnectionAutocomplete();

    int rows = 0;
    int columns = 0;
    std::vector<WireLinkCell> cells;
    std::vector<WireLinkConnection> connections;
    int activeConnection = -1;
    int lastHovered = -1;
};

}  // namespace orvex
