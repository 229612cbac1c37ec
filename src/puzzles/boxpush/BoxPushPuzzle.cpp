/*
 * Shows a box-pushing board in the scene and plays it from swipes. Build creates the cells, pieces
 * and surrounding bases from the difficulty setting, and keeps two records of the play: `board`,
 * which the rules work on, and the cells in `grid`, each of which refers to the piece on it. A
 * swipe is put to the rules first; if they allow it, the pieces slide, the cells are updated, and
 * the new board replaces the old. Pads judge their own match as pieces are set on them, and the
 * puzzle completes once they all match. Skip and Restart move pieces directly and then copy their
 * cells back into `board`, so both records must agree before the next swipe.
 */
#include "puzzles/boxpush/BoxPushPuzzle.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "puzzles/boxpush/BoxPushDifficultySetting.h"
#include "puzzles/framework/PuzzleInput.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float darkShade = 0.85f;
/// A finished pad's plate sinks so far, and turns once, after a moment.
constexpr float plateDepth = -0.65f;
constexpr float plateTime = 1;
constexpr float plateDelay = 0.45f;
/// The player turns a quarter in this many seconds.
constexpr float quarterTurnTime = 0.1f;
/// The tutorial's hand slides from the player so many columns to its left.
constexpr int tutorialSlide = 2;

const Sound placeSound{.soundId = "SFX-MinigameBarrelsPlace"};
const Sound pushSound{.soundId = "SFX-MinigameBarrelsPush", .volume = 0.7f, .voices = 2};
const Sound walkSound{.soundId = "SFX-MinigameBarrelsWalk", .volume = 0.7f, .voices = 2};
const Sound successSound{.soundId = "SFX-MinigameBarrelsSuccess"};

void Play(const Sound& sound) {
    if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound(sound);
}

/// A turn about the vertical axis by a quarter turn `k` times the other way.
Quat QuarterTurns(int k) {
    // The minus sign makes k = 1 a turn of -90 degrees and k = 3 one of -270, which ends in the
    // same pose as +90.
    return FromEuler(Vec3(0, -90.f * static_cast<float>(k), 0));
}

