/*
 * Keeps scenery moving by a small step on each Update, scaled by the clock's delta. The tweens
 * here never move an object themselves: they ease a speed field that Update reads, so a change of
 * speed blends into motion already under way. Assemble turns away lists that are too short, and
 * the later code indexes them and divides by their sizes without another check. LoopedChain and
 * TerrainScroller measure their layout in Created, so the pieces must stand in their places by
 * then.
 */
#include "levels/props/MotionProps.h"

#include <cmath>

#include "core/services/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float arrivedWithin = 0.1f;
constexpr float tooShort = 0.00001f;

/// A tween of one of the component's numbers, which ends with it.
Tween Change(const Component& owner, float& field, float target, float duration, TweenEase easing) {
    // The callback holds a reference to the field, so pass a member of the owner, not a local
    // variable.
    return Animate(owner).Value(field, target, duration, [&field](float value) { field = value; }).Ease(easing);
}

}  // namespace

ENGINE_CLASS(IdleRotator);
void IdleRotator::Describe(Class<IdleRotator>& c) {
    c.Field("rotSpeed", &IdleRotator::rotSpeed)
        .Field("rotAxis", &IdleRotator::rotAxis)
        .Field("doIdle", &IdleRotator::doIdle)
        .Callable("StartIdle", &IdleRotator::StartIdle)
        .Callable("StopIdle", &IdleRotator::StopIdle)
        .Callable("ChangeSpeedOverTime", &IdleRotator::ChangeSpeedOverTime)
        .Callable("StopOverTime", &IdleRotator::StopOverTime);
}

void IdleRotator::ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration,
                                      EnumArgument<TweenEase> easing) {
    // Update does nothing while this is off, so the speed would ease without any visible turn.
    doIdle = true;
    Change(*this, rotSpeed, targetSpeed, duration, easing);
}

void IdleRotator::StopOverTime(FloatArgument duration) {
    // The speed stays at 0 afterwards, so StartIdle alone won't set it spinning again; it needs a
    // new speed too.
    Change(*this, rotSpeed, 0, duration, TweenEase::easeOutQuad).OnComplete([this] { StopIdle(); });
}

void IdleRotator::Update() {
    if (!doIdle || rotSpeed == 0) return;
    Object& object = GetObject();
    // Multiplying on the right turns it about its own axis, not its parent's. At 90 degrees a
    // second, a frame of 0.02 seconds adds 1.8 degrees.
    object.SetLocalRotation(object.LocalRotation() * AngleAxis(rotSpeed * The<Clock>().Delta(), rotAxis));
}

ENGINE_CLASS(LoopedChain);
void LoopedChain::Describe(Class<LoopedChain>& c) {
    c.Field("doIdle", &LoopedChain::doIdle)
        .Field("pieces", &LoopedChain::pieces)
        .Field("speed", &LoopedChain::speed)
        .Callable("StartIdle", &LoopedChain::StartIdle)
        .Callable("StopIdle", &LoopedChain::StopIdle)
        .Callable("ChangeSpeedOverTime", &LoopedChain::ChangeSpeedOverTime);
}

void LoopedChain::Assemble(const Value& source) {
    // With one piece, the place it leaves and the place it heads for would be the same; with none,
    // Update would take a remainder by 0.
    if (pieces.size() < 2) source.Fail("a LoopedChain needs two pieces or more");
}

void LoopedChain::Created() {
    // The pieces move later, so Update blends between these fixed copies and not between the
    // pieces themselves.
    for (const Ref<Object>& piece : pieces) {
        positions.push_back(piece->LocalPosition());
        rotations.push_back(piece->LocalRotation());
    }
}

void LoopedChain::ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration,
                                      EnumArgument<TweenEase> easing) {
    doIdle = true;
    // Two tweens would otherwise both write the speed. This has to come before Change, or it would
    // cancel the new tween as well.
    CancelTweens(GetObject());
    Change(*this, speed, targetSpeed, duration, easing);
}

void LoopedChain::Update() {
    if (!doIdle) return;
    const int count = std::ssize(positions);
    progress += speed * The<Clock>().Delta();
    // The remainder is carried over, so no motion is lost: 0.95 plus 0.1 becomes the next index at
    // 0.05. Backwards, 0.02 less 0.05 becomes the index before at 0.97. Exactly 0 also steps back,
    // which gives the same pose: index 1 at 0 is index 0 at 1.
    if (progress >= 1) {
        currentIndex = (currentIndex + 1) % count;
        progress -= 1;
    } else if (progress <= 0) {
        currentIndex = currentIndex == 0 ? count - 1 : currentIndex - 1;
        progress += 1;
    }
    // One frame takes off one place at most, so a very long frame can leave progress outside 0 to
    // 1, and glm's quaternion lerp asserts that range.
    const float share = Clamp01(progress);
    for (int i = 0; i < count; ++i) {
        if (!pieces[i]) continue;
        // With four pieces and currentIndex 1, piece 3 goes from place 0 to place 1.
        const int from = (currentIndex + i) % count;
        const int to = (from + 1) % count;
        pieces[i]->SetLocalPosition(Lerp(positions[from], positions[to], share));
        // A plain blend of two quaternions comes out shorter than unit length, so it is normalized
        // to stay a pure rotation.
        pieces[i]->SetLocalRotation(glm::normalize(glm::lerp(rotations[from], rotations[to], share)));
    }
}

ENGINE_CLASS(TerrainScroller);
void TerrainScroller::Describe(Class<TerrainScroller>& c) {
    c.Field("doScroll", &TerrainScroller::doScroll)
        .Field("terrainParts", &TerrainScroller::terrainParts)
        .Field("scrollSpeed", &TerrainScroller::scrollSpeed)
        .Callable("StartIdle", &TerrainScroller::StartIdle)
        .Callable("StopIdle", &TerrainScroller::StopIdle)
        .Callable("ChangeSpeedOverTime", &TerrainScroller::ChangeSpeedOverTime);
}

