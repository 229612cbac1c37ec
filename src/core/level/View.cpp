/*
 * Runs a close-up: it gathers the camera poses below it, switches its pieces on and off, and tells
 * listeners when it opens, closes or changes its pose. `Init` must come first, as it fills the
 * list from which `SetCamera` chooses. The flight itself is left to whoever listens.
 */
#include "core/level/View.h"

#include "core/level/CameraPose.h"
#include "core/level/GameCamera.h"
#include "core/level/LogicObject.h"
#include "core/pieces/ComponentController.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(View);
void View::Describe(Class<View>& c) {
    c.Base<OrvexBehaviour>()
        .Requires<ComponentController>()
        .Field("parentView", &View::parentView)
        .Field("isEnabled", &View::isEnabled)
        .Field("customExitSnap", &View::customExitSnap)
        .Field("logicObjects", &View::logicObjects)
        .Field("tabletCameraAdjustPercentage", &View::tabletCameraAdjustPercentage)
        .Callable("Enable", &View::Enable)
        .Callable("SetCamera", &View::SetCamera);
}

void View::Assemble(const Value& source) {
    if (!GetObject().GetInTree<Camera>(Hidden::Include)) source.Fail("a view needs a camera below it");
    if (customExitSnap != GameCamera::closestSnap && !GameCamera::IsSnapPosition(customExitSnap)) {
        source.Fail("customExitSnap is a corner from 0 to 3, or -1");
    }
}

Ref<ComponentController> View::Controller() const {
    return GetObject().Get<ComponentController>();
}

void View::Init() {
    if (const auto controller = Controller()) controller->Init();
    // Appends to the list, so it should run once. The order in which the cameras are found gives
    // their ids, and each needs a parent to look at.
    for (Camera* camera : GetObject().GetAllInTree<Camera>(Hidden::Include)) {
        cameras.push_back(camera);
        PreparePose(camera->GetObject(), *camera->GetObject().Parent(), tabletCameraAdjustPercentage);
    }
    // Chooses the first pose without raising an event.
    SetCamera(0, false, 0);
}

void View::Open() {
    ActivateComponents(true);
    // `isOpen` changes only after this, so a listener that calls `SetCamera` from here picks the
    // pose without raising `OnCameraChanged`.
    OnOpen.Raise(*this, true);
    isOpen = true;
    DispatchAction(ActionEventType::ViewOpened);
}

void View::Close() {
    ActivateComponents(false);
    // Listeners still find `isOpen` true here.
    OnOpen.Raise(*this, false);
    isOpen = false;
    DispatchAction(ActionEventType::ViewClosed);
}

void View::Enable(BoolArgument flag) {
    // An open view stays open when it is disabled.
    isEnabled = flag;
    OnEnable.Raise(flag);
}

bool View::CheckCameras() const {
    if (cameras.empty()) log::Error("No cameras found for {} View", GetObject().name);
    return !cameras.empty();
}

void View::SetCamera(IntArgument newCameraId, BoolArgument doChange, FloatArgument arriveSensitivity) {
    // A negative id is passed over silently, while one that is too high is logged. Either way the
    // old pose stays.
    if (!CheckCameras() || newCameraId < 0) return;
    if (newCameraId >= std::ssize(cameras)) {
        log::Error("New camera index {} is bigger than the number of cameras: {}", newCameraId.value, cameras.size());
        return;
    }
    cameraIndex = newCameraId;
    currentCamera = cameras[cameraIndex];
    if (doChange && isOpen) OnCameraChanged.Raise(*currentCamera, arriveSensitivity == 0 ? 1 : arriveSensitivity.value);
}

void View::SetCameraLookAt(int cameraId, Vec3 worldPos) {
    // Moving the parent carries the camera along, so their distance and angle stay the same. No
    // event is raised.
    if (cameraId >= 0 && cameraId < std::ssize(cameras)) cameras[cameraId]->GetObject().Parent()->SetPosition(worldPos);
}

}  // namespace orvex
