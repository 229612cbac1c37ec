/*
 * Numbers the parts that wait for this group, then throws them in turn. `Init` writes each number
 * into the part's rule, and `Throw` raises `Action` with the current one, so the rule with that
 * number answers. The group is disabled during each pause and stays so after the last throw.
 */
#include "core/pieces/ThrowableGroup.h"

#include "core/rules/Reactor.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ThrowableGroup);
void ThrowableGroup::Describe(Class<ThrowableGroup>& c) {
    c.Base<BaseComponent>()
        .Field("parts", &ThrowableGroup::parts)
        .Field("landings", &ThrowableGroup::landings)
        .Field("reenableDelay", &ThrowableGroup::reenableDelay);
}

void ThrowableGroup::Init() {
    const auto waitsForThrow = [this](const auto& rule) {
        return rule->condition.ListensTo(*GetDispatcher(), ActionEventType::Action);
    };
    for (const Ref<Reactor>& part : parts) {
        if (!part) continue;
        const auto rule = std::ranges::find_if(part->events, waitsForThrow);
        // A part passed over uses up no number: if the second of three has no such rule, the
        // others get 0 and 1, and `uses` ends at 2.
        if (rule == part->events.end()) continue;
        (*rule)->condition.dataType = Condition::ConditionType::Int;
        (*rule)->condition.integerData = uses++;
    }
}

void ThrowableGroup::OnPointerUp() {
    BaseComponent::OnPointerUp();
    Throw();
}

void ThrowableGroup::Throw() {
    Enable(false);
    DispatchAction(ActionEventType::Action, throwIndex);
    // With three uses, the third throw raises `Action` with 2, then counts to 3 and raises
    // `Finish`.
    if (++throwIndex == uses) DispatchAction(ActionEventType::Finish);
    if (throwIndex < uses) CallLater("Reenable", reenableDelay, [this] { Enable(true); });
}

Ref<Object> ThrowableGroup::NextLanding() const {
    if (throwIndex >= uses || throwIndex >= static_cast<int>(landings.size())) return {};
    return landings[throwIndex];
}

}  // namespace orvex
