/*
 * Shows a sliding-bots board in the scene and plays it from swipes. `Build` makes the cells, then
 * the robots and blocks, and starts listening; `OnSwipe` lets `Swipe` decide the outcome, then has
 * the robots act it out and the portals light up. The board is the truth and the scene follows it:
 * `bots[k]` must stand for `board.robots[k]` at all times, so both are reordered together. A swipe
 * is taken only when no robot is busy, and a solved board goes straight on to `Complete`.
 */
#include "puzzles/dune/DunePuzzle.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Light.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "levels/props/MotionProps.h"
#include "puzzles/dune/DuneDifficultySetting.h"
#include "puzzles/framework/PuzzleInput.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// A portal lights up a moment after a robot rolls on, and goes dark at once when it leaves.
constexpr float lightDelay = 0.3f;
constexpr float lightTime = 0.35f;
constexpr float darkTime = 0.2f;
/// Its ring spins so fast while it is lit.
constexpr float litSpin = 100;
constexpr float spinUpTime = 0.5f;
constexpr float spinDownTime = 0.2f;

/// A robot turns a quarter in this time.
constexpr float quarterTurnTime = 0.1f;
/// Shorter bumps have no direction.
constexpr float tooShort = 0.00001f;
/// At the end the robots spin three times and sink into their portals.
constexpr float endSpin = 1080;
constexpr float endSpinTime = 2;
constexpr float sinkDepth = -1.5f;
constexpr float sinkTime = 1.5f;
constexpr float sinkDelay = 0.5f;
/// A robot on a portal stands on its plate.
constexpr float portalLift = 0.15f;

const Sound moveSound{.soundId = "SFX-MinigameDuneMove"};
const Sound glowSound{.soundId = "SFX-MinigameDuneGlow", .volume = 0.5f, .pitch = 2};
const Sound successSound{.soundId = "SFX-MinigameDuneSuccess", .volume = 0.5f};
const Sound arcsSound{.soundId = "SFX-ElectricityArcs-4"};
const Sound hatchSound{.soundId = "SFX-MinigameDuneHatch", .delay = 0.25f};

void Play(const Sound& sound) {
    Sounds::Instance()->PlaySound(sound);
}

// Rounds the swipe to whole grid steps, as the rules compare directions exactly: (0, 0.9) becomes
// (0, 1).
Int2 GridStep(Vec2 direction) {
    return {RoundToInt(direction.x), RoundToInt(direction.y)};
}

}  // namespace

ENGINE_CLASS(DuneElement);
void DuneElement::Describe(Class<DuneElement>& c) {
    c.Field("sizeType", &DuneElement::sizeType);
}

ENGINE_CLASS(DuneCell);
void DuneCell::Describe(Class<DuneCell>&) {}

void DuneCell::SetPos(Int2 newGridPos, Vec3 position) {
    GetObject().SetLocalPosition(position);
    gridPos = newGridPos;
}

ENGINE_CLASS(DunePortal);
void DunePortal::Describe(Class<DunePortal>& c) {
    c.Base<DuneCell>()
        .Field("animator", &DunePortal::animator)
        .Field("electricity", &DunePortal::electricity)
        .Field("rotator", &DunePortal::rotator)
        .Field("activeLights", &DunePortal::activeLights)
        .Field("renderersShadows", &DunePortal::renderersShadows);
}

void DunePortal::Created() {
    // The authored intensities are saved before `UpdatePortal(0)` overwrites them. A missing light
    // still gets an entry, so that both lists share their indices.
    for (const Ref<Light>& light : activeLights) lightIntensities.push_back(light ? light->intensity : 0);
    for (const Ref<MaterialStyle>& style : renderersShadows) {
        if (style) style->SetAlpha(0);
    }
    UpdatePortal(0);
}

