/*
 * Takes a rule from its written form to its run. Read fills in the trigger, the call and the state
 * conditions; UpdateState then switches the rule on and off as actions arrive, and Execute makes
 * the call and disables a rule that may not repeat.
 */
#include "core/rules/EventData.h"

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

EventData::EventData(Ref<Dispatcher> dispatcher, ActionEventType dispatcherEvent, std::string methodName,
                     bool canRepeat)
    : condition{dispatcher, dispatcherEvent}, canRepeat(canRepeat) {
    actionEvent.methodName = std::move(methodName);
}

void EventData::Execute() {
    executed = true;
    actionEvent.Invoke();
    if (!canRepeat) disabled = true;
}

void EventData::UpdateState(const Dispatcher& dispatcher, ActionEventType type, const ActionData& data) {
    // A rule that has had its only run keeps its state; otherwise, conditions met again would
    // enable it once more.
    if (stateConditions.empty() || (executed && !canRepeat)) return;
    for (FlagCondition& state : stateConditions) state.Update(dispatcher, type, data);
    // With all flags set, `provided` gives true != true, so the rule is enabled, and `unless`
    // gives true != false, so it is disabled. One clear flag reverses both.
    disabled = std::ranges::all_of(stateConditions, &FlagCondition::flag) != enableOnConditionsMet;
}

bool EventData::Equals(const EventData& other) const {
    return condition.conditionDispatcher == other.condition.conditionDispatcher &&
           condition.conditionActionType == other.condition.conditionActionType &&
           actionEvent.methodName == other.actionEvent.methodName && condition.Equals(other.condition);
}

void EventData::Read(const Value& rule) {
    rule.AllowKeys({"when", "call", "args", "after", "sound", "repeat", "provided", "unless", "disabled"});
    if (!rule["call"] && !rule["sound"]) rule.Fail("a rule needs a 'call' or a 'sound'");
    if (rule["provided"] && rule["unless"]) rule.Fail("a rule can have 'provided' or 'unless', but not both");

    condition.Read(rule.Need("when"));
    actionEvent.ReadCall(rule, rule.FindObject("self"));
    actionDelay = rule["after"].Or(0.f);
    sound = rule["sound"].Or(Sound());
    canRepeat = rule["repeat"].Or(false);

    for (const Condition& state : rule[rule["provided"] ? "provided" : "unless"].As<std::vector<Condition>>()) {
        stateConditions.push_back({state});
    }
    enableOnConditionsMet = rule["provided"] && !stateConditions.empty();
    // All flags start clear, so a `provided` rule begins disabled. A written `disabled` holds only
    // until UpdateState next works out the state.
    disabled = rule["disabled"].Or(enableOnConditionsMet);
}

void EventData::Remap(const CloneMap& copies) {
    executed = false;
    condition.Remap(copies);
    actionEvent.Remap(copies);
    for (FlagCondition& state : stateConditions) {
        state.condition.Remap(copies);
        state.flag = false;
    }
}

}  // namespace orvex
