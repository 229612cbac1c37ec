#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace orvex {

/// An image stretched and turned in every frame so that it joins two rectangles: a path between two cards. Given a
/// `dot`, the path is a row of copies of it instead, along an arc that bows to one side.
class LinerendererUI : public engine::Component {
public:
    static void Describe(engine::Class<LinerendererUI>& c);

    /// Goes behind its siblings. A width of 0 keeps the image's own height; `scaling` turns world lengths into the
    /// image's units. A dotted path drawn with a width of its own is a soft band under the dots' arc instead.
    void Create(engine::Rectangle& a, engine::Rectangle& b, engine::Color color, float newOffset, float newWidth,
                float newScaling);
    /// Which way a dotted path bows, as a share of its length: positive to the left of its direction.
    void SetBow(float share) { bow = share; }
    void SetColor(engine::Color color);

protected:
    void LateUpdate() override { UpdateLine(); }

private:
    void UpdateLine();
    void UpdateDots(engine::Vec3 a, engine::Vec3 b, engine::Vec3 side);
    bool Dotted() const { return dot && dotSpacing > 0 && !band; }

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Rectangle> pointA;
    engine::Ref<engine::Rectangle> pointB;
    /// Sideways, in world units.
    float offset = 0;
    float width = 0;
    float scaling = 1;

    /// Copied along the path; none for a stretched image.
    engine::Ref<engine::Object> dot;
    /// Between the dots' centres, in the image's units.
    float dotSpacing = 0;
    float bow = 0;
    bool band = false;
    engine::Color color;
    std::vector<engine::Ref<engine::Object>> dots;
};

}  // namespace orvex
