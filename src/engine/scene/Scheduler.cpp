/*
 * Runs delayed calls and coroutines against the world's clock. Cancelling or stopping only sets a
 * mark, because `Run` may be partway through the lists; `Run` passes over what is marked, and
 * `Sweep` frees it later. Both lists hold their entries by pointer, so work may add more while an
 * entry is in use.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

void Scheduler::Call(Referent& owner, std::string_view name, float delay, std::optional<float> period,
                     std::function<void()> work) {
    const double due = The<Clock>().Now() + delay;
    calls.push_back(std::make_unique<DelayedCall>(&owner, std::string(name), due, period, std::move(work)));
}

void Scheduler::Cancel(const Referent& owner, std::optional<std::string_view> name) {
    for (const auto& call : calls) {
        if (call->owner == &owner && (!name || call->name == *name)) call->ended = true;
    }
}

bool Scheduler::IsPending(const Referent& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls, [&](auto& call) { return call->IsPending() && call->owner == &owner && call->name == name; });
}

Routine Scheduler::Start(Component& owner, Coroutine coroutine) {
    // A hidden owner gets an empty handle, and the coroutine never begins.
    if (!owner.GetObject().IsShown()) return {};
    Routine::State& state = *routines.emplace_back(std::make_unique<Routine::State>(owner, std::move(coroutine)));
    // Runs up to the first wait before returning, so a short coroutine may have ended by the time
    // the caller gets its handle.
    state.Advance();
    return Routine(state);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->ended = true;
    }
}

void Scheduler::Run() {
    const Clock& clock = The<Clock>();
    std::vector<DelayedCall*> due;
    for (const auto& call : calls) {
        // Collected before any work runs, so a call added by that work waits for the next `Run`,
        // even without a delay.
        if (clock.HasReached(call->due)) due.push_back(call.get());
    }
    std::ranges::stable_sort(due, {}, &DelayedCall::due);
    for (DelayedCall* call : due) {
        // Earlier work in this pass may have cancelled it or retired its owner.
        if (!call->IsPending()) continue;
        if (call->period) {
            // At most one call per run: due at 10 with a period of 0.5, it moves to 10.5 when the
            // time is 10.2, but to 12 when the time is 12, so missed turns are not made up.
            call->due = std::max(call->due + *call->period, clock.Now());
        } else {
            call->ended = true;
        }
        Guarded(call->owner.Get(), call->work);
    }

    // Those that start meanwhile have run to their first wait already.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Advance();
}

void Scheduler::Sweep() {
    std::erase_if(calls, [](auto& call) { return !call->IsPending(); });
    // A coroutine's locals may call back here as they are destroyed, so the list is put in order first.
    const auto ended = std::ranges::stable_partition(routines, [](auto& routine) { return !routine->ended; });
    // Lives until the function returns, which is after the erase, so those destructors find a list
    // without ended or emptied entries.
    const std::vector leaving(std::move_iterator(ended.begin()), std::move_iterator(ended.end()));
    routines.erase(ended.begin(), ended.end());
}

void Routine::State::Advance() {
    if (ended) return;
    // Stays false when the coroutine throws, so a failed one ends instead of being resumed.
    bool waiting = false;
    Guarded(owner.Get(), [&] { waiting = !coroutine.Advance(); });
    if (!waiting) ended = true;
}

Routine::Routine(State& state) : state(&state) {}

bool Routine::IsRunning() const {
    return state && !state->ended;
}

void Routine::Stop() {
    if (state) state->ended = true;
}

}  // namespace engine