// Sets the whole look from one number, from 0 for dark to 1 for lit: at 0.5 a light authored with
// intensity 4 shines with 2. The number is kept, so a later tween can start from it.
void DunePortal::UpdatePortal(float progress) {
    lightProgress = progress;
    for (int k = 0; k < std::ssize(activeLights); ++k) {
        if (!activeLights[k]) continue;
        // At 0 the light is switched off altogether, not just dimmed to nothing.
        activeLights[k]->SetEnabled(progress > 0);
        activeLights[k]->intensity = std::clamp(progress, 0.f, 1.f) * lightIntensities[k];
    }
    for (const Ref<MaterialStyle>& style : renderersShadows) {
        if (style) style->SetAlpha(progress);
    }
}

void DunePortal::Activate(bool flag) {
    // `UpdatePortals` calls this for all portals after each swipe; without this return, a portal
    // that stays held would start its lighting again each time.
    if (flag == isActive) return;
    isActive = flag;
    if (rotator) CancelTweens(rotator->GetObject());
    // Drops the opposite change, including one still waiting for its delay. A robot that leaves
    // early would otherwise have its portal light up behind it.
    CancelTweens(GetObject());
    const auto light = [this](float progress) { UpdatePortal(progress); };
    // Read from the present state, so a portal half lit fades from there and does not jump.
    const auto progress = [this] { return lightProgress; };
    if (flag) {
        Animate(*this).Property(progress, 1.f, lightTime, light).Delay(lightDelay);
        if (rotator) rotator->ChangeSpeedOverTime(litSpin, spinUpTime, TweenEase::easeInSine);
    } else {
        Animate(*this).Property(progress, 0.f, darkTime, light);
        if (rotator) rotator->StopOverTime(spinDownTime);
    }
}

void DunePortal::Complete() {
    // On a quick win the portal may already be lighting up; then `Activate` is left alone and its
    // tween runs on.
    if (!isActive) Activate(true);
    if (electricity) electricity->Play();
    if (animator) animator->SetEnabled(true);
}

ENGINE_CLASS(DuneBot);
void DuneBot::Describe(Class<DuneBot>& c) {
    c.Base<DuneElement>()
        .Field("trail", &DuneBot::trail)
        .Field("animator", &DuneBot::animator)
        .Field("wheel", &DuneBot::wheel)
        .Field("tryMovePercentage", &DuneBot::tryMovePercentage)
        .Field("moveSpeed", &DuneBot::moveSpeed)
        .Field("tyreRotateAmount", &DuneBot::tyreRotateAmount);
}

// Puts the robot on a cell, at once or by a step. Whatever it was doing is cancelled first, on the
// wheel as well, which is an object with tweens of its own.
void DuneBot::SetPosition(Int2 newGridPos, Vec3 position, bool instant) {
    Object& object = GetObject();
    CancelTweens(object);
    if (wheel) CancelTweens(*wheel);
    if (instant) {
        if (trail) trail->SetActive(false);
        object.SetLocalPosition(position);
        // Facing the viewer.
        object.SetLocalEuler(Vec3(0, 180, 0));
        // Called directly, as no tween will do it here: it clears `busy` even when the robot was
        // placed in the middle of a step.
        MoveComplete();
    } else {
        Move(newGridPos, position, false);
    }
    // Written last, because `Move` finds the way to turn from the difference between the new cell
    // and the old `gridPos`.
    gridPos = newGridPos;
}

