/*
 * Measures a drag from press to release in the object's own space and raises one grid step for it.
 * The press stores the object's screen depth and a start point; the release measures from that
 * point at the same depth and passes the difference to StepOf.
 */
#include "puzzles/framework/PuzzleInput.h"

#include "core/level/GameCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"

namespace orvex {

using namespace engine;

namespace {

Camera* MainCamera() {
    return GameCamera::CurrentCamera ? GameCamera::CurrentCamera.Get() : Camera::Main();
}

}  // namespace

ENGINE_CLASS(PuzzleInput);
void PuzzleInput::Describe(Class<PuzzleInput>& c) {
    c.Field("swipeThreshold", &PuzzleInput::swipeThreshold);
}

std::optional<Vec2> PuzzleInput::StepOf(Vec3 delta, float threshold) {
    if (glm::length(delta) < threshold) return std::nullopt;
    // With a threshold of 0.3, a drag of (0.1, 0, 0.5) is about 0.51 long and gives (-1, 0);
    // (-0.4, 0, 0.4) is a tie and gives (0, -1).
    if (std::abs(delta.z) > std::abs(delta.x)) return Vec2(delta.z >= 0 ? -1 : 1, 0);
    return Vec2(0, delta.x >= 0 ? 1 : -1);
}

void PuzzleInput::Enable(bool flag) {
    isEnabled = flag;
    SetEnabled(flag);
}

Vec3 PuzzleInput::PointerInLocal() const {
    const Camera* camera = MainCamera();
    if (!camera) return Vec3(0);
    const Vec2 pointer = The<Input>().Pointer();
    return GetObject().ToLocal(camera->ScreenToWorld(Vec3(pointer, screenPoint.z)));
}

void PuzzleInput::PointerPressed() {
    if (!isEnabled || !PointerIsFree()) return;
    const Camera* camera = MainCamera();
    if (!camera) return;
    SetPuzzlePart();
    dragging = true;
    // Must come before PointerInLocal, which reads the depth from `screenPoint.z`.
    screenPoint = camera->WorldToScreen(GetObject().Position());
    dragStartPosition = PointerInLocal();
}

void PuzzleInput::PointerReleased() {
    ClearPuzzlePart();
    if (!isEnabled || !std::exchange(dragging, false)) return;
    if (const std::optional<Vec2> step = StepOf(PointerInLocal() - dragStartPosition, swipeThreshold)) {
        OnSwipe.Raise(*step);
    }
}

}  // namespace orvex
