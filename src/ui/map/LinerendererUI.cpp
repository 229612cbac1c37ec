/*
 * Keeps a path stretched between two rectangles that may move, by recomputing its middle, angle
 * and length from their world positions on each update. Create stores the ends and the look and
 * must come first, since updates do nothing without an image and both ends. The path is drawn
 * either as the image itself or, when dotted, as clones spread along an arc while the image turns
 * transparent.
 */
#include "ui/map/LinerendererUI.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float shortestLine = 0.00001f;

/// The point at `t` of the arc from a to b through the pull of `control`.
Vec3 OnArc(Vec3 a, Vec3 control, Vec3 b, float t) {
    // A quadratic Bézier curve: it starts at a, ends at b and passes only halfway towards the
    // control point.
    const float u = 1 - t;
    return u * u * a + 2 * u * t * control + t * t * b;
}

}  // namespace

ENGINE_CLASS(LinerendererUI);
void LinerendererUI::Describe(Class<LinerendererUI>& c) {
    c.Field("offset", &LinerendererUI::offset)
        .Field("width", &LinerendererUI::width)
        .Field("dot", &LinerendererUI::dot)
        .Field("dotSpacing", &LinerendererUI::dotSpacing)
        .Field("bow", &LinerendererUI::bow);
}

void LinerendererUI::Create(Rectangle& a, Rectangle& b, Color newColor, float newOffset, float newWidth,
                            float newScaling) {
    offset = newOffset;
    GetObject().SetSiblingIndex(0);
    image = GetObject().Get<Image>();
    if (!image) return;
    // Set before SetColor and UpdateLine, which both ask Dotted() whether to show the image or the
    // dots.
    band = dot && newWidth > 0;
    width = newWidth > 0 ? newWidth : image->GetRectangle().Size().y;
    pointA = &a;
    pointB = &b;
    scaling = newScaling;
    SetColor(newColor);
    UpdateLine();
}

void LinerendererUI::SetColor(Color newColor) {
    color = newColor;
    if (!image) return;
    // A dotted path draws only its dots.
    image->color = Dotted() ? newColor.WithAlpha(0) : newColor;
    for (const Ref<Object>& copy : dots) {
        if (auto* look = copy->Get<Image>()) look->color = newColor;
    }
}

void LinerendererUI::UpdateLine() {
    if (!image || !pointA || !pointB) return;
    const Vec3 a = pointA->GetObject().Position();
    const Vec3 b = pointB->GetObject().Position();
    const float length = glm::length(b - a);
    image->GetRectangle().SetSize({length * scaling, width});
    // Ends that coincide would divide by zero; a zero direction gives an angle of 0 and no
    // sideways shift.
    const Vec3 direction = length > shortestLine ? (b - a) / length : Vec3(0);
    // The direction turned a quarter to the left, so a positive offset or bow goes that way.
    const Vec3 side(-direction.y, direction.x, 0);
    GetObject().SetLocalEuler({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
    GetObject().SetPosition((a + b) / 2.f + side * offset);
    if (Dotted()) UpdateDots(a, b, side);
}

void LinerendererUI::UpdateDots(Vec3 a, Vec3 b, Vec3 side) {
    const float length = glm::length(b - a);
    // The factor 2 makes up for the curve reaching half of the pull. For a length of 100 and a bow
    // of 0.1 the control point lies 20 aside and the arc's middle 10.
    const Vec3 control = (a + b) / 2.f + side * (2 * bow * length);
    // Rounded down, so a path shorter than one spacing has no dots. Dotted() has already ruled out
    // a spacing of 0.
    const int count = static_cast<int>(length * scaling / dotSpacing);
    // Clones are made only when the path needs more than before; surplus ones are hidden below and
    // reused when it grows again.
    while (std::ssize(dots) < count) {
        // Beside the line rather than under it, where the line's changing size would move them; and behind the cards.
        Object& copy = dot->Clone(GetObject().Parent());
        copy.SetSiblingIndex(0);
        if (auto* look = copy.Get<Image>()) look->color = color;
        dots.emplace_back(&copy);
    }
    for (int i = 0; i < std::ssize(dots); ++i) {
        Object& copy = *dots[i];
        copy.SetActive(i < count);
        if (i >= count) continue;
        // Half a step in from either end keeps dots off the cards' centres: four dots sit at
        // 0.125, 0.375, 0.625 and 0.875.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        copy.SetPosition(OnArc(a, control, b, t) + side * offset);
    }
}

}  // namespace orvex
