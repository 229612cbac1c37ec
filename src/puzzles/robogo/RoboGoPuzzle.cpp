/*
 * Runs a chase in turns: the player's robot walks one link, then the guard takes a step if it is
 * hunting. Build lays out the points and links, and Restart puts new robots and a new state on
 * them. A tap arrives in PointClicked, and RobotMoveComplete carries the turn on from there, to
 * the guard's step, a catch or the next tap. The state changes when a step starts, ahead of the
 * figures on screen, and isMoving stays set until the turn is over. One tap made meanwhile is kept
 * and played afterwards.
 */
#include "puzzles/robogo/RoboGoPuzzle.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/level/GameCamera.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "puzzles/robogo/RoboGoDifficultySetting.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// Seconds from a catch to the restart, and from a restart until the board takes taps again.
constexpr float restartDelay = 2;
constexpr float restartedDelay = 2;
/// A robot that appears grows in, after a moment.
constexpr float spawnDelay = 0.5f;
constexpr float spawnTime = 0.5f;
/// Effects are gone after this long.
constexpr float effectLife = 4;
/// A diagonal link is the straight one stretched.
constexpr float diagonalStretch = 1.8f;
/// The board's sizes by grid positions, below which each base fits.
constexpr int smallBoard = 12;
constexpr int mediumBoard = 26;
/// The robot on the goal takes off: after a moment it rises so high, spinning so far, in so long.
constexpr float takeoffDelay = 0.7f;
constexpr float takeoffHeight = 10;
// Three full turns, in degrees.
constexpr float takeoffSpin = 1080;
constexpr float takeoffTime = 2;

const Sound spawnSound{.soundId = "SFX-MinigameChaseSpawn", .voices = 2};
const Sound spotSound{.soundId = "SFX-MinigameChaseSpot", .voices = 3};
constexpr float lowestSpot = 0.8f;
constexpr float highestSpot = 1.2f;
const Sound breakSound{.soundId = "SFX-DestructionRobot-1", .volume = 0.7f};
const Sound failSound{.soundId = "SFX-MinigameChaseFail"};
const Sound successSound{.soundId = "SFX-MinigameChaseSuccess", .volume = 0.5f};
// Waits as long as the rise does, so that both start together.
const Sound takeoffSound{.soundId = "SFX-MinigameChaseTakeoff", .delay = takeoffDelay};

void Play(const Sound& sound) {
    Sounds::Instance()->PlaySound(sound);
}

// Row goes in x and column in y, the order that board content and RoboGoPlayer::Break use.
Vec2 ToVector(RoboGoCell cell) {
    return {static_cast<float>(cell.row), static_cast<float>(cell.col)};
}

}  // namespace

ENGINE_CLASS(RoboGoPuzzle);
void RoboGoPuzzle::Describe(Class<RoboGoPuzzle>& c) {
    c.Base<Puzzle>()
        .Field("gridStart", &RoboGoPuzzle::gridStart)
        .Field("pointSpacing", &RoboGoPuzzle::pointSpacing)
        .Field("pointTemplates", &RoboGoPuzzle::pointTemplates)
        .Field("playerTemplate", &RoboGoPuzzle::playerTemplate)
        .Required()
        .Field("enemyTemplate", &RoboGoPuzzle::enemyTemplate)
        .Required()
        .Field("connectionTemplates", &RoboGoPuzzle::connectionTemplates)
        .Field("effectTemplates", &RoboGoPuzzle::effectTemplates)
        .Field("fillerTemplates", &RoboGoPuzzle::fillerTemplates)
        .Field("highlight", &RoboGoPuzzle::highlight)
        .Field("distancePerTile", &RoboGoPuzzle::distancePerTile)
        .Field("distanceMinTiles", &RoboGoPuzzle::distanceMinTiles);
}

// Null for a cell that is no point, and for a point whose template was empty. Cells are stored row
// by row: with 4 columns, (2, 1) is at 2 * 4 + 1 = 9.
Ref<RoboGoPoint> RoboGoPuzzle::GetPoint(RoboGoCell cell) const {
    if (!board.HasPoint(cell)) return nullptr;
    return pointGrid[static_cast<std::size_t>(cell.row * board.cols + cell.col)];
}

// The result is in the root's local space, despite the name; a caller that needs world space must
// convert it, as CheckLineOfSight does. It relies on the gridStart that Build works out.
Vec3 RoboGoPuzzle::GetWorldPosition(RoboGoCell cell) const {
    return {gridStart.x + static_cast<float>(cell.col) * pointSpacing, gridStart.y,
            gridStart.z - static_cast<float>(cell.row) * pointSpacing};
}

