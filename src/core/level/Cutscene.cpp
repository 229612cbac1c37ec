/*
 * Keeps the clock of a shot and raises `OnCutsceneEnd` when it runs out. `StartCutscene` and
 * `Interrupt` share one named call, which is how the second cancels the first.
 */
#include "core/level/Cutscene.h"

#include "core/level/CameraPose.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Cutscene);
void Cutscene::Describe(Class<Cutscene>& c) {
    c.Field("isEnabled", &Cutscene::isEnabled)
        .Field("duration", &Cutscene::duration)
        .Field("targetView", &Cutscene::targetView)
        .Field("arriveSensitivity", &Cutscene::arriveSensitivity)
        .Field("tabletCameraAdjustPercentage", &Cutscene::tabletCameraAdjustPercentage)
        .Callable("SetTargetView", &Cutscene::SetTargetView)
        .Callable("Enable", &Cutscene::Enable)
        .Callable("SetDuration", &Cutscene::SetDuration);
}

void Cutscene::Assemble(const Value& source) {
    if (!GetObject().GetInTree<Camera>(Hidden::Include)) source.Fail("a cutscene needs a camera below it");
}

void Cutscene::Init() {
    cam = GetObject().GetInTree<Camera>(Hidden::Include);
    if (cam) PreparePose(cam->GetObject(), GetObject(), tabletCameraAdjustPercentage);
}

// When disabled it raises no end either, so a caller must not wait for one.
void Cutscene::StartCutscene() {
    if (isEnabled) CallLater("EndCutscene", duration, [this] { OnCutsceneEnd.Raise(); });
}

void Cutscene::Interrupt() {
    CancelCall("EndCutscene");
}

}  // namespace orvex