// Plays a step to `position`, or with `fail` a bump towards it and back. It leaves `gridPos`
// alone, so after a bump the robot still counts as standing on its old cell.
void DuneBot::Move(Int2 towards, Vec3 position, bool fail) {
    busy = true;
    if (trail) trail->SetActive(true);
    if (animator) animator->SetTrigger("Walk");
    // Must come before the move is started: it cancels the tweens on this same object and would
    // take the move with them.
    RotateTowards(towards - gridPos);
    Object& object = GetObject();
    if (!fail) {
        Animate(*this).LocalMove(position, moveSpeed).OnComplete([this] { MoveComplete(); });
        if (wheel) Animate(*this, *wheel).LocalTurn(axis::right, tyreRotateAmount, moveSpeed);
        return;
    }
    const Vec3 from = object.LocalPosition();
    const Vec3 way = position - from;
    // Normalizing a vector of no length would divide by zero, so such a bump stays on the spot.
    const Vec3 direction = glm::length(way) < tooShort ? Vec3(0) : glm::normalize(way);
    const float half = moveSpeed * 0.5f;
    // The direction has length 1, so `tryMovePercentage` is a distance here: 0.2 goes 0.2 units
    // forward, whatever the cell size. Out and back take half of `moveSpeed` each, so a bump lasts
    // as long as a step, and robots that step and bump in one swipe finish together.
    Animate(*this).LocalMove(from + direction * tryMovePercentage, half).PingPong(2).OnComplete([this] {
        MoveComplete();
    });
    if (wheel) Animate(*this, *wheel).LocalTurn(axis::right, tyreRotateAmount * tryMovePercentage, half).PingPong(2);
}

void DuneBot::RotateTowards(Int2 delta) {
    Object& object = GetObject();
    CancelTweens(object);
    const Vec3 direction = GetRotationDirection(delta);
    if (direction == Vec3(0)) return;
    // The angle is measured from the robot's right side, not its front, to match what
    // `GetRotationDirection` returns.
    const float angle = SignedAngle(object.Right(), direction, object.Up());
    if (std::abs(angle) < 0.01f) return;
    // The time grows with the angle: 90 degrees take 0.1 seconds, a turn right round 0.2.
    Animate(*this).LocalTurn(axis::up, angle, std::abs(angle) / 90 * quarterTurnTime);
}

// Gives where the robot's right side must point to face along the step. Rows grow towards the
// viewer, so for a step up the screen it is the root's right, and for a step to the right it is
// the root's backward direction. No step gives zero, which `RotateTowards` takes as nothing to do.
Vec3 DuneBot::GetRotationDirection(Int2 delta) const {
    const Object* root = GetObject().Parent();
    // `RotateTowards` compares with the robot's world axes, so the root's rotation is applied;
    // without a parent it is the identity.
    const Quat rotation = root ? root->Rotation() : Quat(1, 0, 0, 0);
    if (delta.x == -1) return rotation * axis::right;
    if (delta.x == 1) return rotation * -axis::right;
    if (delta.y == 1) return rotation * -axis::forward;
    if (delta.y == -1) return rotation * axis::forward;
    return Vec3(0);
}

// Ends a step, a bump or an instant placing. Until `busy` is cleared here, `AnyBotBusy` makes the
// puzzle ignore swipes.
void DuneBot::MoveComplete() {
    busy = false;
    if (animator) {
        animator->SetTrigger("Idle");
        // A new random value at each stop, so that robots stopping together do not share one.
        animator->SetFloat("Offset", The<Random>().Range(0.f, 1.f));
    }
}

void DuneBot::Complete() {
    Object& object = GetObject();
    const Animate animate(*this);
    // The winning swipe calls this while the robots are still moving, so both tweens wait
    // `moveSpeed` for the last step to end.
    animate.LocalTurn(axis::up, endSpin, endSpinTime).Ease(TweenEase::easeInQuad).Delay(moveSpeed);
    // Sinking starts 0.5 seconds after the spin and takes 1.5, so both end 2 seconds after the
    // step. The robot is then hidden.
    animate.LocalMoveAxis(1, sinkDepth, sinkTime)
        .Ease(TweenEase::easeInQuad)
        .Delay(moveSpeed + sinkDelay)
        .OnComplete([&object] { object.SetActive(false); });
}