/// The signed angle from `from` to `to` about y, in degrees, as a turn of `FromEuler` counts it.
float TurnBetween(Vec3 from, Vec3 to) {
    const float a = std::atan2(from.x, from.z);
    const float b = std::atan2(to.x, to.z);
    // The raw difference can pass half a circle, so it is wrapped into (-180, 180] to get the
    // short way round. From (0, 0, -1) at 180 degrees to (-1, 0, 0) at -90 the difference is -270,
    // which becomes 90.
    float degrees = glm::degrees(b - a);
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace

ENGINE_CLASS(BoxPushCell);
void BoxPushCell::Describe(Class<BoxPushCell>& c) {
    c.Field("type", &BoxPushCell::type).Field("color", &BoxPushCell::color).Field("styles", &BoxPushCell::styles);
}

void BoxPushCell::SetElement(Ref<BoxPushElement> newElement) {
    element = newElement;
}

// Looks at the kind of cell only; a cell with a piece on it still answers true.
bool BoxPushCell::CanPlace() const {
    return type == BoxPushCellType::Empty || type == BoxPushCellType::Destination;
}

void BoxPushCell::SetDarkState(bool flag) {
    for (const Ref<MaterialStyle>& style : styles) {
        if (!style) continue;
        // The factor applies to the colour the style reports now, and false multiplies by 1
        // instead of restoring a lighter shade. Alpha ends at 1 whatever it was.
        Color color = style->GetColor(MaterialStyle::colorId) * (flag ? darkShade : 1.f);
        color.a = 1;
        style->SetColor(MaterialStyle::colorId, color, true);
    }
}

ENGINE_CLASS(BoxPushDestinationCell);
void BoxPushDestinationCell::Describe(Class<BoxPushDestinationCell>& c) {
    c.Base<BoxPushCell>()
        .Field("matchParticle", &BoxPushDestinationCell::matchParticle)
        .Field("completedParticle", &BoxPushDestinationCell::completedParticle)
        .Field("platform", &BoxPushDestinationCell::platform);
}

void BoxPushDestinationCell::SetElement(Ref<BoxPushElement> newElement) {
    BoxPushCell::SetElement(newElement);
    // Worked out anew on each call, so clearing the pad with null also clears the match.
    // OnGridUpdate reads this flag to decide whether the board is done.
    isMatching = newElement && newElement->elementType == color;
    if (!isMatching || !matchParticle) return;
    matchParticle->Play();
    Play(placeSound);
}

void BoxPushDestinationCell::Completed() {
    // Without a plate there is nothing to wait for, so the piece and the effect are handled at
    // once. With one, this happens when the delayed sinking starts, and the piece is then a child
    // of the plate in time to be carried down and round with it. Both tweens share one duration
    // and delay, so the sinking and the turn run together.
    if (!platform) return OnElementInsert();
    const Animate animate(*this, *platform);
    animate.LocalMoveAxis(1, plateDepth, plateTime).Ease(TweenEase::easeInOutCubic).Delay(plateDelay).OnStart([this] {
        OnElementInsert();
    });
    animate.LocalTurn(Vec3(0, 1, 0), 360, plateTime).Ease(TweenEase::easeInOutCubic).Delay(plateDelay);
}

void BoxPushDestinationCell::OnElementInsert() {
    // Keeping the world pose stops the piece from jumping when its parent changes.
    if (element && platform) element->GetObject().SetParent(platform.Get(), Keep::WorldPose);
    if (completedParticle) completedParticle->Play();
}

ENGINE_CLASS(BoxPushElement);
void BoxPushElement::Describe(Class<BoxPushElement>& c) {
    c.Field("elementType", &BoxPushElement::elementType).Field("moveSpeed", &BoxPushElement::moveSpeed);
}

// `gridPos` is written last because the player's Move subtracts the old cell from the new one to
// find its direction. Written earlier, the difference would be zero and the player would walk
// without turning.
void BoxPushElement::SetPosition(Int2 newGridPos, Vec3 worldPos, bool instant) {
    if (instant) {
        // Running tweens are ended before the pose is set, so that they do not go on writing over
        // it.
        CancelTweens(GetObject(), Ending::Complete);
        GetObject().SetLocalPosition(worldPos);
        GetObject().SetLocalRotation(Quat(1, 0, 0, 0));
    } else {
        Move(newGridPos, worldPos);
    }
    gridPos = newGridPos;
}

void BoxPushElement::Move(Int2, Vec3 worldPos) {
    Animate(*this).LocalMove(worldPos, moveSpeed);
}

ENGINE_CLASS(BoxPushPlayer);
void BoxPushPlayer::Describe(Class<BoxPushPlayer>& c) {
    c.Base<BoxPushElement>().Field("animator", &BoxPushPlayer::animator);
}

// Gives the direction in which the player's own right axis should point for a step, since Move
// measures its heading by that axis. A step of (-1, 0) goes towards larger z, for example, while
// the right axis lies along `axis::right`. A difference that is not one single step gives zero,
// and Move then leaves the rotation alone.
Vec3 BoxPushPlayer::GetRotationDirection(Int2 delta) {
    if (delta == Int2(-1, 0)) return axis::right;
    if (delta == Int2(1, 0)) return -axis::right;
    if (delta == Int2(0, 1)) return -axis::forward;
    if (delta == Int2(0, -1)) return axis::forward;
    return Vec3(0);
}

void BoxPushPlayer::Move(Int2 newGridPos, Vec3 worldPos) {
    // Closed here and opened again in MoveComplete, so OnSwipe ignores swipes while a step is
    // running and steps do not overlap.
    canMove = false;
    Object& object = GetObject();
    const Vec3 direction = GetRotationDirection(newGridPos - gridPos);
    if (direction != Vec3(0)) {
        const Quat start = object.LocalRotation();
        const float degrees = TurnBetween(start * axis::right, direction);
        // Skips the turn when the player already faces the right way, give or take rounding.
        if (std::abs(degrees) > 0.5f) {
            const Quat end = AngleAxis(degrees, axis::up) * start;
            // The time grows with the angle: 90 degrees take 0.1 seconds and 180 degrees take 0.2.
            // The turn runs alongside the walk below, and only the end of the walk lets the player
            // move again.
            Animate(*this).Value(0.f, 1.f, std::abs(degrees) / 90 * quarterTurnTime, [this, start, end](float t) {
                GetObject().SetLocalRotation(glm::slerp(start, end, t));
            });
        }
    }
    Animate(*this).LocalMove(worldPos, moveSpeed).OnComplete([this] { MoveComplete(); });
    if (animator) animator->SetTrigger("Walk");
}

void BoxPushPlayer::MoveComplete() {
    canMove = true;
    if (animator) animator->SetTrigger("Idle");
}

ENGINE_CLASS(BoxPushPuzzle);
void BoxPushPuzzle::Describe(Class<BoxPushPuzzle>& c) {
    c.Base<Puzzle>()
        .Field("input", &BoxPushPuzzle::input)
        .Field("cellTemplates", &BoxPushPuzzle::cellTemplates)
        .Field("elementTemplates", &BoxPushPuzzle::elementTemplates)
        .Field("walls", &BoxPushPuzzle::walls)
        .Field("layer1Walls", &BoxPushPuzzle::layer1Walls)
        .Field("layer2Walls", &BoxPushPuzzle::layer2Walls)
        .Field("bottomHider", &BoxPushPuzzle::bottomHider)
        .Field("shadow", &BoxPushPuzzle::shadow)
        .Field("gridStart", &BoxPushPuzzle::gridStart)
        .Field("cellSize", &BoxPushPuzzle::cellSize)
        .Field("distancePerTile", &BoxPushPuzzle::distancePerTile)
        .Field("distanceMinTiles", &BoxPushPuzzle::distanceMinTiles);
}

// Null means either a place outside the grid or one where no cell was built, so callers test the
// result instead of the bounds. Cells are stored row by row: on a board with 5 columns, (2, 3) is
// at index 13.
Ref<BoxPushCell> BoxPushPuzzle::CellAt(Int2 gridPos) const {
    if (IsOutsideGrid(gridPos)) return nullptr;
    return grid[gridPos.x * board.columns + gridPos.y];
}

// Columns run towards larger x and rows towards smaller z. The result is relative to the puzzle's
// root, since cells and pieces use it as a local position; TutorialStarted converts it before
// using it in world space.
Vec3 BoxPushPuzzle::GetWorldPosition(Int2 gridPos) const {
    return Vec3(gridStart.x + static_cast<float>(gridPos.y) * cellSize, gridStart.y,
                gridStart.z - static_cast<float>(gridPos.x) * cellSize);
}

bool BoxPushPuzzle::IsOutsideGrid(Int2 gridPos) const {
    return gridPos.x < 0 || gridPos.y < 0 || gridPos.x >= board.rows || gridPos.y >= board.columns;
}

// Here and in IsAdjacentToCorner x is a row and y a column. The size is passed in because the
// bases have larger grids than the board.
bool BoxPushPuzzle::IsBorderCell(int x, int y, int rows, int columns) {
    return x == 0 || y == 0 || x == rows - 1 || y == columns - 1;
}

bool BoxPushPuzzle::IsAdjacentToCorner(int x, int y, int distance, int rows, int columns) {
    if (x < 0 || y < 0 || x >= rows || y >= columns) return false;
    for (const Int2 corner : {Int2(0, 0), Int2(0, columns - 1), Int2(rows - 1, 0), Int2(rows - 1, columns - 1)}) {
        // Counts steps along rows and columns, and the match is exact: (0, 2) and (1, 1) are both
        // at distance 2 from the corner (0, 0). The bases skip inner cells first, so for them only
        // places along the edge count.
        if (std::abs(x - corner.x) + std::abs(y - corner.y) == distance) return true;
    }
    return false;
}

// Finds the cell template for a colour, with Player standing for floor. A template's colour is
// known only from its built cell, so each is built once, read and thrown away, and the colours are
// kept for later calls. The list has one entry per template, even for a missing one, so that an
// index fits both lists. The first match wins, and an unknown colour gives null.
Asset<Template> BoxPushPuzzle::CellTemplate(BoxPushElementType color) {
    if (cellTemplateColors.size() != cellTemplates.size()) {
        cellTemplateColors.clear();
        for (const Asset<Template>& cellTemplate : cellTemplates) {
            const std::unique_ptr<Object> made = cellTemplate ? cellTemplate->Build() : nullptr;
            const BoxPushCell* cell = made ? made->GetInTree<BoxPushCell>(Hidden::Include) : nullptr;
            cellTemplateColors.push_back(cell ? cell->color : BoxPushElementType::Player);
        }
    }
    const auto found = std::ranges::find(cellTemplateColors, color);
    return found == cellTemplateColors.end() ? nullptr : cellTemplates[found - cellTemplateColors.begin()];
}

void BoxPushPuzzle::PlaceCell(BoxPushCell& cell, Int2 gridPos) {
    // Turns an edge cell according to its side: left 1, right 3, last row 2, and 0 for the rest.
    // Columns are tested first, so the corner at (0, 0) takes 1 like the left side.
    const int k = gridPos.y == 0 ? 1 : gridPos.y == board.columns - 1 ? 3 : gridPos.x == board.rows - 1 ? 2 : 0;
    Object& object = cell.GetObject();
    object.name = fmt::format("Cell{}_{}", gridPos.x, gridPos.y);
    object.SetLocalPosition(GetWorldPosition(gridPos));
    object.SetLocalRotation(QuarterTurns(k));
    cell.gridPos = gridPos;
    grid[gridPos.x * board.columns + gridPos.y] = &cell;
}

// The order matters: `board` gives the size for `grid` and `gridStart`, PlaceCell needs both of
// these, and the pieces need the finished cells. When the setting is of another kind, it logs an
// error and leaves before touching the board.
void BoxPushPuzzle::Build() {
    Puzzle::Build();
    const auto* setting = dynamic_cast<const BoxPushDifficultySetting*>(currentDifficultySetting.get());
    if (!setting) return log::Error("Board {} is no box-pushing board", settings.difficultyId);
    board = setting->Board();
    const int rows = board.rows;
    const int columns = board.columns;
    grid.assign(rows * columns, nullptr);
    // Centres the board on the root. With 5 columns, 4 rows and a cell size of 1, the first cell
    // is at x = -2, z = 1.5 and the last at x = 2, z = -1.5.
    gridStart.x = -static_cast<float>(columns - 1) / 2 * cellSize;
    gridStart.z = static_cast<float>(rows - 1) / 2 * cellSize;
    spawnedElements.clear();

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const auto authored = std::ranges::find(setting->cells, Int2(r, c), &BoxPushCellSetting::gridPos);
            Asset<Template> cellTemplate;
            if (authored != setting->cells.end()) {
                // The authored colour picks the template, and the authored cell type is not
                // consulted here.
                cellTemplate = CellTemplate(authored->color);
                if (!cellTemplate) log::Error("There is no cell of colour {}", EnumName(authored->color));
            } else {
                // Corners take walls[2], the places beside them walls[1], and all others walls[0],
                // including walls inside the board.
                cellTemplate = IsAdjacentToCorner(r, c, 0, rows, columns)   ? walls[2]
                               : IsAdjacentToCorner(r, c, 1, rows, columns) ? walls[1]
                                                                            : walls[0];
            }
            if (!cellTemplate) continue;
            BoxPushCell* cell = cellTemplate->Instantiate(&Root()).GetInTree<BoxPushCell>(Hidden::Include);
            if (!cell) continue;
            // A chequered floor: (0, 0) is dark, (0, 1) is not, (1, 1) is dark again. Walls keep
            // their colour.
            if (cell->CanPlace()) cell->SetDarkState((r + c) % 2 == 0);
            PlaceCell(*cell, Int2(r, c));
        }
    }
    // Spawned in authored order, the order of `board.pieces`, because ReadBoard pairs the two
    // lists by index.
    for (const BoxPushElementSetting& element : setting->elements) {
        if (const Ref<BoxPushCell> cell = CellAt(element.gridPos)) SpawnElement(element.elementType, *cell);
    }
    Listen(true);
    // Moves the camera by the number of cells above the minimum. A 6 by 5 board with a minimum of
    // 20 and 0.1 per tile gives 1; a board below the minimum gives a negative offset if the
    // distance per tile is positive.
    cameraDistanceOffset = distancePerTile * static_cast<float>(columns * rows - distanceMinTiles);
    CreateFirstBase();
    CreateSecondBase();
    if (bottomHider) {
        bottomHider->SetLocalScale(Vec3(static_cast<float>(columns + 1) / 10, 1, static_cast<float>(rows + 1) / 10));
        bottomHider->SetLocalPosition(Vec3(0, -1.75f * cellSize, 0));
    }
    if (shadow) shadow->SetLocalScale(Vec3(static_cast<float>(rows) * 0.65f, static_cast<float>(columns) * 0.65f, 1));
}

