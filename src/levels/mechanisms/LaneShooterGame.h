#pragma once

#include <vector>

#include "core/level/LogicObject.h"
#include "core/pieces/IHintable.h"

namespace orvex {

/// The ships of a little arcade game, which move from lane to lane along their parent's x; lane 0 is furthest along it.
/// The boss wanders from the first, shuns the player's lane, hurries with each hit and stops after the fifth. Rules do
/// the shooting, and tell who has won.
class LaneShooterGame : public LogicObject, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<LaneShooterGame>& c);

    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> boss;
    /// Only five are centred on the parent.
    int positionLanes = 5;

    /// The lanes that they are in, or heading for.
    int playerPosition = 0;
    int bossPosition = 0;

    /// Until then the player cannot move.
    void StartGame() { gameStarted = true; }
    void GoLeft() { MovePlayer(playerPosition - 1); }
    void GoRight() { MovePlayer(playerPosition + 1); }
    void BossHit() { ++difficulty; }
    bool IsBossBeaten() const;
    /// Once it is won, nothing is left to show.
    bool HintEnabled() const override { return gameStarted && !IsBossBeaten(); }
    /// The hits that are left land on the boss's `BulletWall` one after another, each heard as a spark's would be.
    /// Nothing while every piece below it is dead.
    void Skip() override;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;

    bool HasLane(int lane) const { return lane >= 0 && lane < positionLanes; }
    float LaneX(int lane) const;
    void MovePlayer(int lane);
    void MoveBoss();
    void BossArrived();

    /// The local x of each lane. Centred only for five.
    std::vector<float> lanesWorldPositions;
    /// True towards lane 0.
    bool bossMoveDirection = true;
    bool playerMoving = false;
    bool gameStarted = false;
    /// The hits so far.
    int difficulty = 0;
};

}  // namespace orvex