ENGINE_CLASS(DunePuzzle);
void DunePuzzle::Describe(Class<DunePuzzle>& c) {
    c.Base<Puzzle>()
        .Field("input", &DunePuzzle::input)
        .Required()
        .Field("duneCellTemplates", &DunePuzzle::duneCellTemplates)
        .Field("duneBotTemplate", &DunePuzzle::duneBotTemplate)
        .Required()
        .Field("duneBlockTemplates", &DunePuzzle::duneBlockTemplates)
        .Field("wallTop", &DunePuzzle::wallTop)
        .Field("wallBottom", &DunePuzzle::wallBottom)
        .Field("wallLeft", &DunePuzzle::wallLeft)
        .Field("wallRight", &DunePuzzle::wallRight)
        .Field("wallThickness", &DunePuzzle::wallThickness)
        .Field("cellSize", &DunePuzzle::cellSize)
        .Field("distancePerTile", &DunePuzzle::distancePerTile)
        .Field("distanceMinTiles", &DunePuzzle::distanceMinTiles);
}

bool DunePuzzle::AnyBotBusy() const {
    return std::ranges::any_of(bots, [](const Ref<DuneBot>& bot) { return bot->IsBusy(); });
}

// Columns run along x and rows along negative z. On a 5 by 5 board with cells of size 1,
// `gridStart` is at x -2 and z 2, so cell (1, 3) lies at x 1 and z 1. The result is local to the
// root, as its use in `SetLocalPosition` and `ToWorld` shows.
Vec3 DunePuzzle::GetWorldPosition(Int2 gridPos) const {
    return gridStart + Vec3(static_cast<float>(gridPos.y) * cellSize, 0, -static_cast<float>(gridPos.x) * cellSize);
}

// Null outside the board, before the grid is built, and for a cell whose template was missing, so
// callers must test the result.
Ref<DuneCell> DunePuzzle::GetCell(Int2 gridPos) const {
    if (board.IsOutside(gridPos) || gridPos.x >= std::ssize(grid) || gridPos.y >= std::ssize(grid[gridPos.x])) {
        return nullptr;
    }
    return grid[gridPos.x][gridPos.y];
}

Ref<DuneElement> DunePuzzle::GetGridCellElement(Int2 gridPos) const {
    const Ref<DuneCell> cell = GetCell(gridPos);
    return cell ? cell->element : nullptr;
}

// Notes the element on its cell, or clears the cell when given null. A block is also noted on the
// other cells of its shape; clearing touches just the one cell, which is enough for robots.
void DunePuzzle::SetGridCellElement(Int2 gridPos, Ref<DuneElement> element) {
    if (const Ref<DuneCell> cell = GetCell(gridPos)) cell->SetElement(element);
    if (!element || dynamic_cast<DuneBot*>(element.Get())) return;
    const std::vector<DuneBlockType>& types = DuneBoard::BlockTypes();
    if (element->sizeType < 0 || element->sizeType >= std::ssize(types)) return;
    for (const Int2 offset : types[element->sizeType].typeTakenCells) {
        if (const Ref<DuneCell> cell = GetCell(gridPos + offset)) cell->SetElement(element);
    }
}

// Notes the robot on its new cell but does not clear the old one: the caller has to do that first,
// as `OnSwipe` and `Arrange` do.
void DunePuzzle::MoveBot(DuneBot& bot, Int2 gridPos, bool instant) {
    SetGridCellElement(gridPos, &bot);
    Vec3 position = GetWorldPosition(gridPos);
    // A cast of a null cell gives null, so a missing cell simply gets no lift.
    if (dynamic_cast<DunePortal*>(GetCell(gridPos).Get())) position.y += portalLift;
    bot.SetPosition(gridPos, position, instant);
}

void DunePuzzle::SpawnDuneBot(Int2 gridPos) {
    Object& object = duneBotTemplate->Instantiate(&Root());
    object.name = fmt::format("Bot{}", bots.size());
    DuneBot& bot = *object.GetInTree<DuneBot>(Hidden::Include);
    bot.puzzle = this;
    MoveBot(bot, gridPos, true);
    // Robots are spawned in the order of `robotPositions`, which is also the order of
    // `board.robots`; this is where the two lists first line up.
    bots.push_back(&bot);
}

