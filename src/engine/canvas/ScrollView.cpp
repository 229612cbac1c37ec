/*
 * Scrolls by writing the local position of the `content` object. Range() works out from both
 * rectangles where the content may rest, and dragging, the wheel and the glide all measure against
 * it. While `grip` is set, Dragged() places the content and tracks a velocity; once it is cleared,
 * LateUpdate() lets Glide() spend that velocity or bring the content back into range. LateUpdate()
 * then raises the change event if the normalized position differs from the last one reported.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace engine {
namespace {

/// The share of its speed that a glide keeps over a second.
constexpr float glideKept = 0.1f;
constexpr float restingSpeed = 2;
constexpr float springSeconds = 0.1f;
/// How closely the content follows the finger beyond its ends.
constexpr float overscrollShare = 0.35f;
/// How quickly the velocity follows the finger's, per second.
constexpr float velocityResponse = 15;
/// Of the content, in its own units, for a notch of the mouse wheel.
constexpr float notchStep = 120;

}  // namespace

ENGINE_CLASS(ScrollView);
void ScrollView::Describe(Class<ScrollView>& c) {
    // `content` is marked required because the methods below dereference it without a check.
    c.Base<Element>()
        .Requires<Mask>()
        .Field("content", &ScrollView::content)
        .Required()
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("inertia", &ScrollView::inertia);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        // An axis with nothing to scroll keeps its default and avoids a division by zero. Raising
        // the content shows its lower part, so 175 up in a range of 700 gives y = (700 - 175) /
        // 700 = 0.75.
        if (range.Size()[axis] > 0) position[axis] = (range.max - ContentPosition())[axis] / range.Size()[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect range = Range();
    Object& object = content->GetObject();
    // Unlike Drift(), this writes both axes, even one that does not scroll, and it does not clamp.
    object.SetLocalPosition({range.max - range.Size() * position, object.LocalPosition().z});
    velocity = Vec2(0);
}

void ScrollView::DragBegan(const Press& press) {
    if (const std::optional<Vec2> point = Under(press)) grip = ContentPosition() - *point;
    velocity = Vec2(0);
    OnBeginDrag.Raise();
}

void ScrollView::Dragged(const Press& press) {
    const std::optional<Vec2> point = Under(press);
    if (!grip || !point) return;
    const Rect range = Range();
    const Vec2 before = ContentPosition();
    const Vec2 wanted = *point + *grip;
    // Within the range both ends of the Lerp are equal, so the content keeps up with the finger;
    // 100 units beyond, it goes only 35.
    Drift(Lerp(glm::clamp(wanted, range.min, range.max), wanted, overscrollShare));
    if (const float seconds = The<Clock>().RealDelta(); seconds > 0) {
        // Measured from the content, not the finger, so an axis that does not scroll gathers no
        // speed.
        velocity = Lerp(velocity, (ContentPosition() - before) / seconds, seconds * velocityResponse);
    }
}

void ScrollView::DragEnded(const Press&) {
    grip.reset();
    OnEndDrag.Raise();
}

void ScrollView::Wheeled(const Press&, float notches) {
    if (grip) return;
    // Away from the player shows what lies above, or to the left when it only scrolls sideways.
    const Vec2 step = vertical ? Vec2(0, -notchStep) : Vec2(notchStep, 0);
    const Rect range = Range();
    Drift(glm::clamp(ContentPosition() + step * notches, range.min, range.max));
    velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
    if (!grip) Glide(std::min(The<Clock>().RealDelta(), Clock::longestFrame));
    const Vec2 position = NormalizedPosition();
    if (std::exchange(reported, position) != position) OnValueChanged.Raise(position);
}

void ScrollView::Disabled() {
    grip.reset();
    velocity = Vec2(0);
}

Rect ScrollView::Range() const {
    const Vec2 scale = content->GetObject().LocalScale();
    const Rect inner{content->Area().min * scale, content->Area().max * scale};
    // Content 1000 high in a view 300 high leaves 700 to spare, so y may rise by up to 700 from
    // the top-left placement; smaller content leaves 0 and has one resting place.
    const Vec2 spare = glm::max(inner.Size() - Area().Size(), 0.f);
    const Vec2 atTopLeft(Area().min.x - inner.min.x, Area().max.y - inner.max.y);
    return {atTopLeft - Vec2(spare.x, 0), atTopLeft + Vec2(0, spare.y)};
}

Vec2 ScrollView::ContentPosition() const {
    return content->GetObject().LocalPosition();
}

void ScrollView::Drift(Vec2 position) {
    const Vec3 before = content->GetObject().LocalPosition();
    const Vec3 after(horizontal ? position.x : before.x, vertical ? position.y : before.y, before.z);
    if (after != before) content->GetObject().SetLocalPosition(after);
}

void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vec2 position = ContentPosition();
    for (const int axis : {0, 1}) {
        const float rest = std::clamp(position[axis], range.min[axis], range.max[axis]);
        if (position[axis] != rest) {
            position[axis] = Damp(position[axis], rest, velocity[axis], springSeconds, seconds);
            // Close enough to snap, about 0.03 units at 60 frames a second. Without this the
            // spring would keep creeping towards its rest.
            if (std::abs(position[axis] - rest) > restingSpeed * seconds) continue;
            position[axis] = rest;
            velocity[axis] = 0;
        } else {
            const bool glides = inertia && std::abs(velocity[axis]) > restingSpeed;
            // The power makes the decay independent of the frame rate: 1000 units a second become
            // 100 after one second, in however many frames.
            velocity[axis] *= glides ? std::pow(glideKept, seconds) : 0;
            position[axis] += velocity[axis] * seconds;
        }
    }
    Drift(position);
}

std::optional<Vec2> ScrollView::Under(const Press& press) const {
    return press.canvas ? press.canvas->FromScreen(press.position, GetObject()) : std::nullopt;
}

}  // namespace engine