int RoboGoPuzzle::GetBaseSize() const {
    // Reads the setting itself and not the board member, so the answer does not depend on Build
    // having run.
    const auto* setting = dynamic_cast<const RoboGoDifficultySetting*>(currentDifficultySetting.get());
    if (!setting) return 0;
    const RoboGoBoard sized = setting->Board();
    const int positions = sized.rows * sized.cols;
    // 3 by 3 is 9 positions and gives 0, 3 by 4 is 12 and gives 1, 5 by 6 is 30 and gives 2.
    // Positions without a point count too.
    return positions < smallBoard ? 0 : positions < mediumBoard ? 1 : 2;
}

void RoboGoPuzzle::Build() {
    Puzzle::Build();
    // Stays null when the setting is of another kind, and Restart then does nothing.
    difficultySetting = dynamic_cast<const RoboGoDifficultySetting*>(currentDifficultySetting.get());
    if (!difficultySetting) return log::Error("Board {} is no chase board", settings.difficultyId);
    board = difficultySetting->Board();
    // Centres the grid on the root: 5 columns spaced 2 apart run from x = -4 to 4. The height is
    // left as content gave it.
    gridStart.x = -static_cast<float>(board.cols - 1) * 0.5f * pointSpacing;
    gridStart.z = static_cast<float>(board.rows - 1) * 0.5f * pointSpacing;
    pointGrid.assign(static_cast<std::size_t>(board.rows * board.cols), nullptr);

    for (const Vec2 position : difficultySetting->GetUniquePoints()) {
        const RoboGoCell cell = CellOf(position);
        const bool isGoal = cell == board.goal;
        // With a single template the goal looks like the other points. For an empty list the size
        // minus one wraps to a huge number, so the emptiness test below must come before the
        // lookup.
        const std::size_t kind = std::min<std::size_t>(isGoal ? 1 : 0, pointTemplates.size() - 1);
        if (pointTemplates.empty() || !pointTemplates[kind]) continue;
        Object& object = pointTemplates[kind]->Instantiate(&Root());
        object.name = fmt::format("Point{}_{}", cell.row, cell.col);
        object.SetLocalPosition(GetWorldPosition(cell));
        // A point template must carry a RoboGoPoint somewhere in its tree, hidden or not.
        RoboGoPoint& point = *object.GetInTree<RoboGoPoint>(Hidden::Include);
        point.Init(*this, cell);
        pointGrid[static_cast<std::size_t>(cell.row * board.cols + cell.col)] = &point;
        if (isGoal) goalPoint = &point;
    }

    // Needs the whole point grid filled, as a link is dropped when either end has no point.
    for (const RoboGoConnection& link : difficultySetting->connections) {
        const RoboGoCell from = CellOf(link.point1);
        const RoboGoCell to = CellOf(link.point2);
        const Ref<RoboGoPoint> first = GetPoint(from);
        const Ref<RoboGoPoint> second = GetPoint(to);
        if (from == to || !first || !second) continue;
        const Vec3 start = GetWorldPosition(from);
        const Vec3 end = GetWorldPosition(to);
        // Turning the x axis by this much about the vertical lays it from the first point to the second.
        const float yaw = glm::degrees(std::atan2(-(end.z - start.z), end.x - start.x));
        // Entered at both ends, so each point knows the link whichever way round content wrote it.
        first->AddConnection(*second, link.connectionType);
        second->AddConnection(*first, link.connectionType);
        // A link written from the goal has a yaw that leads away from the robot's way in, so half
        // a turn is added: goal (0, 0) to (1, 0) has yaw 90 and the goal gets 270. With several
        // links on the goal the last one decides, as it does for the guard's start. goalPoint is
        // set by now, because GetPoint found both ends.
        if (from == board.goal || to == board.goal) {
            // The goal faces the way the robot comes in. The guard stands at the other end, and no link is drawn.
            goalPoint->GetObject().SetLocalEuler(Vec3(0, to == board.goal ? yaw : yaw + 180, 0));
            continue;
        }
        if (connectionTemplates.empty()) continue;
        // A type beyond the list falls back to the last template, so a single template serves for
        // all links.
        const std::size_t kind = std::min<std::size_t>(static_cast<std::size_t>(LinkOf(link.connectionType)),
                                                       connectionTemplates.size() - 1);
        if (!connectionTemplates[kind]) continue;
        Object& object = connectionTemplates[kind]->Instantiate(&Root());
        object.name = fmt::format("Link{}_{}_{}_{}", from.row, from.col, to.row, to.col);
        object.SetLocalPosition((start + end) * 0.5f);
        object.SetLocalEuler(Vec3(0, yaw, 0));
        // The stretch acts on the link's own x axis, which the yaw has laid along the line, so the
        // link gets longer but not wider.
        if (from.row != to.row && from.col != to.col) object.SetLocalScale(Vec3(diagonalStretch, 1, 1));
    }

    Restart();
    BuildBase();
    // A narrower screen than the one the spacing is set for must back off further for the same board.
    const float narrowing =
        std::max(1.f, Screen::referenceSize.x / static_cast<float>(Screen::referenceSize.y) / The<Screen>().Aspect());
    // Counts all grid positions, with or without a point. A board with fewer than distanceMinTiles
    // gets a negative offset, and a screen wider than the reference changes nothing, since
    // narrowing is at least 1.
    cameraDistanceOffset = distancePerTile * narrowing * static_cast<float>(board.rows * board.cols - distanceMinTiles);
}

