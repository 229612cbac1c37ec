#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Element.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Takes presses anywhere in its rectangle, drawn or not, and on whatever stops the pointer below it.
class Button : public Element, public HitTarget, public PressHandler {
public:
    static void Describe(Class<Button>& c);

    Event<> OnClick;

    /// When false it still stops the pointer, but does nothing.
    bool interactable = true;
    /// How far beyond its rectangle it can be hit.
    Insets reach;
    /// Shrinks under the finger and springs back. It is a child, so that the button's own scale stays free.
    Ref<Object> face;

    std::optional<Rect> HitArea() const override { return reach.Grow(Area()); }
    void PointerDown(const Press& press) override;
    void PointerUp(const Press& press) override;
    void Clicked(const Press& press) override;

protected:
    void Disabled() override;

private:
    Tween squeeze;
};

/// Raises what the pointer does on its rectangle as events.
class EventTrigger : public Element, public HitTarget, public PressHandler {
public:
    static void Describe(Class<EventTrigger>& c);

    Event<> OnPointerDown;
    Event<> OnPointerUp;
    Event<> OnClick;

    std::optional<Rect> HitArea() const override { return Area(); }
    void PointerDown(const Press&) override { OnPointerDown.Raise(); }
    void PointerUp(const Press&) override { OnPointerUp.Raise(); }
    void Clicked(const Press&) override { OnClick.Raise(); }
};

}  // namespace engine