void BoxPushPuzzle::Listen(bool flag) {
    if (!input) return;
    // Removing first keeps one subscription however often this is called with true, as when Build
    // runs again.
    input->OnSwipe.Remove(this, &BoxPushPuzzle::OnSwipe);
    if (flag) input->OnSwipe.Add(this, &BoxPushPuzzle::OnSwipe);
}

void BoxPushPuzzle::Destroyed() {
    // Unsubscribes before the base class finishes, so that the input keeps no handler to a
    // destroyed puzzle.
    Listen(false);
    Puzzle::Destroyed();
}

// Lays a ring of pieces one cell outside the board on each side and two cell sizes below it. Place
// (i, j) of the ring lies under board cell (i - 1, j - 1), so j = 0 is one cell left of the first
// column.
void BoxPushPuzzle::CreateFirstBase() {
    const int rows = board.rows + 2;
    const int columns = board.columns + 2;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (!IsBorderCell(i, j, rows, columns)) continue;
            int k = j == 0 ? 1 : j == columns - 1 ? 3 : i == rows - 1 ? 2 : 0;
            Asset<Template> piece = layer1Walls[1];
            if (IsAdjacentToCorner(i, j, 0, rows, columns)) {
                piece = layer1Walls[2];
            } else if (IsAdjacentToCorner(i, j, 1, rows, columns)) {
                piece = layer1Walls[0];
                // The places at distance 1 and 2 from a corner share one template, and the nearer
                // one is turned half round: 3 becomes (3 + 2) % 4 = 1.
                k = (k + 2) % 4;
            } else if (IsAdjacentToCorner(i, j, 2, rows, columns)) {
                piece = layer1Walls[0];
            }
            if (!piece) continue;
            Object& object = piece->Instantiate(&Root());
            object.SetLocalPosition(Vec3(gridStart.x + cellSize * static_cast<float>(j) - cellSize,
                                         gridStart.y - 2 * cellSize,
                                         gridStart.z - cellSize * static_cast<float>(i) + cellSize));
            object.SetLocalRotation(QuarterTurns(k));
        }
    }
}

