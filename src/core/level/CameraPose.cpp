/*
 * On a tablet, puts the camera behind the pivot along its own forward axis: 8 units away with a
 * share of 0.25 becomes 10.
 */
#include "core/level/CameraPose.h"

#include "engine/scene/Object.h"
#include "ui/framework/ResolutionManager.h"

namespace orvex {

void PreparePose(engine::Object& camera, const engine::Object& pivot, float tabletShare) {
    camera.SetActive(false);
    if (ResolutionManager::ScreenRatio() != ResolutionManager::RatioType::Tablet) return;
    const float distance = glm::distance(camera.Position(), pivot.Position()) * (1 + tabletShare);
    camera.SetPosition(pivot.Position() - camera.Forward() * distance);
}

}  // namespace orvex
