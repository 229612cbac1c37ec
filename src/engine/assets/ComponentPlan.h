#pragma once

#include <string>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/scene/ClassInfo.h"

namespace engine {

/// All that an object's template and overrides say about one of its components.
struct ComponentPlan {
    struct Source {
        Value value;
        /// Set when the value is that one field's, from a shorthand, and not a map of fields.
        std::string field;
    };

    const ClassInfo* info;
    /// What tells "BoxCollider 2" from "BoxCollider".
    std::string suffix;
    Value where;
    std::vector<Source> sources;
    Component* component = nullptr;

    void ReadFields() const;
};

/// Adds what an entry of an object says to its plans. False when the key is neither a class nor a shorthand.
bool PlanComponent(std::vector<ComponentPlan>& plans, const Value::Entry& entry);
/// The keys that `PlanComponent` takes.
std::vector<std::string> ComponentKeys();
/// Makes the planned components, still blank.
void AddComponents(std::vector<ComponentPlan>& plans, Object& object);

}  // namespace engine
