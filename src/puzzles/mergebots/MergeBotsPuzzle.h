#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "puzzles/framework/Puzzle.h"
#include "puzzles/mergebots/MergeBotsBoard.h"

namespace orvex {

class MaterialStyle;
class MergeBotsPuzzle;

/// The robot templates of one type, smallest first. A type grows only while a bigger template exists.
struct MergeBotLevel {
    static void Describe(engine::Class<MergeBotLevel>& c);

    std::vector<engine::Asset<engine::Template>> sizes;
};

/// A decorative cube that floats around the board, where it was placed and how big.
struct BackgroundTile {
    BackgroundTile(engine::Vec3 position, float scale) : position(position), scale(scale) {}

    engine::Vec3 position;
    float scale;
};

/// One robot on the board. It is dragged, or selected and sent to a tapped tile; its body sits in `botContainer`,
/// which steps aside when another robot covers its tile and pulses toward a merge it would join.
class MergeBot : public PuzzlePart {
public:
    static void Describe(engine::Class<MergeBot>& c);

    /// Set in each size's template.
    int size = 0;
    engine::Ref<engine::Object> botContainer;
    /// The selection ring.
    engine::Ref<MaterialStyle> highlight;
    engine::Color validHighlight = engine::colors::white;
    engine::Color invalidHightlight = engine::Color::FromHex(0xE8674A);
    /// Seconds of the smoothing toward `targetPosition`.
    float easing = 0.08f;
    /// The container's resting place.
    engine::Vec3 initialContainerPos{0};
    /// Screen pixels the pointer travels before a press becomes a drag.
    float moveThreshold = 1;

    int type = 0;
    /// Its id on the puzzle's board.
    int id = -1;
    /// Row and column.
    MergeBotsBoard::Tile tile;
    MergeBotsBoard::Tile startTile;
    /// In the puzzle's space.
    engine::Vec3 targetPosition{0};
    bool isEnabled = true;
    bool doUpdate = true;
    bool dragging = false;
    bool merging = false;
    bool pointerDown = false;
    bool deadState = false;
    /// It has left `startTile` since the press.
    bool moved = false;
    bool pulsating = false;

    void Init(MergeBotsPuzzle& owner, int botType);
    void Highlight(bool flag, bool valid);
    void SetOnTile(MergeBotsBoard::Tile tilePos, engine::Vec3 newPos, bool instant);
    void MergeTo(engine::Vec3 mergePosition);
    void Pulsate(bool flag, engine::Vec3 target = engine::Vec3(0));
    void MoveAside(bool flag);
    void Enable(bool flag) { isEnabled = flag; }
    void SetDeadState(bool flag, bool instant);
    void UpdateColor(float progress);
    void PlayInteractSound();
    /// The goal robot flies off the board, after `delay`.
    void TakeOff(float delay);

private:
    void PointerPressed() override;
    void PointerReleased() override;
    void Update() override;
    void OnMerged();

    engine::Ref<MergeBotsPuzzle> puzzle;
    engine::Vec3 velocity{0};
    engine::Vec2 mouseStartPos{0};
    std::vector<engine::Ref<MaterialStyle>> styles;
    std::vector<engine::Color> originalColors;
};

/// A floor tile of the board. A tap on it sends the selected robot there. Dead, it is grey, and robots let go on it
/// walk off to a live one.
class MergeTile : public PuzzlePart {
public:
    static void Describe(engine::Class<MergeTile>& c);

    engine::Ref<MaterialStyle> grassStyle;
    engine::Ref<MaterialStyle> strainsStyle;
    engine::Color normalColor = engine::colors::white;

    bool isDead = false;
    /// The darker square of the checkerboard.
    bool darkState = false;
    MergeBotsBoard::Tile gridPos;
    engine::Ref<MergeBotsPuzzle> puzzle;

    void SetDeadState(bool flag, bool instant);
    void UpdateColor(float progress);

private:
    void PointerPressed() override;
    void PointerReleased() override { ClearPuzzlePart(); }
};

/// Merging robots on a board of floor tiles. Three or more of one type and size that touch side by side walk together
/// into bigger robots, taking along dead ones of their kind and healing the tiles under those. A robot of type 3 and
/// size 1 solves the board.
///
/// Its rules are `MergeBotsBoard`'s: the scene shows what `Drop` and `Resolve` made of the board.
class MergeBotsPuzzle : public Puzzle {
public:
    static void Describe(engine::Class<MergeBotsPuzzle>& c);

