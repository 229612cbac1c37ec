/*
 * Moves one container, with the robot in it, between two anchors: `corner` for the small robot and
 * `center` for a puzzle. Each move first cancels the tweens of the container and of `center`, then
 * starts new ones whose delays are shares of `showSpeed`. The events are raised as the last tween
 * of a move completes, so listeners can chain the next step. `Init` has to run first, since it
 * records the poses that the moves return to.
 */
#include "ui/hud/LevelCharacter.h"

#include "core/MaterialStyle.h"
#include "core/OrvexUtils.h"
#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/robot/CharacterBlueprint.h"

namespace orvex {

using namespace engine;
using enum TweenEase;

namespace {

constexpr int yAxis = 1;
constexpr float hiddenDrop = 1.5f;
constexpr float whooshVolume = 0.2f;
constexpr float zoomInSeconds = 0.32f;
constexpr float pitchSpread = 0.1f;

// Shares of `showSpeed`.
constexpr float slideShare = 0.5f;
constexpr float settleShare = 0.8f;
constexpr float sinkDelayShare = 0.6f;

constexpr int flashes = 5;
constexpr float flashSeconds = 0.15f;
// 5 * 0.15 = 0.75 seconds, which the moves at a puzzle add to their delays so that the icon has
// time to flash.
constexpr float flashingSeconds = flashes * flashSeconds;

}  // namespace

ENGINE_CLASS(LevelCharacter);
void LevelCharacter::Describe(Class<LevelCharacter>& c) {
    c.Field("robot", &LevelCharacter::robot).Required();
    c.Field("characterContainer", &LevelCharacter::characterContainer).Required();
    c.Field("corner", &LevelCharacter::corner).Required();
    c.Field("center", &LevelCharacter::center).Required();
    c.Field("electricity", &LevelCharacter::electricity).Required();
    c.Field("showSpeed", &LevelCharacter::showSpeed)
        .Field("normalRotation", &LevelCharacter::normalRotation)
        .Field("puzzleRotation", &LevelCharacter::puzzleRotation)
        .Field("puzzleHidden", &LevelCharacter::puzzleHidden)
        .Field("zoomedInScale", &LevelCharacter::zoomedInScale);
}

void LevelCharacter::Init() {
    // The pose set in the scene is taken as the shown one. A second call would read the lowered
    // position instead and sink the robot by another 1.5.
    normalShown = characterContainer->LocalPosition();
    normalHidden = normalShown - axis::up * hiddenDrop;
    centerScale = center->LocalScale();
    SetFaceState(Face::Eyes);
    characterContainer->SetLocalPosition(normalHidden);
}

void LevelCharacter::ShowSmallRobot() {
    // Only `HideSmallRobot` clears this flag, so until that has run a repeated call neither
    // restarts the slide nor brings the robot back from a puzzle.
    if (std::exchange(smallRobotShown, true)) return;
    ResetParent();
    Place(*corner, normalHidden, normalRotation);
    robot->ActivateIdle();
    Animate(*this, *characterContainer).LocalMove(normalShown, showSpeed * slideShare).Ease(easeOutBack);
    Sounds::Instance()->PlaySound("whoosh", whooshVolume);
}

void LevelCharacter::HideSmallRobot() {
    if (!std::exchange(smallRobotShown, false)) return;
    CancelMoves();
    Animate(*this, *characterContainer).LocalMove(normalHidden, showSpeed * slideShare).Ease(easeInBack).OnComplete([] {
        OnSmallRobotShown.Raise(false);
    });
    Sounds::Instance()->PlaySound("mainCharacterMove");
}

void LevelCharacter::ShowPuzzle() {
    robot->ActivateStatic();
    // An interrupted visit may have left the anchor zoomed in, and the zoom below has to start
    // from the normal size.
    center->SetLocalScale(centerScale);
    Place(*center, puzzleHidden, puzzleRotation);
    // This also looks up `monitor`, which the measurement below needs.
    SetFaceState(Face::Wifi);

    const Vec3 face = monitor ? monitor->ToWorld(OrvexUtils::GetObjectModelBounds(*monitor).Center())
                              : characterContainer->Position();
    // The height of the face above the container's origin, in the anchor's units and negated, so
    // that the face ends level with the anchor and stays there while the anchor is scaled. With
    // the face at 0.5 and a container scale of 2 the container stops at -1. Without a monitor it
    // stops at 0.
    const float height = -characterContainer->ToLocal(face).y * characterContainer->LocalScale().y;
    Animate(*this, *characterContainer).LocalMoveAxis(yAxis, height, showSpeed).Ease(easeOutQuad);
    FlashIcon(wifiIcon);
    Animate(*this, *center)
        .Scale(centerScale * zoomedInScale, zoomInSeconds)
        .Ease(easeInQuad)
        .Delay(showSpeed + flashingSeconds)
        .OnComplete([] { OnPuzzleShown.Raise(true); });
    Sounds::Instance()->PlaySound("mainCharacterPuzzleMove", 1, showSpeed * settleShare);
}

void LevelCharacter::HidePuzzle(bool complete) {
    SetFaceState(complete ? Face::Check : Face::Wifi);
    if (complete) FlashIcon(checkIcon);

    CancelMoves();
    Animate(*this, *center).Scale(centerScale, showSpeed * settleShare).Ease(easeOutQuint);
    Animate(*this, *characterContainer)
        .LocalMoveAxis(yAxis, puzzleHidden.y, showSpeed)
        .Ease(easeInQuad)
        .Delay((complete ? flashingSeconds : 0) + showSpeed * sinkDelayShare)
        .OnComplete([this] {
            // The normal face returns only once the robot is down at its hidden height.
            SetFaceState(Face::Eyes);
            OnPuzzleShown.Raise(false);
        });
}

void LevelCharacter::BatteryCollected() {
    React("Battery");
    electricity->Play();
    // The pitch varies between 0.9 and 1.1 from one battery to the next.
    Sounds::Instance()->PlaySound("batteryFillCounter", 1, 0, The<Random>().Range(1 - pitchSpread, 1 + pitchSpread));
}

void LevelCharacter::React(const std::string& trigger) {
    robot->SetTrigger(trigger, true);
}

void LevelCharacter::ResetParent() {
    Object& object = robot->GetObject();
    object.SetParent(characterContainer.Get(), Keep::LocalPose);
    // Only the scale is carried over; position and rotation go back to the defaults, so the
    // container alone decides where the robot stands.
    object.SetLocalPose({.scale = object.LocalScale()});
}

void LevelCharacter::Place(Object& anchor, Vec3 position, float heading) {
    CancelMoves();
    characterContainer->SetParent(&anchor, Keep::LocalPose);
    characterContainer->SetLocalPosition(position);
    characterContainer->SetLocalEuler(axis::up * heading);
}

void LevelCharacter::CancelMoves() {
    CancelTweens(*characterContainer);
    CancelTweens(*center);
}

void LevelCharacter::SetFaceState(Face face) {
    // The head is replaced whenever the player's robot changes.
    for (Object* part : robot->GetObject().Tree(Hidden::Include)) {
        if (!eyes && part->tag == "CharacterEyes") eyes = part;
        if (!monitor && part->tag == "CharacterMonitor") monitor = part;
        if (!wifiIcon && part->tag == "CharacterWifi") wifiIcon = part->Get<MaterialStyle>();
        if (!checkIcon && part->tag == "CharacterCheck") checkIcon = part->Get<MaterialStyle>();
    }
    if (eyes) eyes->SetActive(face == Face::Eyes);
    if (wifiIcon) wifiIcon->GetObject().SetActive(face == Face::Wifi);
    if (checkIcon) checkIcon->GetObject().SetActive(face == Face::Check);
}

void LevelCharacter::FlashIcon(Ref<MaterialStyle> style) {
    // The tween outlives this call, so it holds its own copy of the reference. It tests that each
    // time, as the head may have no such icon or be replaced in the middle of a flash.
    const auto setAlpha = [style](float alpha) {
        if (style) style->SetAlpha(alpha);
    };
    setAlpha(0);
    Animate::Unbound(*this).Value(0.f, 1.f, flashSeconds, setAlpha).PingPong(flashes).Delay(showSpeed * settleShare);
}

}  // namespace orvex
