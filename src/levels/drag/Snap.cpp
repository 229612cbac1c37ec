#include "levels/drag/Snap.h"

#include "core/rules/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"

namespace orvex {

using namespace engine;

namespace {

/// Values that are further off than this are never chosen.
constexpr float reach = 5000;

}  // namespace

ENGINE_CLASS(Snap);
void Snap::Describe(Class<Snap>& c) {
    c.Base<OrvexBehaviour>()
        .Field("values", &Snap::values)
        .Field("sendUniqueSnapEvents", &Snap::sendUniqueSnapEvents)
        .Field("useLongAngle", &Snap::useLongAngle)
        .Callable("SetPosition", &Snap::SetPosition);
}

Draggable* Snap::GetDraggable() const {
    return GetObject().Get<Draggable>();
}

void Snap::Init() {
    GetDispatcher()->AddListener(this, &Snap::HandleAction);
    OnSnap();
}

void Snap::HandleAction(Dispatcher&, ActionEventType type, const ActionData&) {
    if (type == ActionEventType::PointerUp) OnSnap();
}

void Snap::OnSnap() {
    if (values.empty() || !GetDraggable()) return;
    const auto nearest = std::ranges::min_element(values, {}, [this](float value) { return DistanceTo(value); });
    if (DistanceTo(*nearest) < reach) snapPosition = static_cast<int>(nearest - values.begin());
    MoveTarget();
    Report();
}

void Snap::SetPosition(IntArgument position, BoolArgument sendSnapEvent) {
    if (position < 0 || position >= std::ssize(values)) {
        return log::Error("{} has no snap position {}", GetObject().Path(), position.value);
    }
    snapPosition = position;
    MoveTarget();
    if (sendSnapEvent) Report();
    oldSnapPosition = snapPosition;
}

float Snap::DistanceTo(float value) const {
    const Rotator* rotator = GetObject().Get<Rotator>();
    if (!rotator) return std::abs(value - GetDraggable()->targetProgress);
    return std::abs(useLongAngle ? value - rotator->targetAngle : DeltaAngle(rotator->targetAngle, value));
}

void Snap::MoveTarget() {
    const float value = values.at(snapPosition);
    if (Rotator* rotator = GetObject().Get<Rotator>()) {
        // The short way round, so that it keeps its count of turns.
        rotator->targetAngle += DeltaAngle(rotator->targetAngle, value);
    } else if (Draggable* draggable = GetDraggable()) {
        draggable->SetProgress(value);
    }
}

void Snap::Report() {
    if (sendUniqueSnapEvents && snapPosition == oldSnapPosition) return;
    oldSnapPosition = snapPosition;
    DispatchAction(ActionEventType::Snap, snapPosition);
}

}  // namespace orvex