    static constexpr float postMoveMergeDelay = 0.5f;

    /// By type.
    std::vector<MergeBotLevel> mergeRobotLevels;
    engine::Asset<engine::Template> mergeTileTemplate;
    engine::Asset<engine::Template> mergeEffectTemplate;
    engine::Asset<engine::Template> landHealEffectTemplate;
    std::vector<engine::Asset<engine::Template>> backgroundTilesTemplates;
    /// The height of the tiles' tops.
    float gridY = 0;
    float distancePerTile = 0.2f;
    int distanceMinTiles = 25;
    int numberOfCubes = 20;
    float minScale = 1;
    float maxScale = 3;

    /// In creation order.
    std::vector<engine::Ref<MergeBot>> spawnedBots;

    /// What stands, as the rules see it: a drag changes it only when the robot is let go.
    const MergeBotsBoard& Board() const { return board; }
    MergeTile* TileAt(MergeBotsBoard::Tile tile) const;
    engine::Ref<MergeBot> BotOn(MergeBotsBoard::Tile tile) const;
    engine::Ref<MergeBot> SelectedBot() const { return selectedBot; }
    /// In the puzzle's space.
    engine::Vec3 GetPositionFromTile(MergeBotsBoard::Tile tile) const;
    /// The nearest tile on the board, halves going to the even one.
    MergeBotsBoard::Tile GetTileFromPosition(engine::Vec3 position) const;
    /// Robots are busy: a merge waits to be resolved.
    bool Resolving() const { return !connections.empty(); }

    void SelectBot(MergeBot& bot);
    void DeselectBot(bool stopHighlight);
    void OnBotDrag(MergeBot& bot);
    void OnTileClicked(MergeTile& tile);
    void BotDropped(MergeBot& bot);
    void EnableBots(bool flag);

    void Complete() override;
    void Skip() override;
    void Restart() override;

protected:
    void Build() override;
    /// By rows, from the fewest a board has.
    int GetBaseSize() const override;
    void EnableTutorialElements(bool flag) override;
    void TutorialStarted() override;
    void EnableTutorialStepElement() override;

private:
    void CreateBase();
    void SpawnBots();
    void CreateBackground();
    MergeBot& CreateBot(MergeBotsBoard::Tile fromTile, MergeBotsBoard::Tile targetTile, const MergeBotsBoard::Bot& bot);
    engine::Ref<MergeBot> BotById(int id) const;
    MergeTile& FloorAt(MergeBotsBoard::Tile tile) const;
    void MoveBot(MergeBot& bot, MergeBotsBoard::Tile tile);
    /// Lets the robot from `from` go on `to` by the rules, and shows what came of it.
    void Drop(MergeBot& bot, MergeBotsBoard::Tile from, MergeBotsBoard::Tile to, float mergeDelay);
    void PreMergeConnection(const MergeBotsBoard::Group& group);
    void DoMerge(float delay);
    void ResolveMerge();
    void MergeConnection(const MergeBotsBoard::Merge& merge);
    void HealTile(MergeBotsBoard::Tile tile);
    void Shake();
    void TakeOffGoalRobots();
    void OnBotMovedTutorial(bool willMerge);
    void PlayEffect(const engine::Asset<engine::Template>& effect, engine::Vec3 position);

    MergeBotsBoard board;
    MergeBotsBoard startBoard;
    /// Row by row.
    std::vector<engine::Ref<MergeTile>> grid;
    engine::Vec3 gridStart{0};
    engine::Plane gridPlane;
    engine::Ref<MergeBot> overlappedBot;
    engine::Ref<MergeBot> selectedBot;
    /// The group that the dragged robot would make where it is.
    std::optional<MergeBotsBoard::Group> draggedConnection;
    /// Queued to merge.
    std::vector<MergeBotsBoard::Group> connections;
    std::vector<BackgroundTile> spawnedBackgroundTiles;

    engine::Ref<MergeBot> botToEnable;
    bool tutorialBotsCollected = false;
    engine::Ref<MergeBot> bot1;
    engine::Ref<MergeBot> bot2;
    MergeBotsBoard::Tile correctPos1{1, 1};
    MergeBotsBoard::Tile correctPos2{1, 2};
};

}  // namespace orvex
