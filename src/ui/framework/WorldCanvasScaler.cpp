/*
 * Sets the canvas's x in the world from a share of the reference camera's view, at creation and
 * again whenever the resolution changes.
 */
#include "ui/framework/WorldCanvasScaler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "ui/framework/ResolutionManager.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(WorldCanvasScaler);
void WorldCanvasScaler::Describe(Class<WorldCanvasScaler>& c) {
    c.Field("screenPositionPercent", &WorldCanvasScaler::screenPositionPercent)
        .Field("referenceCamera", &WorldCanvasScaler::referenceCamera);
}

void WorldCanvasScaler::Created() {
    ResolutionManager::OnResolutionChanged.Add(this, &WorldCanvasScaler::ScalePosition);
    ScalePosition();
}

void WorldCanvasScaler::ScalePosition() {
    if (!referenceCamera) return;
    // Taken as the distance from the camera to the plane z = 0: a local z of -10 gives 10. Only x
    // is replaced below.
    const float depth = -referenceCamera->GetObject().LocalPosition().z;
    Vec3 position = GetObject().Position();
    position.x = referenceCamera->ViewportToWorld({screenPositionPercent, 0, depth}).x;
    GetObject().SetPosition(position);
}

}  // namespace orvex