// Lays a wider ring, 3.5 cells outside the outer cells and four cell sizes below them. The 7 extra
// rows and columns make it symmetric: the last column of the ring is at columns + 6 - 3.5, which
// is 3.5 past the board's last column.
void BoxPushPuzzle::CreateSecondBase() {
    const int rows = board.rows + 7;
    const int columns = board.columns + 7;
    // Kept across the loops on purpose: a skipped place sets the shift for the pieces that follow
    // it, until a corner clears it.
    Vec3 offset{0};
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (!IsBorderCell(i, j, rows, columns)) continue;
            Asset<Template> piece = layer2Walls[0];
            if (IsAdjacentToCorner(i, j, 0, rows, columns)) {
                piece = layer2Walls[1];
                offset = Vec3(0);
            } else if ((i == 0 || i == rows - 1) && j == 1) {
                // Each side leaves out one piece and moves the others by half a unit, which shares
                // the gap between both ends. With a cell size of 1, the piece at j = 2 lands at
                // 1.5 from the left corner, and the last one before the right corner is 1.5 from
                // that.
                offset = Vec3(-0.5f, 0, 0);
                continue;
            } else if (i == 1 && (j == 0 || j == columns - 1)) {
                // Both ends of row 1 are skipped, and the shift then holds for the left and right
                // pieces of all rows down to the last, where the corner resets it.
                offset = Vec3(0, 0, 0.5f);
                continue;
            }
            if (!piece) continue;
            const int k = j == 0 ? 0 : i == rows - 1 ? 1 : j == columns - 1 ? 2 : 3;
            Object& object = piece->Instantiate(&Root());
            object.SetLocalPosition(Vec3(gridStart.x + cellSize * static_cast<float>(j) - 3.5f * cellSize,
                                         gridStart.y - 4 * cellSize,
                                         gridStart.z - cellSize * static_cast<float>(i) + 3.5f * cellSize) +
                                    offset);
            object.SetLocalRotation(QuarterTurns(k));
        }
    }
}