// One index picks both the template and the shape in `BlockTypes`, so the template list must keep
// the order of that list.
void DunePuzzle::SpawnBlock(Int2 gridPos, int blockIndex) {
    if (blockIndex < 0 || blockIndex >= std::ssize(duneBlockTemplates) || !duneBlockTemplates[blockIndex]) {
        return log::Error("There is no template for the sliding-bots block {}", blockIndex);
    }
    Object& object = duneBlockTemplates[blockIndex]->Instantiate(&Root());
    object.name = fmt::format("Block{}x{}", gridPos.x, gridPos.y);
    object.SetLocalPosition(GetWorldPosition(gridPos));
    DuneElement& block = *object.GetInTree<DuneElement>(Hidden::Include);
    // Must be set before `SetGridCellElement`, which looks up the block's further cells by it.
    block.sizeType = blockIndex;
    block.gridPos = gridPos;
    SetGridCellElement(gridPos, &block);
}

void DunePuzzle::Build() {
    Puzzle::Build();
    // With a setting of another kind the puzzle stays empty and never starts to listen.
    const auto* setting = dynamic_cast<const DuneDifficultySetting*>(currentDifficultySetting.get());
    if (!setting) return log::Error("Board {} is no sliding-bots board", settings.difficultyId);
    board = setting->Board();
    robotPositions = setting->robotPositions;
    const int rows = setting->gridSize.x;
    const int columns = setting->gridSize.y;
    // Centres the grid on the root: 4 columns of size 1 start at x -1.5 and end at 1.5.
    gridStart.x = -static_cast<float>(columns - 1) / 2 * cellSize;
    gridStart.z = static_cast<float>(rows - 1) / 2 * cellSize;

    const std::vector<std::vector<int>> types = setting->GetCellSettings();
    grid.assign(rows, std::vector<Ref<DuneCell>>(columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int type = types[row][column];
            if (type < 0 || type >= std::ssize(duneCellTemplates) || !duneCellTemplates[type]) {
                log::Error("There is no template for the sliding-bots cell type {}", type);
                // The place in the grid stays null, which `GetCell` passes on.
                continue;
            }
            Object& object = duneCellTemplates[type]->Instantiate(&Root());
            object.name = fmt::format("Cell{}x{}", row, column);
            DuneCell& cell = *object.GetInTree<DuneCell>(Hidden::Include);
            cell.SetPos({row, column}, GetWorldPosition({row, column}));
            grid[row][column] = &cell;
            if (auto* portal = dynamic_cast<DunePortal*>(&cell)) portals.push_back(portal);
        }
    }
    // Robots and blocks come after the whole grid, because they are noted on its cells, and a
    // robot on a portal needs the cell to find its lift.
    for (const Int2 robot : robotPositions) SpawnDuneBot(robot);
    for (const DuneBlockSetting& block : setting->blocks) SpawnBlock(block.gridPos, block.blockIndex);
    // Zero at `distanceMinTiles` tiles; a smaller board gives a negative offset.
    cameraDistanceOffset = distancePerTile * (static_cast<float>(columns * rows) - distanceMinTiles);
    PlaceWalls();
    Listen(true);
}

