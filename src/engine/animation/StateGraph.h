#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/KeyedClip.h"

namespace engine {

/// A map in content that keeps its order, and that an override adds to or changes entry by entry.
struct NamedValues {
    std::vector<Value::Entry> entries;

    void Read(const Value& map);
};

/// An animator's parameters, layers, states and transitions. It never changes once it is read, and clones share it.
struct StateGraph {
    /// What an animator says about itself.
    struct Written {
        std::vector<std::string> triggers;
        NamedValues parameters;
        /// The clip of a lone state that loops.
        Value clip;
        NamedValues states;
        /// Those above the first.
        NamedValues layers;
        float fade = 0;
    };

    /// Bools and ints are kept as numbers too.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    /// A number, or the parameter that gives it.
    struct Amount {
        float number = 0;
        std::optional<int> parameter;

        float In(const std::vector<float>& values) const { return parameter ? values[*parameter] : number; }
    };

    struct Condition {
        int parameter;
        bool (*holds)(float value, float operand);
        float operand = 0;
    };

    struct Transition {
        int to;
        /// All must hold.
        std::vector<Condition> conditions;
        /// The share of the clip that must have played.
        std::optional<float> after;
        float fade;
    };

    struct State {
        std::string name;
        KeyedClip clip;
        Amount speed{1};
        /// In shares of the clip: where it starts, and where it stands when it doesn't run by itself.
        Amount offset;
        std::optional<Amount> time;
        std::vector<Transition> transitions;
    };

    struct Layer {
        float weight = 1;
        /// It starts in the first.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    StateGraph() = default;
    StateGraph(const Written& written, Object& owner, Rig& rig);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

/// The names of parameters or states.
template <class Named>
std::vector<std::string> NamesOf(const std::vector<Named>& items) {
    std::vector<std::string> names;
    for (const Named& item : items) names.push_back(item.name);
    return names;
}

}  // namespace engine
