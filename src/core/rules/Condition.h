#pragma once

#include <string>

#include "core/rules/Dispatcher.h"
#include "engine/scene/ClassInfo.h"

namespace orvex {

/// An action of one object, and perhaps a test of its data. Content writes `Keyhole.ItemUsed`, `Dial.Snap == 3`, or
/// just `PointerUp` for the rule's own object.
struct Condition {
    /// In the order of `ActionData`'s kinds.
    enum class ConditionType { None, String, Int, Float, Bool };
    enum class CompFunction { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    engine::Ref<Dispatcher> conditionDispatcher;
    ActionEventType conditionActionType = ActionEventType::PointerDown;
    ConditionType dataType = ConditionType::None;
    CompFunction compareFunction = CompFunction::Equal;
    float floatData = 0;
    std::string stringData;
    int integerData = 0;
    bool boolData = false;

    bool ListensTo(const Dispatcher& dispatcher, ActionEventType type) const {
        return conditionDispatcher == &dispatcher && conditionActionType == type;
    }
    /// Data of another kind than the test's, or none, passes the test.
    bool IsActionValid(const Dispatcher& dispatcher, ActionEventType type, const ActionData& data) const;
    /// Compares only the kind of data and the stored values.
    bool Equals(const Condition& other) const;

    void Read(const engine::Value& value);
    void Remap(const engine::CloneMap& copies);
};

/// Remembers whether the last action that its condition listens to passed it.
struct FlagCondition {
    Condition condition;
    bool flag = false;

    void Update(const Dispatcher& dispatcher, ActionEventType type, const ActionData& data) {
        if (condition.ListensTo(dispatcher, type)) flag = condition.IsActionValid(dispatcher, type, data);
    }
};

}  // namespace orvex
