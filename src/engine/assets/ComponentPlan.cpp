/*
 * Gathers what the entries of an object say into one plan per component, then makes the components
 * and fills in their fields. Entries come in through `PlanComponent`, in order, so that a later
 * one can add to, narrow or remove what an earlier one planned. `AddComponents` must run before
 * `ReadFields`, which writes into the component that it made. References into the list of plans
 * last only until the next entry, which may grow or shrink it.
 */
#include "engine/assets/ComponentPlan.h"

#include <map>

#include <fmt/core.h>

#include "engine/scene/Object.h"

namespace engine {
namespace {

struct Shorthand {
    const ClassInfo* info;
    std::string field;
};

// Collected on the first call, so a class must be registered by then. Where two classes claim a
// key, the later one has it.
const std::map<std::string, Shorthand, std::less<>>& Shorthands() {
    static const auto shorthands = [] {
        std::map<std::string, Shorthand, std::less<>> all;
        for (const ClassInfo* info : AllClasses()) {
            for (const auto& [key, field] : info->shorthands) all[key] = {info, field};
        }
        return all;
    }();
    return shorthands;
}

/// A base class's name reaches the subclass that is there, and a subclass takes the place of its base, so that a room
/// can put its own script on the template's `Level`.
ComponentPlan& PlanFor(std::vector<ComponentPlan>& plans, const ClassInfo& info, std::string_view suffix,
                       const Value& where) {
    for (ComponentPlan& plan : plans) {
        if (plan.suffix != suffix || !(plan.info->IsA(info) || info.IsA(*plan.info))) continue;
        if (info.IsA(*plan.info)) plan.info = &info;
        return plan;
    }
    return plans.emplace_back(&info, std::string(suffix), where);
}

// A set `component` marks a plan as done: one made early, as a companion, is skipped when its own
// turn comes.
void AddComponent(ComponentPlan& plan, std::vector<ComponentPlan>& plans, Object& object) {
    if (plan.component) return;
    if (!plan.info->makeComponent) plan.where.Fail(fmt::format("{} is only a base for other classes", plan.info->name));
    // A companion that is written out must come first, or a blank one would be added in its place.
    for (const ClassInfo* companion : plan.info->companions) {
        const auto written = std::ranges::find_if(plans, [&](auto& other) { return other.info->IsA(*companion); });
        if (written != plans.end()) AddComponent(*written, plans, object);
    }
    plan.component = &object.Add(plan.info->makeComponent());
}

}  // namespace

void ComponentPlan::ReadFields() const {
    // The start of the whole object, which can differ from the address of its `Component` part.
    void* const instance = dynamic_cast<void*>(component);
    for (const auto& [value, fieldName] : sources) {
        if (const FieldInfo* field = info->FindField(fieldName)) {
            field->extend(value, field->locate(instance));
        } else {
            info->Read(value, instance, "enabled");
            if (value["enabled"]) component->SetEnabled(value["enabled"].Flag());
        }
    }
    // Checked over all sources together, since the template may give one required field and an
    // override another.
    info->CheckRequired(where, [&](const std::string& name) {
        return std::ranges::any_of(sources, [&](const Source& source) {
            return source.field.empty() ? static_cast<bool>(source.value[name]) : source.field == name;
        });
    });
}

bool PlanComponent(std::vector<ComponentPlan>& plans, const Value::Entry& entry) {
    const auto& [key, value, where] = entry;
    if (const auto shorthand = Shorthands().find(key); shorthand != Shorthands().end()) {
        // A shorthand without a value plans nothing, but its key is still a known one.
        if (value)
            PlanFor(plans, *shorthand->second.info, {}, where).sources.push_back({value, shorthand->second.field});
        return true;
    }
    // `BoxCollider 2` gives the class `BoxCollider` and a suffix of the space and the 2; a key
    // without a space gives an empty suffix.
    const std::size_t space = std::min(key.find(' '), key.size());
    const ClassInfo* info = FindClass(key.substr(0, space));
    if (!info || !info->isInstance) return false;

    ComponentPlan& plan = PlanFor(plans, *info, key.substr(space), where);
    plan.where = where;
    if (value.Is("none")) {
        // Takes everything planned so far with it, so a later entry for the class starts afresh.
        plans.erase(plans.begin() + (&plan - plans.data()));
    } else {
        plan.sources.push_back({value});
    }
    return true;
}

std::vector<std::string> ComponentKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, shorthand] : Shorthands()) keys.push_back(key);
    for (const ClassInfo* info : AllClasses()) {
        if (info->isInstance) keys.push_back(info->name);
    }
    return keys;
}

void AddComponents(std::vector<ComponentPlan>& plans, Object& object) {
    for (ComponentPlan& plan : plans) AddComponent(plan, plans, object);
}

}  // namespace engine