void DunePuzzle::PlaceWalls() {
    const float depth = static_cast<float>(board.size.x) * cellSize;
    const float width = static_cast<float>(board.size.y) * cellSize;
    // The top and bottom walls run on over the ends of the sides, to close the corners.
    const auto place = [](const Ref<Object>& wall, float distance, float length) {
        if (!wall) return;
        // The authored rotation of a wall says which side it belongs to: its forward axis must
        // point away from the board.
        const Vec3 outwards = wall->LocalRotation() * axis::forward;
        wall->SetLocalPosition(outwards * distance);
        wall->SetLocalScale(Vec3(length, 1, 1));
    };
    // With 5 rows, 4 columns, cells of size 1 and a thickness of 0.5, the top wall is 5 long and
    // 2.5 from the centre, and the side walls are 5 long and 2 from it.
    place(wallTop, depth * 0.5f, width + 2 * wallThickness);
    place(wallBottom, depth * 0.5f, width + 2 * wallThickness);
    place(wallLeft, width * 0.5f, depth);
    place(wallRight, width * 0.5f, depth);
}

void DunePuzzle::Listen(bool flag) {
    if (!input) return;
    // Removing first makes repeated calls harmless: the puzzle is never subscribed twice.
    input->OnSwipe.RemoveAll(this);
    if (flag) input->OnSwipe.Add(this, &DunePuzzle::OnSwipe);
}

void DunePuzzle::OnSwipe(Vec2 swiped) {
    // Swipes made during a step are dropped, not queued.
    if (completed || AnyBotBusy()) return;
    const Int2 direction = GridStep(swiped);
    const DuneSwipe swipe = Swipe(board, direction);
    std::vector<Ref<DuneBot>> order;
    // Sorts the robots as the rules did, so that `bots[k]` fits `swipe.moved[k]` and the new
    // `board.robots[k]`. An order of {2, 0, 1} puts the old third robot first.
    for (const int k : swipe.order) order.push_back(bots[k]);
    bots = std::move(order);
    for (int k = 0; k < std::ssize(bots); ++k) {
        DuneBot& bot = *bots[k];
        const Int2 target = bot.gridPos + direction;
        if (!swipe.moved[k]) {
            // A bump changes neither the grid nor the robot's cell; the target only gives the
            // direction.
            bot.Move(target, GetWorldPosition(target), true);
            continue;
        }
        // Safe in this order alone: the robot ahead clears its cell before the one behind is noted
        // there. The other way round, the clearing would wipe out the follower.
        SetGridCellElement(bot.gridPos, nullptr);
        MoveBot(bot, target, false);
    }
    // From here on the board shows the result of the swipe, which the portals, the glow and the
    // win test below depend on.
    board = swipe.board;
    Play(moveSound);
    UpdatePortals();
    // The glow plays after each swipe that leaves a portal held, and stops once none is.
    if (board.HeldPortals() > 0) {
        Play(glowSound);
    } else {
        Sounds::Instance()->StopSound(glowSound.soundId);
    }
    // The robots are still on their way: the cells that they head for count.
    if (board.IsSolved()) Complete();
    if (inTutorial) OnSwipeTutorial();
}

void DunePuzzle::UpdatePortals() {
    for (const Ref<DunePortal>& portal : portals) portal->Activate(board.HasRobot(portal->gridPos));
}

void DunePuzzle::Complete() {
    if (completed) return;
    // A tutorial's board that is won before its last step would otherwise keep the interface locked for good.
    if (inTutorial) {
        // Calls still pending under these names would bring the tutorial back after it has ended.
        CancelCall("TutorialStarted");
        CancelCall("EnableTutorialStepElement");
        TutorialComplete();
    }
    // No more swipes from here on, while the end animation runs.
    if (input) input->Enable(false);
    Listen(false);
    for (const auto& row : grid) {
        for (const Ref<DuneCell>& cell : row) {
            if (auto* portal = dynamic_cast<DunePortal*>(cell.Get())) portal->Complete();
        }
    }
    for (const Ref<DuneBot>& bot : bots) bot->Complete();
    Puzzle::Complete();
    Play(successSound);
    Play(arcsSound);
    Play(hatchSound);
}