void RoboGoPuzzle::BuildBase() {
    if (fillerTemplates.empty()) return;
    // Walks the squares between four neighbouring positions, one fewer each way: a board of 3 by 4
    // has 2 by 3 of them. A single row or column has none.
    for (int row = 0; row + 1 < board.rows; ++row) {
        for (int col = 0; col + 1 < board.cols; ++col) {
            // A diagonal link crosses the square.
            if (board.LinkBetween({row, col}, {row + 1, col + 1}) || board.LinkBetween({row, col + 1}, {row + 1, col}))
                continue;
            const auto& filler = fillerTemplates[The<Random>().Range(0, static_cast<int>(fillerTemplates.size()))];
            // An empty entry in the list leaves its square bare.
            if (!filler) continue;
            Object& object = filler->Instantiate(&Root());
            object.name = fmt::format("Filler{}_{}", row, col);
            // Half a spacing along x and toward -z from the square's first corner is its middle.
            object.SetLocalPosition(GetWorldPosition({row, col}) + Vec3(pointSpacing / 2, 0, -pointSpacing / 2));
        }
    }
}

// Robot is the component looked for in the new object, so the player's template must carry a
// RoboGoPlayer and the guard's a RoboGoEnemy.
template <class Robot>
Robot& RoboGoPuzzle::Spawn(const Asset<Template>& from, std::string_view name) {
    Object& object = from->Instantiate(&Root());
    object.name = name;
    // Made after the board, so it needs the board's lights told.
    for (Renderer* renderer : object.GetAllInTree<Renderer>(Hidden::Include)) renderer->lightLayers = lightLayers;
    Robot& robot = *object.GetInTree<Robot>(Hidden::Include);
    robot.Init(*this);
    return robot;
}

void RoboGoPuzzle::Restart() {
    // After the win, a catch that was still to be undone stays as it is.
    if (restarting || completed || !difficultySetting) return;
    if (puzzleCamera) puzzleCamera->GotoMainCamera(-1);
    // A tap kept from the old round must not be played on the new one.
    hasQueued = false;
    // Until Restarted runs, this flag makes CanMoveToPoint refuse every point and turns further
    // calls of Restart away.
    restarting = true;
    isMoving = true;
    // A restart that comes while a catch is still waiting for its own would otherwise be followed
    // by a second one.
    CancelCall("Restart");
    CancelCall("Restarted");
    // Both are null on the first call, from Build.
    for (RoboGoRobot* old : {static_cast<RoboGoRobot*>(player.Get()), static_cast<RoboGoRobot*>(enemy.Get())}) {
        if (!old) continue;
        // It is gone only at the end of the frame, and must not report a step before then.
        old->puzzle = nullptr;
        CancelTweens(old->GetObject());
        old->GetObject().Destroy();
    }
    player = &Spawn<RoboGoPlayer>(playerTemplate, "Player");
    enemy = &Spawn<RoboGoEnemy>(enemyTemplate, "Guard");
    state = RoboGoState::Start(board);
    if (highlight) highlight->Deactivate();
    MoveRobot(*player, board.start, true);
    // Has to follow the move, which sets the cell that the turn is measured from.
    player->TurnTowards(board.goal, true);
    // The instant move turns the guard along the way from its gridPos to its new cell. Starting
    // that at the goal leaves it facing away from the goal.
    enemy->gridPos = board.goal;
    MoveRobot(*enemy, board.guardStart, true);
    // Comes after the placing, since an instant move cancels the figure's tweens, the growing
    // among them, and the effect plays where the figure stands.
    RobotSpawned(*player, playerSpawnEffect);
    RobotSpawned(*enemy, guardEffect);
    // The robots are full size after 0.5 + 0.5 = 1 second, well before taps are taken again.
    CallLater("Restarted", restartedDelay, [this] { Restarted(); });
}

