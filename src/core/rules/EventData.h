#pragma once

#include <string>
#include <vector>

#include "core/rules/ActionEvent.h"
#include "core/rules/Condition.h"
#include "core/services/Sound.h"

namespace orvex {

/// One rule: when that object raises that action, call this method and play this sound. See docs/reference/rules.md.
struct EventData {
    EventData() = default;
    EventData(engine::Ref<Dispatcher> dispatcher, ActionEventType dispatcherEvent, std::string methodName,
              bool canRepeat = false);

    Condition condition;
    ActionEvent actionEvent;
    /// Seconds from its queueing to its run.
    float actionDelay = 0;
    Sound sound;
    bool canRepeat = false;
    /// A disabled rule is not queued.
    bool disabled = false;
    bool executed = false;

    /// While all of these are set the rule is enabled (`enableOnConditionsMet`) or else disabled.
    std::vector<FlagCondition> stateConditions;
    bool enableOnConditionsMet = false;

    bool CanExecute(const Dispatcher& dispatcher, ActionEventType type, const ActionData& data) const {
        return !disabled && condition.IsActionValid(dispatcher, type, data);
    }
    void Execute();
    void UpdateState(const Dispatcher& dispatcher, ActionEventType type, const ActionData& data);
    /// The same trigger, test value and method, whatever the arguments, delay and the rest.
    bool Equals(const EventData& other) const;

    void Read(const engine::Value& rule);
    /// A clone's rule has not run yet, but stays disabled if this one is.
    void Remap(const engine::CloneMap& copies);
};

}  // namespace orvex
