#include "levels/drag/TapReact.h"

#include "core/rules/Dispatcher.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Snap.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float rotatorThreshold = 1;
constexpr float rotatorSize = 20;
constexpr float sliderThreshold = 2;
constexpr float sliderSize = 0.15f;

}  // namespace

ENGINE_CLASS(TapReact);
void TapReact::Describe(Class<TapReact>& c) {
    c.Field("reactThreshold", &TapReact::reactThreshold)
        .Field("reactSize", &TapReact::reactSize)
        .Field("reactTime", &TapReact::reactTime)
        .Field("cooldownDelay", &TapReact::cooldownDelay);
}

void TapReact::Init() {
    dragComponent = GetObject().Get<Draggable>();
    if (!dragComponent) return;
    const bool turns = GetObject().Get<Rotator>() != nullptr;
    if (!reactThreshold) reactThreshold = turns ? rotatorThreshold : sliderThreshold;
    if (!reactSize) reactSize = turns ? rotatorSize : sliderSize;
    dragComponent->GetDispatcher()->AddListener(this, &TapReact::HandleAction);
}

void TapReact::HandleAction(Dispatcher&, ActionEventType type, const ActionData&) {
    if (type == ActionEventType::PointerDown) moved = false;
    if (type == ActionEventType::PointerUp && !moved) React();
    if (type == ActionEventType::Update && dragComponent->pointerDown &&
        std::abs(dragComponent->dragDelta) > *reactThreshold) {
        moved = !wiggle.IsRunning();
        wiggle.Cancel();
    }
}

void TapReact::React() {
    if (!dragComponent->doUpdate || wiggle.IsRunning() || isInCooldown) return;
    isInCooldown = true;
    wiggle = StartWiggle().PingPong(2).OnComplete([this] { ReactComplete(); });
    CallLater("CooldownComplete", reactTime + cooldownDelay, [this] { isInCooldown = false; });
}

Tween TapReact::StartWiggle() {
    const Ref<Draggable> piece = dragComponent;
    const Ref<Rotator> rotator = piece.As<Rotator>();
    if (rotator && !rotator->HasLimits()) {
        const float from = rotator->targetAngle;
        return Animate(*this).Value(from, from + *reactSize, reactTime, [=](float to) { rotator->SetRotation(to); });
    }
    const float step = rotator ? std::abs(*reactSize / (rotator->maxAngle - rotator->minAngle)) : *reactSize;
    const float from = piece->progress;
    const float wanted = from + step > piece->maxProgress ? from - step : from + step;
    const float furthest = wanted < piece->minProgress ? piece->minProgress : std::min(wanted, piece->maxProgress);
    return Animate(*this).Value(from, furthest, reactTime, [=](float to) { piece->TweenProgressUpdate(to); });
}

void TapReact::ReactComplete() {
    moved = false;
    if (Snap* snap = GetObject().Get<Snap>()) snap->OnSnap();
}

}  // namespace orvex
