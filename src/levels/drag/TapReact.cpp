#include "levels/drag/TapReact.h"

#include "core/rules/Dispatcher.h"
#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Snap.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float rotatorThreshold = 1;
constexpr float rotatorSize = 20;
constexpr float sliderThreshold = 2;
/// A drawer's nudge opens a gap of 0.3 of its travel: half that went unseen.
constexpr float sliderSize = 0.3f;

}  // namespace

ENGINE_CLASS(TapReact);
void TapReact::Describe(Class<TapReact>& c) {
    c.Field("reactThreshold", &TapReact::reactThreshold)
        .Field("reactSize", &TapReact::reactSize)
        .Field("reactTime", &TapReact::reactTime)
        .Field("cooldownDelay", &TapReact::cooldownDelay)
        .Field("reactSound", &TapReact::reactSound);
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
    if (type == ActionEventType::PointerDown) {
        moved = false;
        pressTravel = 0;
    }
    if (type == ActionEventType::PointerUp && !moved) React();
    if (type != ActionEventType::Update || !dragComponent->pointerDown) return;
    // Summed over the press: a slow, careful drag moves little in each frame, and its nudge at the end could
    // carry the piece past where it completes.
    pressTravel += std::abs(dragComponent->dragDelta);
    if (pressTravel > *reactThreshold) {
        moved = !wiggle.IsRunning();
        wiggle.Cancel();
    }
}

void TapReact::React() {
    if (!dragComponent->doUpdate || wiggle.IsRunning() || isInCooldown) return;
    isInCooldown = true;
    // Out briskly, a moment at the far end, and back: a pull that is let go, where an even swing read as a shiver.
    wiggle = StartWiggle().Ease(TweenEase::easeOutCubic).PingPong(2).OnComplete([this] { ReactComplete(); });
    if (const auto sounds = Sounds::Instance(); sounds && !reactSound.soundId.empty()) sounds->PlaySound(reactSound);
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