void BoxPushPuzzle::SpawnElement(BoxPushElementType type, BoxPushCell& cell) {
    // The enum value is the index, so the order of `elementTemplates` has to follow
    // BoxPushElementType, with the player at 0 and the obstacle at 5.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= std::ssize(elementTemplates) || !elementTemplates[index]) {
        return log::Error("There is no box-pushing piece {}", EnumName(type));
    }
    Object& object = elementTemplates[index]->Instantiate(&Root());
    BoxPushElement* element = object.GetInTree<BoxPushElement>(Hidden::Include);
    if (!element) return log::Error("The box-pushing piece {} has no BoxPushElement", EnumName(type));
    object.name =
        type == BoxPushElementType::Player ? std::string("Player") : fmt::format("Element{}", spawnedElements.size());
    if (auto* robot = dynamic_cast<BoxPushPlayer*>(element)) {
        player = robot;
        robot->puzzle = this;
    }
    MoveElement(*element, cell.gridPos, true);
    // The starting cell is stored beside the piece and does not change as it moves; Restart and
    // Skip return to it.
    spawnedElements.emplace_back(element, cell.gridPos);
}

void BoxPushPuzzle::SetGridCellElement(Int2 gridPos, Ref<BoxPushElement> element) {
    if (const Ref<BoxPushCell> cell = CellAt(gridPos)) cell->SetElement(element);
}