// Puts robot k on cell k at once. All old cells are cleared before the first robot is placed: if
// robot 0 takes the cell that robot 1 is leaving, clearing in the same pass would erase robot 0
// again.
void DunePuzzle::Arrange(const std::vector<Int2>& cells) {
    for (const Ref<DuneBot>& bot : bots) SetGridCellElement(bot->gridPos, nullptr);
    for (int k = 0; k < std::ssize(bots) && k < std::ssize(cells); ++k) MoveBot(*bots[k], cells[k], true);
    // Read back from the robots in the order of `bots`, so that the board and the scene agree
    // again.
    std::vector<Int2> standing;
    for (const Ref<DuneBot>& bot : bots) standing.push_back(bot->gridPos);
    board.robots = standing;
}

void DunePuzzle::Skip() {
    // The robots are alike, so those already on a portal stay there, and the others fill the empty portals in turn.
    // Robots left over stay where they are, none of them on a portal that another is sent to.
    std::vector<Int2> cells = board.robots;
    std::vector<Int2> empty;
    for (const Int2 portal : board.portals) {
        if (!board.HasRobot(portal)) empty.push_back(portal);
    }
    auto next = empty.begin();
    // With robots at (0, 0) and (2, 2) and portals at (2, 2) and (4, 1), only (4, 1) is empty: the
    // first robot goes there and the second keeps its cell. The places in `cells` stay those of
    // `bots`, as `Arrange` needs.
    for (Int2& cell : cells) {
        if (next != empty.end() && !board.IsPortal(cell)) cell = *next++;
    }
    Arrange(cells);
    Puzzle::Skip();
}

void DunePuzzle::Restart() {
    Puzzle::Restart();
    // Swipes may have reordered the robots, so one can restart on another's first cell; as they
    // are alike, the board is the same.
    Arrange(robotPositions);
    // All go dark, even one that a robot starts on, just as after `Build`; the next swipe lights
    // those that are held.
    for (const Ref<DunePortal>& portal : portals) portal->Activate(false);
    Sounds::Instance()->StopSound(glowSound.soundId);
}

void DunePuzzle::Destroyed() {
    Puzzle::Destroyed();
    // The subscription holds a pointer to this puzzle and must not outlive it.
    Listen(false);
}

void DunePuzzle::EnableTutorialElements(bool flag) {
    Puzzle::EnableTutorialElements(flag);
    if (input) input->Enable(flag);
}

void DunePuzzle::TutorialStarted() {
    Puzzle::TutorialStarted();
    // Towards the viewer.
    ShowTutorialPointer(Vec3(0, 0, 1));
}

void DunePuzzle::EnableTutorialStepElement() {
    Puzzle::EnableTutorialStepElement();
    // Reaches the input through `EnableTutorialElements`, so swipes work from this step on.
    EnableTutorialElements(true);
}

// Called after each accepted swipe in the tutorial. The direction is not compared with the
// pointer, so two swipes of any kind finish it, even if the robots only bump.
void DunePuzzle::OnSwipeTutorial() {
    if (tutorialStep == 0) {
        tutorialStep = 1;
        // From left to right.
        ShowTutorialPointer(Vec3(-1, 0, 0));
    } else if (tutorialStep == 1) {
        tutorialStep = 2;
        TutorialComplete();
    }
}

void DunePuzzle::ShowTutorialPointer(Vec3 direction) {
    if (!sceneSettings) return;
    // Whole-number halves pick a cell near the centre: (2, 2) of 5 by 5, and also of 4 by 4.
    const Vec3 middle = Root().ToWorld(GetWorldPosition({board.size.x / 2, board.size.y / 2}));
    // The pointer slides from `middle + direction` to `middle - direction`, so it moves against
    // the vector given: (-1, 0, 0) starts on the left and ends on the right. Both steps show the
    // same text.
    UIManager::Instance()->ShowTutorialInfo(sceneSettings->puzzleName + "Tutorial0", true, middle + direction,
                                            middle - direction, TutorialPointer::PointerType::Slide);
}

}  // namespace orvex
