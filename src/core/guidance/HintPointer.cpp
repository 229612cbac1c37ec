#include "core/guidance/HintPointer.h"

#include "core/OrvexUtils.h"
#include "core/guidance/HintLocation.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(HintPointer);
void HintPointer::Describe(Class<HintPointer>&) {}

void HintPointer::Show(Ref<Object> newTarget, bool isUI) {
    target = newTarget;
    targetIsUI = isUI;
    GetObject().SetActive(true);
    UpdatePosition();
}

void HintPointer::Hide() {
    GetObject().SetActive(false);
    target = nullptr;
}

void HintPointer::UpdatePosition() {
    if (!target || !Camera::Main()) return;
    const Vec3 aim = HintLocation::On(*target);
    const Vec2 pixel = targetIsUI ? aim : OrvexUtils::WorldToCanvasPosition(aim);
    GetObject().SetPosition({glm::clamp(pixel, Vec2(0), Vec2(The<Screen>().size)), 0});
}

}  // namespace orvex
