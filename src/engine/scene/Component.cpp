/*
 * Hands a component's requests to the shared Lifecycle and Scheduler, which decide when hooks,
 * named calls and coroutines run. The component itself keeps only its flags, which those two read
 * and set.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

const ClassInfo* Component::GetClass() const {
    return FindClass(typeid(*this));
}

std::string_view Component::ClassName() const {
    const ClassInfo* info = GetClass();
    return info ? std::string_view(info->name) : typeid(*this).name();
}

void Component::SetEnabled(bool enabled) {
    this->enabled = enabled;
    // `Switch` works out what is owed from the field, so the field has to be set first.
    The<Lifecycle>().Switch(*this);
}

void Component::Destroy() {
    The<Lifecycle>().Doom(*this);
}

void Component::CallLater(std::string_view name, float delay, std::function<void()> work) {
    // No period makes it a single call.
    The<Scheduler>().Call(*this, name, delay, std::nullopt, std::move(work));
}

void Component::CallRepeatedly(std::string_view name, float delay, float period, std::function<void()> work) {
    The<Scheduler>().Call(*this, name, delay, period, std::move(work));
}

void Component::CancelCall(std::string_view name) {
    The<Scheduler>().Cancel(*this, name);
}

void Component::CancelAllCalls() {
    The<Scheduler>().Cancel(*this, std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
    return The<Scheduler>().IsPending(*this, name);
}

Routine Component::StartCoroutine(Coroutine coroutine) {
    // Teardown stops a component's coroutines once, so one started after it was marked would
    // outlive that; the caller gets an empty handle.
    return tornDown ? Routine() : The<Scheduler>().Start(*this, std::move(coroutine));
}

void Component::StopAllCoroutines() {
    The<Scheduler>().StopRoutines(*this);
}

}  // namespace engine
