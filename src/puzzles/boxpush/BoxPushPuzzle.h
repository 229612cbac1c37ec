#pragma once

#include <array>
#include <utility>
#include <vector>

#include "puzzles/boxpush/BoxPushBoard.h"
#include "puzzles/framework/Puzzle.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace orvex {

class BoxPushElement;
class BoxPushPlayer;
class BoxPushPuzzle;
class MaterialStyle;
class PuzzleInput;

/// A cell of the board: floor, a pad or a wall, which its template decides. It knows what stands on it.
class BoxPushCell : public engine::Component {
public:
    static void Describe(engine::Class<BoxPushCell>& c);

    BoxPushCellType type = BoxPushCellType::Empty;
    /// Player for floor and walls; a pad's barrel colour.
    BoxPushElementType color = BoxPushElementType::Player;
    /// Darkened on every other cell, like a chessboard.
    std::vector<engine::Ref<MaterialStyle>> styles;
    engine::Ref<BoxPushElement> element;
    engine::Int2 gridPos{0};

    /// None clears it.
    virtual void SetElement(engine::Ref<BoxPushElement> newElement);
    /// Floor or a pad.
    bool CanPlace() const;
    void SetDarkState(bool flag);
};

/// A pad, which lights up while it holds a barrel of its own colour, and at the end takes it down into the board.
class BoxPushDestinationCell : public BoxPushCell {
public:
    static void Describe(engine::Class<BoxPushDestinationCell>& c);

    engine::Ref<engine::ParticleEffect> matchParticle;
    engine::Ref<engine::ParticleEffect> completedParticle;
    /// The plate that sinks and turns with its barrel.
    engine::Ref<engine::Object> platform;
    bool isMatching = false;

    void SetElement(engine::Ref<BoxPushElement> newElement) override;
    /// The plate sinks and turns, with the barrel on it.
    void Completed();
    void OnElementInsert();
};

/// The player, a barrel or an obstacle on the board.
class BoxPushElement : public engine::Component {
public:
    static void Describe(engine::Class<BoxPushElement>& c);

    BoxPushElementType elementType = BoxPushElementType::Player;
    /// Seconds for a step.
    float moveSpeed = 0.2f;
    engine::Int2 gridPos{0};

    /// Instant: every tween ends at once, and it stands there facing the board's far side. Else it moves there.
    void SetPosition(engine::Int2 newGridPos, engine::Vec3 worldPos, bool instant);
    virtual void Move(engine::Int2 newGridPos, engine::Vec3 worldPos);
};

/// The little robot that the player walks. It turns to face each step before it goes.
class BoxPushPlayer : public BoxPushElement {
public:
    static void Describe(engine::Class<BoxPushPlayer>& c);

    /// With the triggers Walk and Idle.
    engine::Ref<engine::Animator> animator;
    engine::Ref<BoxPushPuzzle> puzzle;
    /// False while it is stepping.
    bool canMove = true;

    void Move(engine::Int2 newGridPos, engine::Vec3 worldPos) override;
    /// Where its right side must point, in the puzzle's root, to face along a step; zero for no step.
    static engine::Vec3 GetRotationDirection(engine::Int2 delta);
    void MoveComplete();
};

/// Pushing barrels onto the pads of their colours. A swipe walks the robot a cell; walking into a barrel pushes it
/// on, when the cell beyond it is free floor. Grey obstacles push the same way, and belong on no pad.
///
/// Its rules are `BoxPushBoard`'s: the scene only shows what `Move` made of the board.
class BoxPushPuzzle : public Puzzle {
public:
    static void Describe(engine::Class<BoxPushPuzzle>& c);

    engine::Ref<PuzzleInput> input;
    /// Floor and pads, told apart by their colour.
    std::vector<engine::Asset<engine::Template>> cellTemplates;
    /// By element type; the first is the player.
    std::vector<engine::Asset<engine::Template>> elementTemplates;
    /// A plain wall, one beside a corner, and a corner.
    std::array<engine::Asset<engine::Template>, 3> walls;
    /// The inner frame: a straight piece, a plain one and a corner.
    std::array<engine::Asset<engine::Template>, 3> layer1Walls;
    /// The outer frame: a straight piece and a corner.
    std::array<engine::Asset<engine::Template>, 2> layer2Walls;
    engine::Ref<engine::Object> bottomHider;
    engine::Ref<engine::Object> shadow;
    engine::Ref<BoxPushPlayer> player;
    engine::Vec3 gridStart{0};
    float cellSize = 1;
    float distancePerTile = 0.2f;
    int distanceMinTiles = 56;

    /// Row by row.
    std::vector<engine::Ref<BoxPushCell>> grid;
    /// Each with its start cell, in the order they were made, which is the board's order of pieces.
    std::vector<std::pair<engine::Ref<BoxPushElement>, engine::Int2>> spawnedElements;

    /// What stands on the board now.
    const BoxPushBoard& Board() const { return board; }
    int Rows() const { return board.rows; }
    int Columns() const { return board.columns; }
    /// Null outside the grid.
    engine::Ref<BoxPushCell> CellAt(engine::Int2 gridPos) const;

    engine::Vec3 GetWorldPosition(engine::Int2 gridPos) const;
    void SpawnElement(BoxPushElementType type, BoxPushCell& cell);
    void SetGridCellElement(engine::Int2 gridPos, engine::Ref<BoxPushElement> element);
    void MoveElement(BoxPushElement& element, engine::Int2 gridPos, bool instant);
    engine::Ref<BoxPushElement> GetNeighbour(const BoxPushElement& element, engine::Int2 direction) const;
    bool ElementCanMove(const BoxPushElement& element, engine::Int2 direction) const;
    bool IsOutsideGrid(engine::Int2 gridPos) const;
    static bool IsBorderCell(int x, int y, int rows, int columns);
    static bool IsAdjacentToCorner(int x, int y, int distance, int rows, int columns);
    void FreeGrid();
    void OnGridUpdate();
    /// A step of the swipe input: (-1, 0) up the board, (0, 1) to the right.
    void OnSwipe(engine::Vec2 direction);

    void Complete() override;
    void Skip() override;
    void Restart() override;

protected:
    void Build() override;
    void EnableTutorialElements(bool flag) override;
    void TutorialStarted() override;
    void EnableTutorialStepElement() override;
    /// Also stops listening to the swipe input.
    void Destroyed() override;

private:
    engine::Asset<engine::Template> CellTemplate(BoxPushElementType color);
    void PlaceCell(BoxPushCell& cell, engine::Int2 gridPos);
    void CreateFirstBase();
    void CreateSecondBase();
    /// Puts it on the first free pad of its colour, or an obstacle on the first free floor.
    void SolveElement(BoxPushElement& element);
    /// The first cell of that type, and of that colour for a pad, that has nothing on it.
    engine::Ref<BoxPushCell> FirstFreeCell(BoxPushCellType type, BoxPushElementType color) const;
    /// The board as the cells and pieces of the scene have it.
    void ReadBoard();
    void Listen(bool flag);

    BoxPushBoard board;
    /// The colour of each of `cellTemplates`, read once.
    std::vector<BoxPushElementType> cellTemplateColors;
};

}  // namespace orvex