// Enters the piece in its new cell but does not clear the old one. Callers do that first, through
// SetGridCellElement or FreeGrid, or two cells would refer to the same piece.
void BoxPushPuzzle::MoveElement(BoxPushElement& element, Int2 gridPos, bool instant) {
    SetGridCellElement(gridPos, &element);
    element.SetPosition(gridPos, GetWorldPosition(gridPos), instant);
}

Ref<BoxPushElement> BoxPushPuzzle::GetNeighbour(const BoxPushElement& element, Int2 direction) const {
    const Ref<BoxPushCell> cell = CellAt(element.gridPos + direction);
    return cell ? cell->element : nullptr;
}

// Tells whether the next cell is floor or a pad, not whether it is free; GetNeighbour answers
// that.
bool BoxPushPuzzle::ElementCanMove(const BoxPushElement& element, Int2 direction) const {
    const Ref<BoxPushCell> cell = CellAt(element.gridPos + direction);
    return cell && cell->CanPlace();
}

// Goes through SetElement so that pads drop their match too. The pieces keep their own `gridPos`,
// which SolveElement still reads afterwards.
void BoxPushPuzzle::FreeGrid() {
    for (const Ref<BoxPushCell>& cell : grid) {
        if (cell) cell->SetElement(nullptr);
    }
}