void TerrainScroller::Assemble(const Value& source) {
    if (terrainParts.size() < 3) source.Fail("a TerrainScroller needs three terrainParts or more");
}

void TerrainScroller::Created() {
    // From the first part to the third are two gaps. Parts at x -10, 0 and 10 give a span of 20, a
    // partSize of 10, a threshold of 20 and a direction of -1 along x.
    const Vec3 span = terrainParts[2]->LocalPosition() - terrainParts[0]->LocalPosition();
    const float length = glm::length(span);
    partSize = length / 2;
    threshold = length;
    scrollDirection = length > tooShort ? -span / length : Vec3(0);
}

void TerrainScroller::ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration,
                                          EnumArgument<TweenEase> easing) {
    doScroll = true;
    Change(*this, scrollSpeed, targetSpeed, duration, easing);
}

// The comparison is exact, and whatever isn't squarely along x or y is read along z, so the row
// has to lie on one axis.
float TerrainScroller::Along(Vec3 position) const {
    if (std::abs(scrollDirection.x) == 1) return position.x;
    return std::abs(scrollDirection.y) == 1 ? position.y : position.z;
}

void TerrainScroller::Update() {
    const int count = std::ssize(terrainParts);
    if (doScroll) {
        for (const Ref<Object>& part : terrainParts) {
            part->SetLocalPosition(part->LocalPosition() + scrollDirection * scrollSpeed * The<Clock>().Delta());
        }
    }
    // A second pass, after all parts have moved, so that a neighbour's position belongs to the
    // same frame and no gap opens between them.
    for (int i = 0; i < count; ++i) {
        Object& part = *terrainParts[i];
        if (std::abs(Along(part.LocalPosition())) <= threshold) continue;
        const bool forwards = scrollSpeed >= 0;
        // The list must follow the order of the row. In the row of three, part 0 at -20.1 goes
        // behind part 2, now at -0.1, and lands at 9.9. Below 0 speed, the next part in the list
        // is the neighbour.
        const Object& neighbour = *terrainParts[forwards ? (i + count - 1) % count : (i + 1) % count];
        part.SetLocalPosition(neighbour.LocalPosition() - scrollDirection * partSize * (forwards ? 1.f : -1.f));
    }
}

ENGINE_CLASS(CharacterPatrol);
void CharacterPatrol::Describe(Class<CharacterPatrol>& c) {
    c.Field("characterAnimator", &CharacterPatrol::characterAnimator)
        .Field("patrolPoints", &CharacterPatrol::patrolPoints)
        .Field("waitBetweenPoints", &CharacterPatrol::waitBetweenPoints)
        .Field("speed", &CharacterPatrol::speed)
        .Field("turnSpeed", &CharacterPatrol::turnSpeed)
        .Field("moveTrigger", &CharacterPatrol::moveTrigger)
        .Field("idle", &CharacterPatrol::idle)
        .Field("soundOnMove", &CharacterPatrol::soundOnMove);
}

void CharacterPatrol::Assemble(const Value& source) {
    if (patrolPoints.empty()) source.Fail("a CharacterPatrol needs patrolPoints");
}

void CharacterPatrol::Created() {
    currentPoint = 0;
    isInIdle = false;
    Trigger(moveTrigger);
}

void CharacterPatrol::Update() {
    if (isInIdle) return;
    Object& character = GetObject();
    const float step = speed * The<Clock>().Delta();
    const Vec3 from = character.LocalPosition();
    const Vec3 goal = patrolPoints[currentPoint];
    const Vec3 way = goal - from;
    const float distance = glm::length(way);
    // The last step lands on the goal and doesn't overshoot; this also keeps a distance of 0 out
    // of the division.
    const Vec3 position = distance <= step ? goal : from + way / distance * step;
    character.SetLocalPosition(position);
    if (distance > tooShort) {
        const Vec3 facing = character.LocalRotation() * axis::forward;
        // The turn is tied to the ground covered, not to time. A step of 0.02 at a turnSpeed of 10
        // allows 0.2 radians, about 11.5 degrees, so a 90 degree turn gets about 0.13 of the way
        // in that frame.
        const float most = glm::degrees(step * turnSpeed);
        const float angle = AngleBetween(facing, way);
        const Quat toward = LookRotation(way);
        const Quat turned = angle <= most ? toward : glm::slerp(character.LocalRotation(), toward, most / angle);
        character.SetLocalRotation(turned);
    }
    if (glm::distance(position, goal) < arrivedWithin) Arrive();
}

void CharacterPatrol::Arrive() {
    const auto sounds = Sounds::Instance();
    if (!soundOnMove.soundId.empty() && sounds) sounds->StopSound(soundOnMove.soundId);
    // Stops Update from walking, and so from arriving again, until GoToNextPoint clears it.
    isInIdle = true;
    Trigger(idle);
    CallLater("GoToNextPoint", waitBetweenPoints, [this] { GoToNextPoint(); });
}

void CharacterPatrol::GoToNextPoint() {
    if (const auto sounds = Sounds::Instance()) sounds->PlaySound(soundOnMove);
    // Wraps to the first point after the last: with three points, 2 is followed by 0.
    currentPoint = (currentPoint + 1) % std::ssize(patrolPoints);
    isInIdle = false;
    Trigger(moveTrigger);
}

void CharacterPatrol::Trigger(const std::string& trigger) const {
    if (characterAnimator) characterAnimator->SetTrigger(trigger);
}

}  // namespace orvex
