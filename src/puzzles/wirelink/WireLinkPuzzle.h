#pragma once

#include <vector>

#include "puzzles/framework/Puzzle.h"
#include "puzzles/wirelink/WireLinkBoard.h"

namespace orvex {

class WireLinkGoal;
class WireLinkTile;

/// Colour wires: pairs of goal sockets on a square grid. A press on a goal, or on its wire, starts drawing that
/// colour, and the drag lays the wire through neighbouring cells until it reaches the other goal of its pair. Drawn
/// across another colour, it cuts that wire. The board is solved when every pair is linked and every cell covered.
///
/// Its rules are `WireLinkBoard`'s: the cells only show what the board made of each press, move and release.
class WireLinkPuzzle : public Puzzle {
public:
    static void Describe(engine::Class<WireLinkPuzzle>& c);

    /// By colour: the wire cell first, then the goal of each colour.
    std::vector<engine::Asset<engine::Template>> tileTemplates;
    /// The tiles of a whole square board in one piece, by rows from `smallestFloor` up. A board that has one is laid
    /// with it, and its cells hide their own tiles.
    std::vector<engine::Asset<engine::Template>> floorTemplates;
    static constexpr int smallestFloor = 4;
    /// Where cell (0, 0) stands; its height is the scene's.
    engine::Vec3 gridStart{0};
    float cellSize = 1;
    /// The camera backs off so far for each cell beyond `distanceMinTiles`.
    float distancePerTile = 0.45f;
    int distanceMinTiles = 16;

    /// Row by row.
    std::vector<engine::Ref<WireLinkTile>> grid;
    engine::Ref<WireLinkGoal> tutorialStartGoal;
    engine::Ref<WireLinkGoal> tutorialEndGoal;

    const WireLinkBoard& Board() const { return board; }
    /// Null outside the grid.
    WireLinkTile* TileAt(WireLinkPos gridPos) const;
    /// In the puzzle's space.
    engine::Vec3 GetWorldPosition(WireLinkPos gridPos) const;

    void TileGrabbed(WireLinkTile& tile);
    void TileHovered(WireLinkTile& tile);
    void TileDropped();
    void Complete() override;
    void Restart() override;

protected:
    void Build() override;
    void EnableTutorialElements(bool flag) override;
    void TutorialStarted() override;
    void EnableTutorialStepElement() override;

private:
    /// Shows what the last operation made of the board: the cells' states, then its effects and sounds.
    void ShowBoard();
    std::vector<WireLinkGoal*> Goals() const;

    WireLinkBoard board;
};

}  // namespace orvex