void BoxPushPuzzle::OnGridUpdate() {
    for (const Ref<BoxPushCell>& cell : grid) {
        if (!cell || cell->type != BoxPushCellType::Destination) continue;
        const auto* pad = dynamic_cast<const BoxPushDestinationCell*>(cell.Get());
        // One unmatched pad is enough to stop, so Complete is reached only when the loop has
        // passed every pad.
        if (!pad || !pad->isMatching) return;
    }
    Complete();
}

void BoxPushPuzzle::OnSwipe(Vec2 direction) {
    if (!player || !player->canMove || completed) return;
    // The swipe's x is the row step and its y the column step, to fit Int2 cells.
    const Int2 step(RoundToInt(direction.x), RoundToInt(direction.y));
    const Int2 target = player->gridPos + step;
    const Ref<BoxPushCell> targetCell = CellAt(target);
    if (!targetCell || !targetCell->CanPlace()) return;
    // Read before anything moves, because the target cell is emptied and then given to the player
    // below.
    const Ref<BoxPushElement> neighbour = targetCell->element;
    if (inTutorial) TutorialComplete();
    // The rules decide on the board as it was, and their result is held back until the scene has
    // followed.
    const std::optional<BoxPushStep> next = orvex::Move(board, step);
    if (!next) return;
    // The pushed piece goes first. With the player on (2, 1), a barrel on (2, 2) and a step of (0,
    // 1), the barrel is taken off (2, 2) and set on (2, 3), then the player leaves (2, 1) and
    // takes (2, 2). In the other order, emptying the target would remove the player from its new
    // cell.
    if (neighbour) {
        SetGridCellElement(target, nullptr);
        MoveElement(*neighbour, target + step, false);
    }
    Play(neighbour ? pushSound : walkSound);
    // Must come before MoveElement, which overwrites the player's `gridPos` with the target.
    SetGridCellElement(player->gridPos, nullptr);
    MoveElement(*player, target, false);
    board = next->board;
    OnGridUpdate();
}

void BoxPushPuzzle::Complete() {
    if (completed) return;
    for (const Ref<BoxPushCell>& cell : grid) {
        // The cast gives null for missing cells and for cells that are no pads, so both are passed
        // over.
        if (auto* pad = dynamic_cast<BoxPushDestinationCell*>(cell.Get())) pad->Completed();
    }
    if (input) input->Enable(false);
    Listen(false);
    Puzzle::Complete();
    Play(successSound);
}

// Searches row by row from the far left. The colour matters only for pads; a floor cell is taken
// whatever colour is asked for.
Ref<BoxPushCell> BoxPushPuzzle::FirstFreeCell(BoxPushCellType type, BoxPushElementType color) const {
    for (const Ref<BoxPushCell>& cell : grid) {
        if (!cell || cell->element || cell->type != type) continue;
        if (type != BoxPushCellType::Destination || cell->color == color) return cell;
    }
    return nullptr;
}

// Sets one piece where a solved board can have it. It expects FreeGrid to have run, so that
// `element` on a cell means a piece already placed in this pass, while the piece's own `gridPos`
// still tells where it stood.
void BoxPushPuzzle::SolveElement(BoxPushElement& element) {
    const Ref<BoxPushCell> current = CellAt(element.gridPos);
    const bool obstacle = element.elementType == BoxPushElementType::Obstacle;
    // An obstacle already on free floor stays there, which keeps the solved board close to what
    // the player saw.
    if (obstacle && current && current->type == BoxPushCellType::Empty && !current->element) {
        return MoveElement(element, element.gridPos, true);
    }
    Ref<BoxPushCell> cell = obstacle ? FirstFreeCell(BoxPushCellType::Empty, element.elementType)
                                     : FirstFreeCell(BoxPushCellType::Destination, element.elementType);
    // With no pad left for it, a barrel stays, unless something already stands there.
    if (!cell && current && !current->element) cell = current;
    // The last resort for a piece whose own cell has been taken, such as a spare barrel with no
    // pad of its colour left.
    if (!cell) cell = FirstFreeCell(BoxPushCellType::Empty, element.elementType);
    if (cell) MoveElement(element, cell->gridPos, true);
}

