#pragma once

#include "engine/canvas/Rectangle.h"

namespace engine {

/// The base of components that work on their object's rectangle, which they add if it has none.
class Element : public Component {
public:
    static void Describe(Class<Element>& c);

    Rectangle& GetRectangle() const;
    const Rect& Area() const { return GetRectangle().Area(); }

private:
    mutable Ref<Rectangle> rectangle;
};

/// Fades everything on and below its object. What it hides altogether takes no presses.
class CanvasGroup : public Component {
public:
    static void Describe(Class<CanvasGroup>& c);

    float alpha = 1;
    /// When false, presses pass through all of it.
    bool blocksPointer = true;
    /// When false, a swipe that begins on it is the world's as well, as if it began beside it: for a notice that comes
    /// and goes over the room. Its buttons still take taps.
    bool blocksSwipes = true;
    /// When false, all of it is drawn whole, whatever masks lie above it: for something that swells out of its
    /// list for a moment.
    bool maskable = true;
};

/// Cuts what is below its object, and the presses on it, to the upright box around its rectangle.
class Mask : public Element {
public:
    static void Describe(Class<Mask>& c);
};

}  // namespace engine
