/*
 * Linked switches: a press on one toggle's Touchable reaches PressToggle, which advances that
 * toggle and those connected to it, then checks whether the whole set is correct. The toggles hold
 * the states, and SetState is the one path by which presses, links and Skip change them. A sliding
 * toggle marks itself busy until its tween ends, and PressToggle refuses presses that would move
 * it meanwhile. SetComplete turns the result into an Action when it changes.
 */
#include "levels/mechanisms/ToggleMechanism.h"

#include <algorithm>

#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ToggleBase);
void ToggleBase::Describe(Class<ToggleBase>& c) {
    c.Field("statesCount", &ToggleBase::statesCount)
        .Field("currentState", &ToggleBase::currentState)
        .Field("correctState", &ToggleBase::correctState)
        .Field("enabledState", &ToggleBase::enabledState)
        .Field("connectedToggles", &ToggleBase::connectedToggles)
        .Callable("SetState", &ToggleBase::SetState);
}

// With a statesCount of 2 only 0 and 1 pass. A statesCount of 0 lets no state pass, which also
// keeps the modulo in DoToggle from dividing by zero.
void ToggleBase::Assemble(const Value& source) {
    if (!HasState(currentState) || !HasState(correctState) || (enabledState != anyState && !HasState(enabledState))) {
        source.Fail("a toggle's states go from 0 to below its statesCount");
    }
}

void ToggleBase::SetState(IntArgument state) {
    if (!HasState(state)) return log::Error("{} has no state {}", GetObject().Path(), state.value);
    // Stored before StateUpdated runs, because ToggleMove reads it there as the index of its
    // target position.
    currentState = state;
    StateUpdated();
}

ENGINE_CLASS(ToggleMove);
void ToggleMove::Describe(Class<ToggleMove>& c) {
    c.Base<ToggleBase>()
        .Field("statePositions", &ToggleMove::statePositions)
        .Field("toggleTime", &ToggleMove::toggleTime);
}

// Spare positions are accepted; too few would let StateUpdated index past the end.
void ToggleMove::Assemble(const Value& source) {
    ToggleBase::Assemble(source);
    if (std::ssize(statePositions) < statesCount) source.Fail("it needs one of its statePositions for each state");
}

void ToggleMove::StateUpdated() {
    busy = true;
    Animate(*this).LocalMove(statePositions[currentState], toggleTime).Ease(TweenEase::easeOutQuad).OnComplete([this] {
        busy = false;
    });
}

ENGINE_CLASS(ToggleMechanism);
void ToggleMechanism::Describe(Class<ToggleMechanism>& c) {
    c.Base<Mechanism>()
        .Field("toggles", &ToggleMechanism::toggles)
        .Field("disableOnComplete", &ToggleMechanism::disableOnComplete)
        .Field("hintSeen", &ToggleMechanism::hintSeen)
        .Field("soundOnToggle", &ToggleMechanism::soundOnToggle)
        .Callable("PressToggle", &ToggleMechanism::PressToggle)
        .Callable("Skip", &ToggleMechanism::Skip)
        .Callable("HintSeen", &ToggleMechanism::HintSeen);
}

void ToggleMechanism::Assemble(const Value& source) {
    for (const Ref<ToggleBase>& toggle : toggles) {
        const Touchable* touchable = toggle ? toggle->GetObject().Get<Touchable>() : nullptr;
        if (!touchable) source.Fail("each of its toggles needs a Touchable");
        // It would work once, and then never again.
        if (touchable->disableOnTouch) source.Fail("its toggles' Touchables need disableOnTouch: false");
    }
}

void ToggleMechanism::Init() {
    Mechanism::Init();
    for (const Ref<ToggleBase>& toggle : toggles) {
        const Ref<Touchable> touchable = toggleTouchables.emplace_back(toggle->GetObject().Get<Touchable>());
        Wire(*touchable, ActionEventType::PointerUp, "PressToggle", {.objectArgument = toggle});
        touchable->EnableHint(false);
    }
}

// All the checks come before the first move, so a refused press changes nothing. The enabledState
// of the connected toggles is not asked.
void ToggleMechanism::PressToggle(Ref<ToggleBase> toggle) {
    const auto isBusy = [](const Ref<ToggleBase>& other) { return other->busy; };
    if (!toggle->CanToggle() || toggle->busy || std::ranges::any_of(toggle->connectedToggles, isBusy)) return;
    toggle->DoToggle();
    Sounds::Instance()->PlaySound(soundOnToggle);
    for (const Ref<ToggleBase>& other : toggle->connectedToggles) other->DoToggle();
    // Only the mechanism's own toggles count here; a connected one outside that list moves but has
    // no say.
    SetComplete(std::ranges::all_of(toggles, [](const Ref<ToggleBase>& other) { return other->IsCorrect(); }));
}

void ToggleMechanism::Skip() {
    for (const Ref<ToggleBase>& toggle : toggles) toggle->SetState(toggle->correctState);
    SetComplete(true);
}

void ToggleMechanism::SetComplete(bool flag) {
    // An unchanged result ends here, so a run of presses that leaves the puzzle unsolved raises no
    // Action.
    if (std::exchange(isComplete, flag) == flag) return;
    if (flag && disableOnComplete) {
        for (const Ref<Touchable>& touchable : toggleTouchables) touchable->Enable(false);
    }
    DispatchAction(ActionEventType::Action, flag);
}

}  // namespace orvex