void RoboGoPuzzle::Restarted() {
    isMoving = false;
    restarting = false;
}

void RoboGoPuzzle::RobotSpawned(RoboGoRobot& robot, Effect effect) {
    Object& object = robot.GetObject();
    CancelTweens(object);
    // Hidden at size zero through the delay; the easing then overshoots full size a little before
    // it settles.
    object.SetLocalScale(Vec3(0));
    Animate(*this, object).Scale(Vec3(1), spawnTime).Ease(TweenEase::easeOutBack).Delay(spawnDelay);
    PlayEffect(effect, object.Position());
    Play(spawnSound);
}

void RoboGoPuzzle::PlayEffect(Effect effect, Vec3 worldPosition) {
    // An effect that content leaves out, by a short list or an empty entry, is skipped.
    if (effect >= std::ssize(effectTemplates) || !effectTemplates[effect]) return;
    Object& object = effectTemplates[effect]->Instantiate(&Root());
    object.SetPosition(worldPosition);
    // No rotation in world space, so the effect does not lean or turn with the board.
    object.SetRotation(Quat(1, 0, 0, 0));
    for (ParticleEffect* particles : object.GetAllInTree<ParticleEffect>(Hidden::Include)) particles->Play();
    object.Destroy(effectLife);
}

void RoboGoPuzzle::MoveRobot(RoboGoRobot& robot, RoboGoCell cell, bool instant) {
    robot.Move(cell, GetWorldPosition(cell), instant);
}

bool RoboGoPuzzle::CanMoveToPoint(RoboGoCell cell) const {
    // One tap is kept at a time; until it is played, all other points are refused.
    if (hasQueued) {
        log::Info("RETURNED HERE");
        return false;
    }
    // During a walk state.player is already the cell the robot is heading for, so a tap made
    // meanwhile is judged from there.
    return !restarting && !completed && state.CanMove(board, cell);
}

void RoboGoPuzzle::PointClicked(RoboGoCell cell) {
    if (completed) return;
    // The guard's step counts as moving too, so a tap never cuts into a turn.
    if (isMoving) {
        queuedPos = cell;
        hasQueued = true;
        return;
    }
    isMoving = true;
    state.player = cell;
    MoveRobot(*player, cell, false);
    if (inTutorial) TutorialComplete();
    // The win counts as the step begins, not when it ends. RobotMoveComplete then finds the puzzle
    // completed and gives the guard no turn.
    if (cell == board.goal) Complete();
    Sound spot = spotSound;
    spot.pitch = The<Random>().Range(lowestSpot, highestSpot);
    Play(spot);
}

void RoboGoPuzzle::RobotMoveComplete(RoboGoRobot& robot) {
    // The robot on the goal has won: the guard gets no further turn, and catches nothing.
    if (completed) return;
    if (&robot == player.Get()) {
        CheckLineOfSight();
        // isMoving stays set here, as the turn goes on with the guard's step.
        if (state.chasing) return DoChase();
    } else if (&robot == enemy.Get()) {
        // Leaves isMoving set as well: a tap before the restart is at most queued, and Restart
        // drops it.
        if (state.Caught()) return Caught();
        // The guard looks again from its new cell, which may renew the chase or end it.
        CheckLineOfSight();
        if (state.chasing) enemy->TurnTowards(state.spotted, false);
    } else {
        return;
    }
    // Must be cleared first, or PointClicked would only put the kept tap back in the queue.
    isMoving = false;
    MoveToQueued();
}

void RoboGoPuzzle::CheckLineOfSight() {
    if (completed) return;
    // Look comes first because the chase flag and the spotted cell are read after it. A guard that
    // sees nothing but is still chasing falls through both branches, so the alarm and the marker
    // stay as they were.
    if (state.Look(board)) {
        if (highlight) {
            highlight->Activate();
            highlight->GetObject().SetPosition(Root().ToWorld(GetWorldPosition(state.spotted)));
        }
        enemy->Alert();
    } else if (!state.chasing) {
        enemy->StopAlert();
        if (highlight) highlight->Deactivate();
    }
}

