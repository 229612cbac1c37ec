/*
 * Keeps the progress that sliders and rotators share and turns its changes into events; Init works
 * it out from the pose before the companions start, so that they find it current.
 */
#include "levels/drag/Draggable.h"

#include "engine/scene/Class.h"
#include "levels/drag/IDragComponent.h"

namespace orvex {

ENGINE_CLASS(Draggable);
void Draggable::Describe(engine::Class<Draggable>& c) {
    c.Base<DragBase>()
        .Field("minProgress", &Draggable::minProgress)
        .Field("maxProgress", &Draggable::maxProgress)
        .Field("targetReachedThreshold", &Draggable::targetReachedThreshold)
        .Callable("SetProgress", &Draggable::SetProgress)
        .Callable("SetMaxProgress", &Draggable::SetMaxProgress);
}

void Draggable::Init() {
    if (doUpdate) CalculateProgress();
    for (IDragComponent* companion : GetObject().GetAll<IDragComponent>()) companion->Init();
}

void Draggable::Enable(BoolArgument flag) {
    DragBase::Enable(flag);
    if (!flag) pointerDown = false;
}

void Draggable::ReportProgress(float ofPose, float ofTarget) {
    // The fields are all set before the event, so its handlers read the new values.
    previousProgress = std::exchange(progress, ofPose);
    targetProgress = ofTarget;
    if (progress != previousProgress) DispatchAction(ActionEventType::Update, progress);
}

void Draggable::CheckTargetReached(float currentDistance) {
    if (currentDistance > targetReachedThreshold) {
        // Finish needs a departure first: with a threshold of 0.01, distances of 0.5, 0.008 and
        // 0.005 raise it once, at 0.008.
        targetReached = false;
    } else if (!std::exchange(targetReached, true)) {
        DispatchAction(ActionEventType::Finish);
    }
}

}  // namespace orvex
