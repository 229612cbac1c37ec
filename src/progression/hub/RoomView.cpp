#include "progression/hub/RoomView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "ui/framework/ResolutionManager.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(RoomView);
void RoomView::Describe(Class<RoomView>& c) {
    c.Field("roomCamera", &RoomView::roomCamera).Required();
    c.Field("tabletCameraAdjustPercentage", &RoomView::tabletCameraAdjustPercentage)
        .Field("tabletAdjustPosition", &RoomView::tabletAdjustPosition);
}

void RoomView::Init() {
    cameraDefaultPos = roomCamera->GetObject().Position();
    viewDefaultPos = GetObject().Position();
    UpdateCamera();
}

void RoomView::UpdateCamera() {
    if (ResolutionManager::ScreenRatio() != ResolutionManager::RatioType::Tablet) return;
    Object& camera = roomCamera->GetObject();
    // The distance is taken from the pivot as it stands, before the pivot itself moves.
    const float distance = glm::distance(cameraDefaultPos, GetObject().Position()) * (1 + tabletCameraAdjustPercentage);
    camera.SetPosition(GetObject().Position() - camera.Forward() * distance);
    GetObject().SetPosition(viewDefaultPos + tabletAdjustPosition);
}

Vec3 RoomView::CameraPosition() const {
    return roomCamera->GetObject().Position();
}

Vec3 RoomView::PivotPosition() const {
    return GetObject().Position();
}

}  // namespace orvex
