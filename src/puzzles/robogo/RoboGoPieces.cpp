/*
 * Takes taps on the board's points and shows how the robot, the guard and the spot marker move and
 * glow. A point asks the puzzle on press and again on release before it hands over its cell; the
 * puzzle answers by calling Move, which turns the figure, walks it and reports back when the step
 * ends. The rules of the chase stay with the puzzle, and the parts here keep their own cell,
 * tweens and flags. Init has to come first, as a tap or a finished step without a puzzle is
 * dropped.
 */
#include "puzzles/robogo/RoboGoPieces.h"

#include <algorithm>
#include <cmath>

#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Class.h"
#include "levels/targets/PhysicsBehaviour.h"
#include "puzzles/robogo/RoboGoPuzzle.h"

namespace orvex {

using namespace engine;

namespace {

/// A pressed marker swells so much, and back, so fast.
constexpr float pressedScale = 1.2f;
constexpr float pressTime = 0.05f;
/// A step starts after this share of its length: the robot turns first.
constexpr float stepDelay = RoboGoRobot::moveSpeed / 2;
/// Seconds for a quarter turn.
constexpr float quarterTurnTime = 0.1f;
/// The guard's eye fades in and out so fast while it is on the alarm, and the spot marker pulses.
constexpr float alertPulse = 0.5f;
constexpr float highlightPulse = 0.4f;
/// The spot marker is widest when faint.
constexpr float highlightWidest = 1.2f;
constexpr float highlightNarrowing = 0.2f;
/// A caught robot's pieces are thrown so hard, and pass through everything for so long.
constexpr float breakForce = 200;
constexpr float breakPassThrough = 0.1f;

const Sound walkSound{.soundId = "SFX-MinigameChaseWalk", .voices = 2};
constexpr float lowestWalk = 0.8f;
constexpr float highestWalk = 1.1f;
const Sound alertSound{.soundId = "SFX-MinigameChaseAlert", .voices = 2};
constexpr float lowestAlert = 0.8f;
constexpr float highestAlert = 1.2f;

}  // namespace

ENGINE_CLASS(RoboGoPoint);
void RoboGoPoint::Describe(Class<RoboGoPoint>& c) {
    c.Base<PuzzlePart>()
        .Field("clickParticle", &RoboGoPoint::clickParticle)
        .Field("pointObject", &RoboGoPoint::pointObject)
        .Field("isEnabled", &RoboGoPoint::isEnabled);
}

void RoboGoPoint::Init(RoboGoPuzzle& owner, RoboGoCell cell) {
    puzzle = &owner;
    gridPos = cell;
}

void RoboGoPoint::AddConnection(RoboGoPoint& point, int type) {
    // A link that content lists twice, or once each way round, still gives one entry per
    // neighbour.
    if (std::ranges::any_of(connected, [&](const Neighbour& known) { return known.point == &point; })) return;
    connected.push_back({&point, type});
}

void RoboGoPoint::Scale(float target) {
    if (!pointObject) return;
    // A quick tap releases before the swelling has ended, and the two tweens would otherwise pull
    // the scale both ways.
    CancelTweens(*pointObject);
    Animate(*this, *pointObject).Scale(Vec3(target), pressTime);
}

void RoboGoPoint::PointerPressed() {
    // A refused press leaves pointerDown false, so the release that follows it is ignored too.
    if (!isEnabled || !puzzle || !PointerIsFree() || !puzzle->CanMoveToPoint(gridPos)) return;
    Scale(pressedScale);
    pointerDown = true;
    SetPuzzlePart();
}

void RoboGoPoint::PointerReleased() {
    if (!pointerDown) return;
    // The marker and the pointer are given back before the second check, so a tap refused there
    // leaves nothing swollen or held.
    pointerDown = false;
    Scale(1);
    ClearPuzzlePart();
    // A turn may have played out while it was held: the guard may have taken the point, or the board started again.
    if (!isEnabled || !puzzle || !puzzle->CanMoveToPoint(gridPos)) return;
    if (clickParticle) clickParticle->Play();
    puzzle->PointClicked(gridPos);
}

ENGINE_CLASS(RoboGoRobot);
void RoboGoRobot::Describe(Class<RoboGoRobot>&) {}

void RoboGoRobot::Move(RoboGoCell cell, Vec3 localPosition, bool instant) {
    // The turn is measured from the old gridPos, so it must come before the new cell is stored;
    // afterwards the way would be zero.
    TurnTowards(cell, instant);
    gridPos = cell;
    Object& object = GetObject();
    if (instant) {
        // Stops a step still under way, whose end would otherwise be reported. An instant move
        // reports nothing to the puzzle.
        CancelTweens(object);
        object.SetLocalPosition(localPosition);
        return;
    }
    // The walk begins after 0.175 seconds and takes 0.35, so the puzzle hears of it 0.525 seconds
    // after the call. gridPos already names the new cell all that time.
    Animate(*this)
        .LocalMove(localPosition, moveSpeed)
        .Ease(TweenEase::easeInOutQuad)
        .Delay(stepDelay)
        .OnComplete([this] { MoveComplete(); });
    Sound walk = walkSound;
    walk.pitch = The<Random>().Range(lowestWalk, highestWalk);
    Sounds::Instance()->PlaySound(walk);
}

void RoboGoRobot::TurnTowards(RoboGoCell cell, bool instant) {
    Object& object = GetObject();
    // Columns run along the board's x, rows toward its -z.
    const Vec3 along(static_cast<float>(cell.col - gridPos.col), 0, static_cast<float>(gridPos.row - cell.row));
    // The way is known in the board's own axes and goes through the parent's matrix to be compared
    // with Forward, so a turned board works too. From (2, 1) to (1, 1) it is (0, 0, 1) before
    // that.
    const Vec3 direction = object.Parent() ? TransformVector(object.Parent()->Matrix(), along) : along;
    // Its own cell gives no direction, so the facing is kept.
    const float angle = along == Vec3(0) ? 0 : SignedAngle(object.Forward(), direction, object.Up());
    if (instant) {
        CancelTweens(object);
        object.SetLocalRotation(AngleAxis(angle, axis::up) * object.LocalRotation());
        return;
    }
    if (angle == 0) return;
    // The time grows with the angle: 45 degrees take 0.05 seconds and a half turn 0.2, which
    // overlaps the first 0.025 seconds of the walk.
    Animate(*this).LocalTurn(axis::up, angle, std::abs(angle) / 90 * quarterTurnTime).Ease(TweenEase::easeInOutQuad);
}

void RoboGoRobot::MoveComplete() {
    if (puzzle) puzzle->RobotMoveComplete(*this);
}

ENGINE_CLASS(RoboGoPlayer);
void RoboGoPlayer::Describe(Class<RoboGoPlayer>& c) {
    c.Base<RoboGoRobot>().Field("parts", &RoboGoPlayer::parts);
}

void RoboGoPlayer::Break(Vec2 fromDirection) {
    // The direction holds the row step in x and the column step in y, and rows run toward -z,
    // hence the swap and the signs. A guard one column to the right, (0, 1), gives (-200, 200, 0):
    // up and to the left.
    const Vec3 force(-breakForce * fromDirection.y, breakForce, breakForce * fromDirection.x);
    for (const Ref<Object>& part : parts) {
        if (!part) continue;
        part->GetOrAdd<PhysicsBehaviour>().AddForce(force, Vec3(0), breakPassThrough, true, true);
    }
}

ENGINE_CLASS(RoboGoEnemy);
void RoboGoEnemy::Describe(Class<RoboGoEnemy>& c) {
    c.Base<RoboGoRobot>().Field("eyeShadow", &RoboGoEnemy::eyeShadow).Field("awareEffect", &RoboGoEnemy::awareEffect);
}

void RoboGoEnemy::Alert() {
    // Each look that finds the robot calls this again, so the running pulse is replaced and not
    // doubled.
    eyeTween.Cancel();
    eyeTween = Animate::Unbound(*this)
                   .Value(0.f, 1.f, alertPulse, [this](float progress) { UpdateAlertEffects(progress); })
                   .PingPong()
                   .Ease(TweenEase::easeInOutSine);
    if (awareEffect) awareEffect->Play();
    // The sound marks the start of an alarm; later sightings during the same alarm stay silent.
    if (!isAlert) {
        Sound alert = alertSound;
        alert.pitch = The<Random>().Range(lowestAlert, highestAlert);
        Sounds::Instance()->PlaySound(alert);
    }
    isAlert = true;
}

void RoboGoEnemy::StopAlert() {
    // The fade below starts from a fully lit eye, so without this check a calm guard would flash
    // at every look that finds nothing.
    if (!isAlert) return;
    eyeTween.Cancel();
    eyeTween =
        Animate::Unbound(*this).Value(1.f, 0.f, alertPulse, [this](float progress) { UpdateAlertEffects(progress); });
    if (awareEffect) awareEffect->Stop();
    isAlert = false;
}

void RoboGoEnemy::UpdateAlertEffects(float progress) {
    if (eyeShadow) eyeShadow->SetColor(MaterialStyle::colorId, Color(1, 1, 1, progress), true);
}

void RoboGoEnemy::Destroyed() {
    // The tween's callback holds this guard, so it must not outlive it.
    eyeTween.Cancel();
}

ENGINE_CLASS(RoboGoHighlight);
void RoboGoHighlight::Describe(Class<RoboGoHighlight>& c) {
    c.Field("effectStyles", &RoboGoHighlight::effectStyles).Field("targetScale", &RoboGoHighlight::targetScale);
}

void RoboGoHighlight::Activate() {
    // A marker already showing keeps its pulse when the robot is spotted again.
    if (active) return;
    active = true;
    GetObject().SetActive(true);
    CancelTweens(GetObject());
    UpdateEffect(0);
    Animate(*this)
        .Value(0.f, 1.f, highlightPulse, [this](float progress) { UpdateEffect(progress); })
        .PingPong()
        .Ease(TweenEase::easeInOutSine);
}

void RoboGoHighlight::UpdateEffect(float progress) {
    const float t = std::clamp(progress, 0.f, 1.f);
    // At progress 0 the marker is 1.2 wide with alpha 0.5, at 1 it is 1.0 wide with alpha 1. The
    // height stays as content set it.
    targetScale.x = targetScale.z = highlightWidest - highlightNarrowing * t;
    GetObject().SetLocalScale(targetScale);
    for (const Ref<MaterialStyle>& style : effectStyles) {
        if (style) style->SetFloat(property::alpha, 0.5f + 0.5f * t);
    }
}

void RoboGoHighlight::Deactivate() {
    if (!active) return;
    active = false;
    GetObject().SetActive(false);
    CancelTweens(GetObject());
}

}  // namespace orvex
