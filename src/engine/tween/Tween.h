#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Object;

/// What cancelling does to a tween.
enum class Ending {
    /// It stops where it is and calls nothing.
    Silent,
    /// It jumps to its end and calls its completion.
    Complete,
};

/// The handle of a running tween, which `Animate` starts. It is harmless once the tween has ended.
class Tween {
public:
    struct State;
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(State& state);

    /// Linear unless this is called.
    Tween Ease(TweenEase ease);
    /// It reads its start value, and calls its start callback, only when the delay is over.
    Tween Delay(float seconds);
    /// Runs this many times in all, each from the start.
    Tween Repeat(int legs = forever);
    /// Runs there and back by turns. Each direction counts as a leg, so an even number ends at the start.
    Tween PingPong(int legs = forever);
    Tween OnStart(std::function<void()> callback);
    /// After each write.
    Tween OnUpdate(std::function<void()> callback);
    Tween OnComplete(std::function<void()> callback);

    bool IsRunning() const;
    void Cancel(Ending ending = Ending::Silent);

private:
    Ref<State> state;
};

/// Starts tweens: `Animate(*this, *lid).LocalRotate({-80, 0, 0}, 0.4f).Ease(easeOutBack).OnComplete([this] { ... })`.
///
/// A tween runs on game time, also on hidden objects. It ends with its owner, so its callbacks may capture the owner,
/// and with the object that it is bound to. Several may drive one property; the newest writes last.
class Animate {
public:
    /// Bound to the owner's object.
    explicit Animate(const Component& owner);
    Animate(const Referent& owner, Object& bound);
    /// For `Value` and `Property` tweens that `CancelTweens` must not reach.
    static Animate Unbound(const Referent& owner) { return Animate(owner, nullptr); }

    Tween Move(Vec3 to, float seconds) const;
    Tween LocalMove(Vec3 to, float seconds) const;
    /// Along one axis (0 to 2), leaving the others to whoever else moves them.
    Tween MoveAxis(int axis, float to, float seconds) const;
    Tween LocalMoveAxis(int axis, float to, float seconds) const;
    /// At an even speed along a smooth curve through the world points. The first and last only shape it.
    Tween MoveAlong(std::vector<Vec3> points, float seconds) const;

    /// To Euler angles, the short way round.
    Tween Rotate(Vec3 degrees, float seconds) const;
    Tween LocalRotate(Vec3 degrees, float seconds) const;
    /// By any angle, about an axis of the world or of the object's own.
    Tween Turn(Vec3 about, float degrees, float seconds) const;
    Tween LocalTurn(Vec3 about, float degrees, float seconds) const;

    Tween Scale(Vec3 to, float seconds) const;

    /// A number, vector or colour, handed to `write` in each frame.
    template <class T, class Write>
    Tween Value(T from, T to, float seconds, Write write) const {
        return Property([from] { return from; }, to, seconds, std::move(write));
    }

    /// The same, from whatever `read` gives when the tween begins.
    template <class T, class Read, class Write>
    Tween Property(Read read, T to, float seconds, Write write) const {
        return Start(seconds, [=] { return [=, from = T(read())](float t) { write(LerpUnclamped(from, to, t)); }; });
    }

    /// Only its callbacks matter.
    Tween Wait(float seconds) const;

    /// Takes the eased share of the way.
    using Writer = std::function<void(float)>;
    /// The general form: `begin` is called when the tween begins.
    Tween Start(float seconds, std::function<Writer()> begin) const;

private:
    Animate(const Referent& owner, std::nullptr_t) : owner(&owner) {}

    Object& Bound() const;

    const Referent* owner;
    Object* bound = nullptr;
};

/// Every tween that is bound to the object, whoever owns it.
void CancelTweens(const Object& bound, Ending ending = Ending::Silent);
bool IsTweening(const Object& bound);

}  // namespace engine