void BoxPushPuzzle::Skip() {
    FreeGrid();
    // The player, and then the obstacles that may stay on the floor, take their cells first, so that nothing else is
    // put there and no two pieces end up on one cell.
    std::vector<bool> placed(spawnedElements.size(), false);
    for (int k = 0; k < std::ssize(spawnedElements); ++k) {
        const auto& [element, start] = spawnedElements[k];
        if (element != player) continue;
        // The player returns to its starting cell, not to where it stands now.
        MoveElement(*element, start, true);
        placed[k] = true;
    }
    for (int k = 0; k < std::ssize(spawnedElements); ++k) {
        BoxPushElement& element = *spawnedElements[k].first;
        const Ref<BoxPushCell> current = CellAt(element.gridPos);
        // An obstacle on a pad has to leave it, and one pushed onto the player's starting cell
        // finds that cell taken by now. Both wait for the last pass.
        if (placed[k] || element.elementType != BoxPushElementType::Obstacle || !current ||
            current->type != BoxPushCellType::Empty || current->element) {
            continue;
        }
        SolveElement(element);
        placed[k] = true;
    }
    // The rest go in spawn order, so with two Red barrels and one Red pad the first barrel gets
    // the pad.
    for (int k = 0; k < std::ssize(spawnedElements); ++k) {
        if (!placed[k]) SolveElement(*spawnedElements[k].first);
    }
    ReadBoard();
    Puzzle::Skip();
}

void BoxPushPuzzle::Restart() {
    Puzzle::Restart();
    // All cells are emptied before any piece moves. Clearing old cells one by one could wipe a
    // piece that had just been put back there.
    FreeGrid();
    for (const auto& [element, start] : spawnedElements) MoveElement(*element, start, true);
    ReadBoard();
}

// Brings `board` in line with the scene after pieces have been moved without the rules. Only the
// cells are copied, since the types and the player's index do not change during play.
void BoxPushPuzzle::ReadBoard() {
    for (int k = 0; k < std::ssize(spawnedElements) && k < std::ssize(board.pieces); ++k) {
        board.pieces[k].cell = spawnedElements[k].first->gridPos;
    }
}

void BoxPushPuzzle::EnableTutorialElements(bool flag) {
    Puzzle::EnableTutorialElements(flag);
    if (input) input->Enable(flag);
}

void BoxPushPuzzle::TutorialStarted() {
    Puzzle::TutorialStarted();
    // Input is off while the tutorial is introduced, and EnableTutorialStepElement turns it on
    // again. This comes before the early return, so it holds even when no hand can be shown.
    EnableTutorialElements(false);
    if (!sceneSettings || !player) return;
    const Vec3 from = Root().ToWorld(GetWorldPosition(player->gridPos));
    // A player on (3, 4) gives a slide towards (3, 2). The position is plain arithmetic, so the
    // end of the slide need not be a cell of the board.
    const Vec3 to = Root().ToWorld(GetWorldPosition(player->gridPos - Int2(0, tutorialSlide)));
    UIManager::Instance()->ShowTutorialInfo(sceneSettings->puzzleName + "Tutorial", true, from, to,
                                            TutorialPointer::PointerType::Slide);
}

void BoxPushPuzzle::EnableTutorialStepElement() {
    Puzzle::EnableTutorialStepElement();
    EnableTutorialElements(true);
}

}  // namespace orvex
