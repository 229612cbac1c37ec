/*
 * Builds each tween from a getter, a goal, a duration and a setter; both functions reach the
 * target through a captured Ref, not through the reference parameter.
 */
#include "engine/canvas/CanvasTweens.h"

namespace engine {

Tween TweenAnchoredPosition(const Referent& owner, Rectangle& rectangle, Vec2 to, float seconds) {
    const Ref<Rectangle> ref(&rectangle);
    return Animate(owner, rectangle.GetObject())
        .Property([ref] { return ref->AnchoredPosition(); }, to, seconds,
                  [ref](Vec2 position) { ref->SetAnchoredPosition(position); });
}

Tween TweenSize(const Referent& owner, Rectangle& rectangle, Vec2 to, float seconds) {
    const Ref<Rectangle> ref(&rectangle);
    // Going through SetSize, not the field, refreshes the rectangle and those below it at each
    // change.
    return Animate(owner, rectangle.GetObject())
        .Property([ref] { return ref->Size(); }, to, seconds, [ref](Vec2 size) { ref->SetSize(size); });
}

Tween TweenAlpha(const Referent& owner, CanvasGroup& group, float to, float seconds) {
    const Ref<CanvasGroup> ref(&group);
    return Animate(owner, group.GetObject())
        .Property([ref] { return ref->alpha; }, to, seconds, [ref](float alpha) { ref->alpha = alpha; });
}

}  // namespace engine
