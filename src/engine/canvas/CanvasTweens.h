#pragma once

#include "engine/canvas/Element.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

/// Tweens of what is on a canvas: `TweenAlpha(*this, *group, 0, 0.2f).Delay(1)`. Each is bound to its target's object,
/// and starts from the value that it finds when it begins.
namespace engine {

Tween TweenAnchoredPosition(const Referent& owner, Rectangle& rectangle, Vec2 to, float seconds);
Tween TweenSize(const Referent& owner, Rectangle& rectangle, Vec2 to, float seconds);
Tween TweenAlpha(const Referent& owner, CanvasGroup& group, float to, float seconds);

/// An image, a picture or a label.
template <class T>
concept Tinted = std::same_as<decltype(T::color), Color>;

template <Tinted T>
Tween TweenColor(const Referent& owner, T& target, Color to, float seconds) {
    const Ref<T> ref(&target);
    return Animate(owner, target.GetObject())
        .Property([ref] { return ref->color; }, to, seconds, [ref](Color color) { ref->color = color; });
}

template <Tinted T>
Tween TweenAlpha(const Referent& owner, T& target, float to, float seconds) {
    const Ref<T> ref(&target);
    return Animate(owner, target.GetObject())
        .Property([ref] { return ref->color.a; }, to, seconds, [ref](float alpha) { ref->color.a = alpha; });
}

}  // namespace engine
