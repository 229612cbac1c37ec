#pragma once

#include <string_view>
#include <vector>

#include "puzzles/framework/Puzzle.h"
#include "puzzles/robogo/RoboGoBoard.h"
#include "puzzles/robogo/RoboGoPieces.h"

namespace orvex {

struct RoboGoDifficultySetting;

/// The robot-and-guard chase: points on a grid joined by links. A tap on a point next to the robot's walks it there;
/// a guard that sees it along a straight line of links raises the alarm and steps toward the spot after each of its
/// moves. Caught, the robot falls apart and the board starts again; on the goal, it flies off.
///
/// The rules are `RoboGoBoard`'s and `RoboGoState`'s: the scene plays a turn out in the order that they take it.
class RoboGoPuzzle : public Puzzle {
public:
    static void Describe(engine::Class<RoboGoPuzzle>& c);

    /// Which of `effectTemplates` plays.
    enum Effect { goalEffect = 0, playerSpawnEffect = 1, guardEffect = 2 };

    engine::Vec3 gridStart{0};
    float pointSpacing = 3;
    /// An ordinary point, then the goal.
    std::vector<engine::Asset<engine::Template>> pointTemplates;
    engine::Asset<engine::Template> playerTemplate;
    engine::Asset<engine::Template> enemyTemplate;
    /// By link type; any type past the last uses the last.
    std::vector<engine::Asset<engine::Template>> connectionTemplates;
    /// By `Effect`.
    std::vector<engine::Asset<engine::Template>> effectTemplates;
    /// Decor for the squares between the links.
    std::vector<engine::Asset<engine::Template>> fillerTemplates;
    engine::Ref<RoboGoHighlight> highlight;
    /// The camera backs off so far for each grid position beyond `distanceMinTiles`.
    float distancePerTile = 1;
    int distanceMinTiles = 9;

    /// Where the robot and the guard stand, or are walking to, and what the guard is after.
    const RoboGoState& State() const { return state; }
    const RoboGoBoard& Board() const { return board; }
    engine::Ref<RoboGoPlayer> Player() const { return player; }
    engine::Ref<RoboGoEnemy> Enemy() const { return enemy; }
    /// Input waits until the turn has played out, or the board has started again.
    bool IsMoving() const { return isMoving; }
    bool HasQueued() const { return hasQueued; }
    bool Restarting() const { return restarting; }
    engine::Ref<RoboGoPoint> GetPoint(RoboGoCell cell) const;
    engine::Vec3 GetWorldPosition(RoboGoCell cell) const;

    bool CanMoveToPoint(RoboGoCell cell) const;
    void PointClicked(RoboGoCell cell);
    void RobotMoveComplete(RoboGoRobot& robot);

    void Complete() override;
    void Skip() override;
    void Restart() override;

protected:
    void Build() override;
    int GetBaseSize() const override;
    void EnableTutorialElements(bool flag) override;
    void TutorialStarted() override;
    void EnableTutorialStepElement() override;

private:
    void BuildBase();
    void MoveRobot(RoboGoRobot& robot, RoboGoCell cell, bool instant);
    void CheckLineOfSight();
    void DoChase();
    void MoveToQueued();
    void RobotSpawned(RoboGoRobot& robot, Effect effect);
    void Restarted();
    void Caught();
    void PlayEffect(Effect effect, engine::Vec3 worldPosition);
    template <class Robot>
    Robot& Spawn(const engine::Asset<engine::Template>& from, std::string_view name);

    const RoboGoDifficultySetting* difficultySetting = nullptr;
    RoboGoBoard board;
    RoboGoState state;
    engine::Ref<RoboGoPoint> goalPoint;
    /// Row by row.
    std::vector<engine::Ref<RoboGoPoint>> pointGrid;
    engine::Ref<RoboGoPlayer> player;
    engine::Ref<RoboGoEnemy> enemy;
    bool isMoving = false;
    RoboGoCell queuedPos;
    bool hasQueued = false;
    bool restarting = false;
    RoboGoCell lastEnemyPos;
    engine::Ref<RoboGoPoint> tutorialClosestPoint;
};

}  // namespace orvex
