/*
 * Moves a player and a boss between lanes and tells when the boss is beaten. The player steps on
 * command, while the boss runs a loop of its own from Created on: MoveBoss, BossArrived and, after
 * a pause, MoveBoss again. Both lane numbers change as a step starts, so the boss reacts to where
 * the player is heading. BossHit raises the difficulty, which shortens the pauses and in the end
 * breaks the loop.
 */
#include "levels/mechanisms/LaneShooterGame.h"

#include <algorithm>
#include <array>

#include "core/pieces/BaseComponent.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "levels/mechanisms/Gun.h"

namespace orvex {

using namespace engine;

namespace {

/// Half the width of all the lanes.
constexpr float gameLimits = 0.175f;
/// The boss's pause after a step, by the hits that it has taken.
constexpr std::array delayDifficulties{0.8f, 0.6f, 0.4f, 0.2f, 0.1f};
constexpr float playerStepSeconds = 0.1f;
constexpr float bossStepSeconds = 0.2f;

}  // namespace

ENGINE_CLASS(LaneShooterGame);
void LaneShooterGame::Describe(Class<LaneShooterGame>& c) {
    c.Base<LogicObject>()
        .Field("player", &LaneShooterGame::player)
        .Field("boss", &LaneShooterGame::boss)
        .Field("positionLanes", &LaneShooterGame::positionLanes)
        .Callable("StartGame", &LaneShooterGame::StartGame)
        .Callable("GoLeft", &LaneShooterGame::GoLeft)
        .Callable("GoRight", &LaneShooterGame::GoRight)
        .Callable("BossHit", &LaneShooterGame::BossHit)
        .Callable("Skip", &LaneShooterGame::Skip);
}

void LaneShooterGame::Assemble(const Value& source) {
    if (positionLanes < 2) source.Fail("it needs two lanes or more");
    if (!player || !boss) source.Fail("it needs a player and a boss");
}

void LaneShooterGame::Created() {
    const float width = 2 * gameLimits / positionLanes;
    // Five lanes are 0.07 wide and lie at 0.14, 0.07, 0, -0.07 and -0.14. Lane 2 is at 0 however
    // many there are.
    for (int lane = 0; lane < positionLanes; ++lane) lanesWorldPositions.push_back(width * (2 - lane));
    playerPosition = bossPosition = positionLanes / 2;
    MoveBoss();
}

bool LaneShooterGame::IsBossBeaten() const {
    // The table of pauses also sets the length of the game: a sixth entry would ask for a sixth
    // hit.
    return difficulty >= std::ssize(delayDifficulties);
}

void LaneShooterGame::Skip() {
    BulletWall* wall = boss ? boss->Get<BulletWall>() : nullptr;
    // With all its buttons dead, it can't be played, so it can't be won either.
    const std::vector<BaseComponent*> buttons = GetObject().GetAllInTree<BaseComponent>(Hidden::Include);
    if (!wall || std::ranges::none_of(buttons, [](const BaseComponent* button) { return button->isEnabled; })) return;
    StartGame();
    // The wall counts every hit at once; the game hears of them through the rules.
    for (int hit = wall->hitsTaken; hit < std::ssize(delayDifficulties); ++hit) wall->TakeHit();
}

float LaneShooterGame::LaneX(int lane) const {
    return lanesWorldPositions[lane];
}

void LaneShooterGame::MovePlayer(int lane) {
    // A command that comes during a step is dropped, not kept for later.
    if (!gameStarted || playerMoving || !HasLane(lane)) return;
    playerMoving = true;
    playerPosition = lane;
    Animate(*this, *player)
        .LocalMoveAxis(0, LaneX(lane), playerStepSeconds)
        .Ease(TweenEase::easeInOutQuad)
        .OnComplete([this] { playerMoving = false; });
}

void LaneShooterGame::MoveBoss() {
    // A rule may have destroyed it during its pause.
    if (!boss) return;
    const auto next = [this] { return bossPosition + (bossMoveDirection ? -1 : 1); };
    // One flip is enough: an end lane is reached moving outwards, so turning there leads back in.
    // While the player stays in lane 2, the boss goes 1, 0, 1, 0. From lane 0 with the player in 1
    // it has no other way, and enters the player's lane.
    if (!HasLane(next()) || next() == playerPosition) bossMoveDirection = !bossMoveDirection;
    bossPosition = next();
    Animate(*this, *boss)
        .LocalMoveAxis(0, LaneX(bossPosition), bossStepSeconds)
        .Ease(TweenEase::easeOutQuad)
        .OnComplete([this] { BossArrived(); });
}

void LaneShooterGame::BossArrived() {
    // A hit during a pause shortens the next one, not the one under way. After the last hit, a
    // step already booked is still made, and the loop ends here.
    if (IsBossBeaten()) return;
    const float pause = delayDifficulties[difficulty];
    // Beside the player it waits half as long, at first 0.4 s in place of 0.8.
    CallLater("MoveBoss", bossPosition == playerPosition ? pause / 2 : pause, [this] { MoveBoss(); });
}

}  // namespace orvex
