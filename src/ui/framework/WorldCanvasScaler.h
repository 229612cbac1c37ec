#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace orvex {

/// Keeps a canvas that stands in the world at a share of the screen's width.
class WorldCanvasScaler : public engine::Component {
public:
    static void Describe(engine::Class<WorldCanvasScaler>& c);

protected:
    void Created() override;

private:
    void ScalePosition();

    float screenPositionPercent = 0.91f;
    engine::Ref<engine::Camera> referenceCamera;
};

}  // namespace orvex
