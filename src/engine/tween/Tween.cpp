/*
 * Starts tweens and adjusts them through their handles. A pose tween hands `Start` a function that
 * reads the pose when the tween begins, after any delay, and returns the writer used from then on.
 * The state goes into the shared `Tweens` list, and the chained calls on the handle change that
 * same state. On an empty handle they do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Spline.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

/// A vector of an object's pose.
struct Channel {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Channel position{&Object::Position, &Object::SetPosition};
constexpr Channel localPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel localScale{&Object::LocalScale, &Object::SetLocalScale};

Tween TweenVector(const Animate& animate, Object& object, Channel channel, Vec3 to, float seconds) {
    return animate.Property([=, &object] { return (object.*channel.get)(); }, to, seconds,
                            [=, &object](Vec3 value) { (object.*channel.set)(value); });
}

Tween TweenAxis(const Animate& animate, Object& object, Channel channel, int axis, float to, float seconds) {
    return animate.Property([=, &object] { return (object.*channel.get)()[axis]; }, to, seconds,
                            [=, &object](float value) {
                                // Reads the whole vector afresh for each write. Writing back one
                                // saved at the start would undo what others have done to the other
                                // axes.
                                Vec3 whole = (object.*channel.get)();
                                whole[axis] = value;
                                (object.*channel.set)(whole);
                            });
}

/// Goes on past the ends, as overshooting easings need.
Quat ShortWay(Quat from, Quat to, float t) {
    // To take the short way, slerp may flip the sign of `to` and end on its negative, which is the
    // same rotation in other numbers. Returning `to` ends on the very value asked for.
    return t == 1 ? to : glm::slerp(from, to, t);
}

}  // namespace

Tween::Tween(State& state) : state(&state) {}

Tween Tween::Ease(TweenEase ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) {
    // Waits once, before the first leg; later legs follow each other without a pause.
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::Repeat(int legs) {
    // Any count below 1 other than `forever` becomes a single leg, so 0 still runs once.
    if (state) state->legs = legs == forever ? forever : std::max(legs, 1);
    return *this;
}

Tween Tween::PingPong(int legs) {
    if (state) state->pingPong = true;
    return Repeat(legs);
}

Tween Tween::OnStart(std::function<void()> callback) {
    if (state) state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (state) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    return state && state->IsRunning();
}

void Tween::Cancel(Ending ending) {
    if (state) state->Cancel(ending);
}

Animate::Animate(const Component& owner) : Animate(owner, owner.GetObject()) {}

Animate::Animate(const Referent& owner, Object& bound) : owner(&owner), bound(&bound) {}

Object& Animate::Bound() const {
    // Thrown while the arguments for `Start` are being prepared, so no half-made tween is left in
    // the list.
    if (!bound) throw std::logic_error("an unbound tween has no object to move");
    return *bound;
}

Tween Animate::Start(float seconds, std::function<Writer()> begin) const {
    // The state is listed at once with its defaults, but first advances in a later step of
    // `Tweens::Run`, so calls chained straight onto the handle take effect before it begins.
    Tween::State& state = The<Tweens>().Add();
    state.owner = owner;
    state.bound = bound;
    state.duration = seconds;
    state.begin = std::move(begin);
    return Tween(state);
}

Tween Animate::Wait(float seconds) const {
    // The writer does nothing but must exist: `Begin` takes an empty one to mean that the tween
    // has not begun, and calling it would throw.
    return Start(seconds, [] { return [](float) {}; });
}

Tween Animate::Move(Vec3 to, float seconds) const {
    return TweenVector(*this, Bound(), position, to, seconds);
}

Tween Animate::LocalMove(Vec3 to, float seconds) const {
    return TweenVector(*this, Bound(), localPosition, to, seconds);
}

Tween Animate::MoveAxis(int axis, float to, float seconds) const {
    return TweenAxis(*this, Bound(), position, axis, to, seconds);
}

Tween Animate::LocalMoveAxis(int axis, float to, float seconds) const {
    return TweenAxis(*this, Bound(), localPosition, axis, to, seconds);
}

Tween Animate::Scale(Vec3 to, float seconds) const {
    return TweenVector(*this, Bound(), localScale, to, seconds);
}

Tween Animate::MoveAlong(std::vector<Vec3> points, float seconds) const {
    return Value(0.f, 1.f, seconds, [&object = Bound(), spline = Spline(std::move(points))](float t) {
        object.SetPosition(spline.At(t));
    });
}

Tween Animate::Rotate(Vec3 degrees, float seconds) const {
    // The target is worked out now, but `from` is read only when the tween begins.
    return Start(seconds, [&object = Bound(), to = FromEuler(degrees)] {
        return [&object, to, from = object.Rotation()](float t) { object.SetRotation(ShortWay(from, to, t)); };
    });
}

Tween Animate::LocalRotate(Vec3 degrees, float seconds) const {
    return Start(seconds, [&object = Bound(), to = FromEuler(degrees)] {
        return
            [&object, to, from = object.LocalRotation()](float t) { object.SetLocalRotation(ShortWay(from, to, t)); };
    });
}

Tween Animate::Turn(Vec3 about, float degrees, float seconds) const {
    return Start(seconds, [=, &object = Bound()] {
        return [=, &object, from = object.Rotation()](float t) {
            // Grows the angle from a fixed start instead of blending two poses, so 720 degrees
            // makes two full turns. Multiplying on the left turns about an axis of the world.
            object.SetRotation(AngleAxis(degrees * t, about) * from);
        };
    });
}

Tween Animate::LocalTurn(Vec3 about, float degrees, float seconds) const {
    return Start(seconds, [=, &object = Bound()] {
        return [=, &object, from = object.LocalRotation()](float t) {
            // Multiplying on the right turns about the object's own axis.
            object.SetLocalRotation(from * AngleAxis(degrees * t, about));
        };
    });
}

void CancelTweens(const Object& bound, Ending ending) {
    // Goes through a separate list of pointers, so completion callbacks may start tweens
    // meanwhile. Those new ones are not cancelled.
    for (Tween::State* tween : The<Tweens>().BoundTo(bound)) tween->Cancel(ending);
}

bool IsTweening(const Object& bound) {
    return !The<Tweens>().BoundTo(bound).empty();
}

}  // namespace engine
