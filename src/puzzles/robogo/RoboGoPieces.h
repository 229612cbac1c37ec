#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "puzzles/framework/Puzzle.h"
#include "puzzles/robogo/RoboGoBoard.h"

namespace engine {
class ParticleEffect;
}

namespace orvex {

class MaterialStyle;
class RoboGoPuzzle;

/// A point of the chase board. A tap on it walks the robot there, when a link from the robot's point allows it.
class RoboGoPoint : public PuzzlePart {
public:
    static void Describe(engine::Class<RoboGoPoint>& c);

    /// Plays on a tap.
    engine::Ref<engine::ParticleEffect> clickParticle;
    /// The marker, which swells while it is pressed.
    engine::Ref<engine::Object> pointObject;

    RoboGoCell gridPos;
    engine::Ref<RoboGoPuzzle> puzzle;
    struct Neighbour {
        engine::Ref<RoboGoPoint> point;
        int type = 0;
    };
    /// The neighbours that links join it to, with the links' types.
    std::vector<Neighbour> connected;
    bool pointerDown = false;
    bool isEnabled = true;

    void Init(RoboGoPuzzle& owner, RoboGoCell cell);
    /// Keeps the first type given for a neighbour.
    void AddConnection(RoboGoPoint& point, int type);
    void Scale(float target);
    void Enable(bool flag) { isEnabled = flag; }

private:
    void PointerPressed() override;
    void PointerReleased() override;
};

/// The robot or the guard: it walks from point to point, turning to face its way first.
class RoboGoRobot : public engine::Component {
public:
    static void Describe(engine::Class<RoboGoRobot>& c);

    /// Seconds for one step.
    static constexpr float moveSpeed = 0.35f;

    /// Where it stands, or, while it walks, where it is going.
    RoboGoCell gridPos;
    engine::Ref<RoboGoPuzzle> puzzle;

    void Init(RoboGoPuzzle& owner) { puzzle = &owner; }
    /// To `localPosition`, the point of `cell`, at once or in a step that reports to the puzzle when it ends.
    void Move(RoboGoCell cell, engine::Vec3 localPosition, bool instant);
    /// Faces the way from where it stands to `cell`, along the board.
    void TurnTowards(RoboGoCell cell, bool instant);

private:
    void MoveComplete();
};

/// The player's robot, which falls apart when the guard catches it.
class RoboGoPlayer : public RoboGoRobot {
public:
    static void Describe(engine::Class<RoboGoPlayer>& c);

    /// The pieces that fly apart.
    std::vector<engine::Ref<engine::Object>> parts;

    /// Throws its pieces up and away from the side of `fromDirection`, a (row, column) step.
    void Break(engine::Vec2 fromDirection);
};

/// The guard. Its eye glows while it is on the alarm.
class RoboGoEnemy : public RoboGoRobot {
public:
    static void Describe(engine::Class<RoboGoEnemy>& c);

    engine::Ref<MaterialStyle> eyeShadow;
    engine::Ref<engine::ParticleEffect> awareEffect;
    bool isAlert = false;

    void Alert();
    void StopAlert();
    void UpdateAlertEffects(float progress);

private:
    void Destroyed() override;

    engine::Tween eyeTween;
};

/// The marker on the point where the guard last saw the robot. It pulses while it is shown.
class RoboGoHighlight : public engine::Component {
public:
    static void Describe(engine::Class<RoboGoHighlight>& c);

    std::vector<engine::Ref<MaterialStyle>> effectStyles;
    engine::Vec3 targetScale{1};

    bool Active() const { return active; }
    void Activate();
    void UpdateEffect(float progress);
    void Deactivate();

private:
    bool active = false;
};

}  // namespace orvex
