#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Image.h"

namespace engine {

/// A value from 0 to 1 that is set by pressing or dragging along its rectangle.
class SliderBar : public Element, public HitTarget, public PressHandler, public DragHandler {
public:
    static void Describe(Class<SliderBar>& c);

    /// The way in which the value grows.
    enum class Direction { Right, Down };

    Event<float> OnValueChanged;

    Direction direction = Direction::Right;
    bool interactable = true;
    /// A child that runs from end to end, and an image whose fill shows the value. Both are optional.
    Ref<Rectangle> handle;
    Ref<Image> fill;

    float GetValue() const { return value; }
    void SetValue(float value);
    /// Without raising the event.
    void SetValueSilently(float value);

    std::optional<Rect> HitArea() const override { return Area(); }
    void PointerDown(const Press& press) override { Dragged(press); }
    void Dragged(const Press& press) override;

protected:
    void LateUpdate() override { SetValueSilently(value); }

private:
    /// Where the handle's centre is at 0 and at 1.
    std::pair<Vec2, Vec2> Track() const;

    float value = 0;
};

}  // namespace engine
