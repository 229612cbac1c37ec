/*
 * Picks the entry of a list of values that lies nearest to a drag piece's target and moves the
 * target there, leaving the piece's own movement to carry it. This happens at Init, when the
 * pointer is released, and whenever OnSnap is called; SetPosition goes to a given index instead.
 * snapPosition holds the chosen index and oldSnapPosition the one last counted as raised, by which
 * Report holds back repeats.
 */
#include "levels/drag/Snap.h"

#include <ranges>

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/rules/Dispatcher.h"
#include "core/rules/Reactor.h"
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

void Snap::Assemble(const Value& source) {
    const Reactor* reactor = GetObject().Get<Reactor>();
    if (!reactor) return;
    // The rules of its object may mean another component's method of the same name.
    const std::vector<ActionCall> methods = OrvexUtils::GetReactorMethods(GetObject());
    const auto isSetPosition = [](const ActionCall& call) { return call.method->name == "SetPosition"; };
    // Searched from the back, so the last method of that name decides; if it belongs to another
    // component, the rules' numbers are not indices into these values.
    const auto offered = std::ranges::find_if(methods | std::views::reverse, isSetPosition);
    if (offered == std::ranges::rend(methods) || offered->target != this) return;
    for (const auto& rule : reactor->events) {
        if (rule->actionEvent.methodName != "SetPosition") continue;
        const int position = rule->actionEvent.arguments.at(0).intArgument;
        if (position < 0 || position >= std::ssize(values)) {
            source.Fail(fmt::format("a rule sends {} to snap position {}, which it lacks", GetObject().name, position));
        }
    }
}

Draggable* Snap::GetDraggable() const {
    return GetObject().Get<Draggable>();
}

void Snap::Init() {
    GetDispatcher()->AddListener(this, &Snap::HandleAction);
    // Settles the piece at the start too. With unique events, index 0 raises nothing here, as
    // oldSnapPosition begins at 0.
    OnSnap();
}

void Snap::HandleAction(Dispatcher&, ActionEventType type, const ActionData&) {
    if (type == ActionEventType::PointerUp) OnSnap();
}

void Snap::OnSnap() {
    // With no values there would be no nearest one to read, and DistanceTo needs a piece.
    if (values.empty() || !GetDraggable()) return;
    // On a tie the first wins: with values 0 and 90, a target of 45 gives index 0.
    const auto nearest = std::ranges::min_element(values, {}, [this](float value) { return DistanceTo(value); });
    // With nothing in reach the earlier index stays, and the piece is sent back to it.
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
    // Noted even when nothing was raised, so that a later snap to the same index counts as a
    // repeat.
    oldSnapPosition = snapPosition;
}

float Snap::DistanceTo(float value) const {
    const Rotator* rotator = GetObject().Get<Rotator>();
    if (!rotator) return std::abs(value - GetDraggable()->targetProgress);
    // From a target of 350 the value 0 is 10 away the short way, but 350 away with useLongAngle.
    return std::abs(useLongAngle ? value - rotator->targetAngle : DeltaAngle(rotator->targetAngle, value));
}

void Snap::MoveTarget() {
    const float value = values.at(snapPosition);
    // Asked for first, as a Rotator is a Draggable too and its values are degrees, not progress.
    // From a target of 710 the value 0 adds 10 and gives 720.
    if (Rotator* rotator = GetObject().Get<Rotator>()) {
        // The short way round, so that it keeps its count of turns.
        rotator->targetAngle += DeltaAngle(rotator->targetAngle, value);
    } else if (Draggable* draggable = GetDraggable()) {
        draggable->SetProgress(value);
    }
}

void Snap::Report() {
    if (sendUniqueSnapEvents && snapPosition == oldSnapPosition) return;
    // Stored before the dispatch, so that a listener that snaps again meanwhile finds this index
    // already counted.
    oldSnapPosition = snapPosition;
    DispatchAction(ActionEventType::Snap, snapPosition);
}

}  // namespace orvex
