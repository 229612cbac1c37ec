#pragma once

#include <vector>

#include "puzzles/dune/DuneBoard.h"
#include "puzzles/framework/Puzzle.h"

namespace engine {
class Animator;
class Light;
class ParticleEffect;
}  // namespace engine

namespace orvex {

class DunePuzzle;
class IdleRotator;
class MaterialStyle;
class PuzzleInput;

/// What stands on the board's cells: a fixed block, or (as `DuneBot`) a robot.
class DuneElement : public engine::Component {
public:
    static void Describe(engine::Class<DuneElement>& c);

    /// For a block, its shape in the puzzle's `blockTypes`.
    int sizeType = 0;
    /// (row, column); a block's is its anchor.
    engine::Int2 gridPos{0};
};

/// A floor cell of the board, and what stands on it.
class DuneCell : public engine::Component {
public:
    static void Describe(engine::Class<DuneCell>& c);

    engine::Ref<DuneElement> element;
    engine::Int2 gridPos{0};

    void SetElement(engine::Ref<DuneElement> newElement) { element = std::move(newElement); }
    /// `position` in the puzzle's root.
    void SetPos(engine::Int2 newGridPos, engine::Vec3 position);
};

/// A cell that lights up while a robot stands on it. Its lights and glow fade with `lightProgress`, and its spinning
/// ring speeds up while it is lit.
class DunePortal : public DuneCell {
public:
    static void Describe(engine::Class<DunePortal>& c);

    /// Off until the board is solved.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleEffect> electricity;
    engine::Ref<IdleRotator> rotator;
    std::vector<engine::Ref<engine::Light>> activeLights;
    /// Glows whose alpha follows the light.
    std::vector<engine::Ref<MaterialStyle>> renderersShadows;

    bool IsActive() const { return isActive; }
    float LightProgress() const { return lightProgress; }

    void UpdatePortal(float progress);
    /// Lights up or goes dark; nothing when it is so already.
    void Activate(bool flag);
    void Complete();

private:
    void Created() override;

    bool isActive = false;
    /// As authored.
    std::vector<float> lightIntensities;
    float lightProgress = 0;
};

/// A little robot on one wheel. It rolls a cell at a time, turning to face the way it goes, or bumps where it cannot.
class DuneBot : public DuneElement {
public:
    static void Describe(engine::Class<DuneBot>& c);

    /// Shown while it rolls.
    engine::Ref<engine::Object> trail;
    /// With the triggers "Walk" and "Idle" and the number "Offset".
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> wheel;
    /// How far towards the next cell a bump goes, as a share of the way.
    float tryMovePercentage = 0.35f;
    /// Seconds a cell.
    float moveSpeed = 0.2f;
    /// Degrees that the wheel turns for a cell.
    float tyreRotateAmount = 360;
    engine::Ref<DunePuzzle> puzzle;

    bool IsBusy() const { return busy; }

    /// Instant: there at once, facing the viewer. Otherwise it rolls there.
    void SetPosition(engine::Int2 newGridPos, engine::Vec3 position, bool instant);
    /// With `fail`, it only bumps towards `position` and comes back, keeping its cell.
    void Move(engine::Int2 towards, engine::Vec3 position, bool fail);
    void RotateTowards(engine::Int2 delta);
    /// The world direction that its right axis takes so that it faces along the step `delta`.
    engine::Vec3 GetRotationDirection(engine::Int2 delta) const;
    void MoveComplete();
    /// Spins and sinks into its portal.
    void Complete();

private:
    bool busy = false;
};

/// Sliding bots: identical robots on a walled grid with blocks and portals. A swipe moves every robot one cell that
/// way at once, nearest the wall first, and one whose next cell is the edge, a block or another robot bumps instead.
/// The board is solved when every portal holds a robot.
///
/// Its rules are `DuneBoard`'s: the scene shows what `Swipe` made of the board.
class DunePuzzle : public Puzzle {
public:
    static void Describe(engine::Class<DunePuzzle>& c);

    /// The swipes over the board.
    engine::Ref<PuzzleInput> input;
    /// By cell type: plain floor first, then the portal.
    std::vector<engine::Asset<engine::Template>> duneCellTemplates;
    engine::Asset<engine::Template> duneBotTemplate;
    /// By block index.
    std::vector<engine::Asset<engine::Template>> duneBlockTemplates;
    /// Authored facing outwards.
    engine::Ref<engine::Object> wallTop;
    engine::Ref<engine::Object> wallBottom;
    engine::Ref<engine::Object> wallLeft;
    engine::Ref<engine::Object> wallRight;
    /// The walls are stretched along their sides; the top and bottom ones by this much more at each end.
    float wallThickness = 0.3f;
    float cellSize = 1.5f;
    float distancePerTile = 0.25f;
    float distanceMinTiles = 25;

    /// In the order of the last swipe.
    std::vector<engine::Ref<DuneBot>> bots;
    /// Row by row.
    std::vector<engine::Ref<DunePortal>> portals;

    /// The robots in the order of `bots`, where the last swipe sends them.
    const DuneBoard& Board() const { return board; }
    int TutorialStep() const { return tutorialStep; }
    bool AnyBotBusy() const;

    /// In the puzzle's root.
    engine::Vec3 GetWorldPosition(engine::Int2 gridPos) const;
    engine::Ref<DuneCell> GetCell(engine::Int2 gridPos) const;
    engine::Ref<DuneElement> GetGridCellElement(engine::Int2 gridPos) const;
    void SetGridCellElement(engine::Int2 gridPos, engine::Ref<DuneElement> element);
    bool IsOutsideGrid(engine::Int2 gridPos) const { return board.IsOutside(gridPos); }
    int DistanceToBorder(engine::Int2 gridPos, engine::Int2 direction) const {
        return board.DistanceToBorder(gridPos, direction);
    }
    void MoveBot(DuneBot& bot, engine::Int2 gridPos, bool instant);

    void OnSwipe(engine::Vec2 direction);
    void Complete() override;
    void Skip() override;
    void Restart() override;

protected:
    void Build() override;
    void Destroyed() override;
    void EnableTutorialElements(bool flag) override;
    void TutorialStarted() override;
    void EnableTutorialStepElement() override;

private:
    void SpawnDuneBot(engine::Int2 gridPos);
    void SpawnBlock(engine::Int2 gridPos, int blockIndex);
    void PlaceWalls();
    void UpdatePortals();
    void OnSwipeTutorial();
    void ShowTutorialPointer(engine::Vec3 direction);
    void Listen(bool flag);
    /// Robot k of `bots` at once on cell k of `cells`, and `board` as they then stand.
    void Arrange(const std::vector<engine::Int2>& cells);

    DuneBoard board;
    std::vector<engine::Int2> robotPositions;
    /// Rows of columns.
    std::vector<std::vector<engine::Ref<DuneCell>>> grid;
    engine::Vec3 gridStart{0};
    int tutorialStep = 0;
};

}  // namespace orvex