void RoboGoPuzzle::DoChase() {
    // Kept before the step, so that Caught can tell which side the guard came from.
    lastEnemyPos = state.guard;
    state.guard = state.ChaseStep();
    MoveRobot(*enemy, state.guard, false);
}

void RoboGoPuzzle::Caught() {
    PlayEffect(guardEffect, player->GetObject().Position());
    // A guard that came from (1, 2) to a robot on (1, 1) gives (0, 1), and the pieces fly the
    // other way.
    player->Break(ToVector(lastEnemyPos) - ToVector(player->gridPos));
    // Called by name, so that Complete and Restart can cancel it.
    CallLater("Restart", restartDelay, [this] { Restart(); });
    Play(breakSound);
    Play(failSound);
}

void RoboGoPuzzle::MoveToQueued() {
    if (!std::exchange(hasQueued, false)) return;
    // The robot's cell has not changed since the tap was kept, but the guard's may have, so a
    // point the guard now holds is given up.
    if (queuedPos != state.guard) PointClicked(queuedPos);
}

void RoboGoPuzzle::Complete() {
    if (completed) return;
    Puzzle::Complete();
    // Skip can win the puzzle while a catch is waiting to be undone.
    CancelCall("Restart");
    if (goalPoint) PlayEffect(goalEffect, goalPoint->GetObject().Position());
    if (player) {
        const Animate animate(*this, player->GetObject());
        // The last step ends 0.525 seconds after the tap, so a delay of 0.7 lets the robot reach
        // the goal before it rises.
        animate.LocalMoveAxis(1, takeoffHeight, takeoffTime).Ease(TweenEase::easeInQuad).Delay(takeoffDelay);
        animate.LocalTurn(axis::up, takeoffSpin, takeoffTime).Ease(TweenEase::easeInQuad).Delay(takeoffDelay);
    }
    Play(successSound);
    Play(takeoffSound);
}

void RoboGoPuzzle::Skip() {
    if (player) {
        // Placed at once, the robot reports no step, so the win has to be called from here.
        MoveRobot(*player, board.goal, true);
        // Placing it at once also stops it growing in, so it must be whole to take off.
        player->GetObject().SetLocalScale(Vec3(1));
    }
    state.player = board.goal;
    if (!completed) Complete();
}

void RoboGoPuzzle::EnableTutorialElements(bool flag) {
    Puzzle::EnableTutorialElements(flag);
    for (const Ref<RoboGoPoint>& point : pointGrid) {
        // Grid positions without a point are null.
        if (point) point->Enable(flag);
    }
}

void RoboGoPuzzle::TutorialStarted() {
    Puzzle::TutorialStarted();
    tutorialClosestPoint = nullptr;
    float nearest = 0;
    for (const RoboGoCell cell : board.Points()) {
        if (!board.CanWalk(state.player, cell)) continue;
        const float distance = glm::distance(ToVector(cell), ToVector(state.player));
        // On equal distance the first point met is kept. Distances are in cells, so a straight
        // neighbour at 1 beats a diagonal one at about 1.41.
        if (tutorialClosestPoint && distance >= nearest) continue;
        tutorialClosestPoint = GetPoint(cell);
        nearest = distance;
    }
    // A board that leaves the robot nowhere to go must not keep the interface locked.
    if (!tutorialClosestPoint) return TutorialComplete();
    // Done before the settings are checked, so the point takes taps even when there are no words
    // to show.
    tutorialClosestPoint->Enable(true);
    if (!sceneSettings) return;
    const Vec3 position = tutorialClosestPoint->GetObject().Position();
    // The robot starts on the board's near edge, and the hand reaches down over the bottom of the screen to its
    // point: the words go along the top, over open sky.
    UIManager::Instance()->ShowTutorialInfo(sceneSettings->puzzleName + "Tutorial0", false, position, position,
                                            TutorialPointer::PointerType::Tap);
}

void RoboGoPuzzle::EnableTutorialStepElement() {
    Puzzle::EnableTutorialStepElement();
    // Null until TutorialStarted has picked a point.
    if (tutorialClosestPoint) tutorialClosestPoint->Enable(true);
}

}  // namespace orvex
