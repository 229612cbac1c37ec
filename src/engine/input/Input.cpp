/*
 * Replays queued input events into the state of each finger, one frame at a time. BeginFrame()
 * clears what held for the last frame only, then applies events until Apply() refuses one; that
 * event and those behind it wait for the next frame, so a quick tap is not lost. Callbacks are
 * raised only after this, when the frame's state is complete. The primary finger, if there is one,
 * is always the first in `fingers`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Vec2 Center(std::span<const Finger> fingers, Vec2 Finger::*place) {
    Vec2 sum{0};
    for (const Finger& finger : fingers) sum += finger.*place;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

float Spread(std::span<const Finger> fingers, Vec2 Finger::*place) {
    const Vec2 center = Center(fingers, place);
    float sum = 0;
    for (const Finger& finger : fingers) sum += glm::distance(finger.*place, center);
    return sum;
}

}  // namespace

void Input::ReleaseAll() {
    // A press still queued has no entry in `fingers`, so the loop below would not release it.
    std::erase_if(queue, [](const InputEvent& event) { return event.type == InputEvent::Type::Press; });
    for (const Finger& finger : fingers) Feed({InputEvent::Type::Release, finger.position, finger.id});
}

const Finger* Input::Primary() const {
    return hasPrimary ? &fingers.front() : nullptr;
}

bool Input::IsPointerDown() const {
    return Primary() && !Primary()->justReleased;
}

bool Input::WasPointerPressed() const {
    return Primary() && Primary()->justPressed;
}

bool Input::WasPointerReleased() const {
    return Primary() && Primary()->justReleased;
}

void Input::BeginFrame() {
    // Must come before the released fingers go. When the primary lifts while others stay down,
    // none of them takes its place.
    hasPrimary = IsPointerDown();
    std::erase_if(fingers, [](const Finger& finger) { return finger.justReleased; });
    for (Finger& finger : fingers) {
        finger.previous = finger.position;
        finger.justPressed = false;
    }
    wheel = 0;
    back = false;

    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    if (Primary()) pointer = Primary()->position;

    for (const Finger& finger : fingers) {
        if (finger.justPressed) Guarded(nullptr, [&] { OnFingerDown.Raise(finger); });
        if (finger.justReleased) Guarded(nullptr, [&] { OnFingerUp.Raise(finger); });
    }
}

bool Input::Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    // A second one in the same frame is refused, and so counts in the next.
    if (event.type == Back) return !std::exchange(back, true);
    if (event.type == Wheel) {
        wheel += event.wheel;
        return true;
    }

    const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
    if (finger != fingers.end()) {
        // A press is seen where it landed, and a release where it lifted, however fast the hand is.
        if (finger->justPressed || finger->justReleased) return false;
        finger->position = event.position;
        finger->justReleased = event.type == Release;
    } else if (event.type == Press) {
        // Waiting a frame lets this one become the pointer when it follows straight on the last.
        if (std::ranges::any_of(fingers, &Finger::justReleased)) return false;
        // Has to be checked before the finger is added. Only a press with no other finger down
        // becomes the primary.
        hasPrimary |= fingers.empty();
        fingers.push_back({event.finger, event.position, event.position, event.position});
    } else if (fingers.empty()) {
        // With no finger down, a move still carries the pointer along.
        pointer = event.position;
    }
    return true;
}

Vec2 SwipeDelta(std::span<const Finger> fingers) {
    return Center(fingers, &Finger::position) - Center(fingers, &Finger::previous);
}

float PinchScale(std::span<const Finger> fingers) {
    const float before = Spread(fingers, &Finger::previous);
    const float now = Spread(fingers, &Finger::position);
    // Two fingers going from 100 to 150 apart give 1.5. A single finger has no spread, and gives
    // 1.
    return before > 0 && now > 0 ? now / before : 1;
}

}  // namespace engine
