#pragma once

#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace engine {

/// Something that happened at the screen. The mouse is a finger too.
struct InputEvent {
    enum class Type { Press, Move, Release, Wheel, Back };

    Type type;
    Vec2 position{0};
    std::int64_t finger = 0;
    /// Notches away from the player.
    float wheel = 0;
};

struct Finger {
    std::int64_t id = 0;
    Vec2 position{0};
    /// Where it was a frame ago.
    Vec2 previous{0};
    Vec2 start{0};
    bool justPressed = true;
    /// It is listed for this one last frame.
    bool justReleased = false;
};

/// The fingers and the back key, as they stand for this frame. A system that reads them in its own `BeginFrame` must
/// use this one in its constructor, which puts it later in the order.
class Input : public System {
public:
    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUp;

    /// Sees every event first, for an overlay drawn over the game: what it takes never reaches the fingers.
    std::function<bool(const InputEvent&)> claim;

    /// Takes effect in the next frame. A press and its release never fall into the same one.
    void Feed(const InputEvent& event) {
        if (!claim || !claim(event)) queue.push_back(event);
    }
    /// Lifts every finger, for when the window can no longer tell.
    void ReleaseAll();

    /// The pointer is the finger that came down while no other was there; without one, the hovering mouse or the last
    /// place touched.
    Vec2 Pointer() const { return pointer; }
    /// From the frame of its press to the one before its release.
    bool IsPointerDown() const;
    bool WasPointerPressed() const;
    bool WasPointerReleased() const;

    /// Oldest first.
    std::span<const Finger> Fingers() const { return fingers; }
    /// Notches in this frame.
    float Wheel() const { return wheel; }
    bool WasBackPressed() const { return back; }

    void BeginFrame() override;

private:
    const Finger* Primary() const;
    /// False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);

    std::deque<InputEvent> queue;
    std::vector<Finger> fingers;
    bool hasPrimary = false;
    Vec2 pointer{0};
    float wheel = 0;
    bool back = false;
};

/// How far the fingers' centre has moved in this frame.
Vec2 SwipeDelta(std::span<const Finger> fingers);
/// How much their spread has grown in this frame: 2 when it doubled, exactly 1 when it stayed or there is none.
float PinchScale(std::span<const Finger> fingers);

}  // namespace engine
