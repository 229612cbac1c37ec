/*
 * Keeps a value from 0 to 1 and shows it through an optional handle and fill. A press or drag is
 * projected onto Track() and goes through SetValue(), which leaves the clamping and placing to
 * SetValueSilently(). LateUpdate() repeats the silent step, so the handle keeps its place when the
 * bar changes size.
 */
#include "engine/canvas/SliderBar.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(SliderBar);
void SliderBar::Describe(Class<SliderBar>& c) {
    c.Base<Element>()
        .Field("direction", &SliderBar::direction)
        .Field("interactable", &SliderBar::interactable)
        .Field("handle", &SliderBar::handle)
        .Field("fill", &SliderBar::fill)
        .Field("value", &SliderBar::value);
}

void SliderBar::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after clamping, so asking for 1.5 when the value is already 1 raises nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void SliderBar::SetValueSilently(float newValue) {
    value = Clamp01(newValue);
    if (fill) fill->fillAmount = value;
    if (!handle) return;
    const auto [from, to] = Track();
    handle->GetObject().SetLocalPosition({Lerp(from, to, value) - handle->Area().Center(), 0});
}

void SliderBar::Dragged(const Press& press) {
    if (!interactable || !press.canvas) return;
    const int axis = direction == Direction::Right ? 0 : 1;
    const auto [from, to] = Track();
    if (const std::optional<Vec2> point = press.canvas->FromScreen(press.position, GetObject())) {
        SetValue(InverseLerp(from[axis], to[axis], (*point)[axis]));
    }
}

std::pair<Vec2, Vec2> SliderBar::Track() const {
    const Vec2 way = direction == Direction::Right ? Vec2(1, 0) : Vec2(0, -1);
    // Shortened by the handle's size so that it stays inside: a bar 200 wide with a handle of 20
    // runs from -90 to 90 about its centre.
    const Vec2 half = way * (Area().Size() - (handle ? handle->Size() : Vec2(0))) / 2.f;
    return {Area().Center() - half, Area().Center() + half};
}

}  // namespace engine
