#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace orvex {

/// An image stretched and turned in every frame so that it joins two rectangles: a path between two cards.
class LinerendererUI : public engine::Component {
public:
    static void Describe(engine::Class<LinerendererUI>& c);

    /// Goes behind its siblings. A width of 0 keeps the image's own height; `scaling` turns world lengths into the
    /// image's units.
    void Create(engine::Rectangle& a, engine::Rectangle& b, engine::Color color, float newOffset, float newWidth,
                float newScaling);

protected:
    void LateUpdate() override { UpdateLine(); }

private:
    void UpdateLine();

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Rectangle> pointA;
    engine::Ref<engine::Rectangle> pointB;
    /// Sideways, in world units.
    float offset = 0;
    float width = 0;
    float scaling = 1;
};

}  // namespace orvex
