#include "ui/map/LinerendererUI.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float shortestLine = 0.00001f;

}  // namespace

ENGINE_CLASS(LinerendererUI);
void LinerendererUI::Describe(Class<LinerendererUI>& c) {
    c.Field("offset", &LinerendererUI::offset).Field("width", &LinerendererUI::width);
}

void LinerendererUI::Create(Rectangle& a, Rectangle& b, Color color, float newOffset, float newWidth,
                            float newScaling) {
    offset = newOffset;
    GetObject().SetSiblingIndex(0);
    image = GetObject().Get<Image>();
    if (!image) return;
    width = newWidth > 0 ? newWidth : image->GetRectangle().Size().y;
    pointA = &a;
    pointB = &b;
    scaling = newScaling;
    image->color = color;
    UpdateLine();
}

void LinerendererUI::UpdateLine() {
    if (!image || !pointA || !pointB) return;
    const Vec3 a = pointA->GetObject().Position();
    const Vec3 b = pointB->GetObject().Position();
    const float length = glm::length(b - a);
    image->GetRectangle().SetSize({length * scaling, width});
    const Vec3 direction = length > shortestLine ? (b - a) / length : Vec3(0);
    GetObject().SetLocalEuler({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
    GetObject().SetPosition((a + b) / 2.f + Vec3(-direction.y * offset, direction.x * offset, 0));
}

}  // namespace orvex
