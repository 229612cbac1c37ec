/*
 * Builds a graph of layers, states and transitions from what an animator has written, and turns
 * names into indices on the way. The `StateGraph` constructor fills the parameters first, since
 * `LayerReader` copies their names, and then reads one layer at a time. Each state's `KeyedClip`
 * adds its tracks and calls to the one rig that the layers share. Unknown names fail here, so that
 * the finished graph holds only numbers and function pointers for its conditions.
 */
#include "engine/animation/StateGraph.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/assets/Expression.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

using Condition = StateGraph::Condition;
using Transition = StateGraph::Transition;

// Passed to `KeyedClip` as keys that are not its own to read. A new key for states must be added
// here as well as in `LayerReader::Read`.
constexpr std::string_view stateKeys[] = {"when", "to", "then", "fade", "speed", "offset", "time"};

template <class Comparison>
bool Compare(float value, float operand) {
    return Comparison()(value, operand);
}

constexpr std::pair<std::string_view, bool (*)(float, float)> comparisons[] = {
    {"==", Compare<std::equal_to<>>},   {"!=", Compare<std::not_equal_to<>>}, {"<", Compare<std::less<>>},
    {"<=", Compare<std::less_equal<>>}, {">", Compare<std::greater<>>},       {">=", Compare<std::greater_equal<>>},
};

int IndexOf(std::string_view kind, std::string_view name, const std::vector<std::string>& names, const Value& where) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) where.FailUnknown(kind, name, names);
    return static_cast<int>(found - names.begin());
}

/// A state that is only a clip's address has no keys.
Value KeyOf(const Value& state, std::string_view key) {
    return state.IsMap() ? state[key] : Value();
}

// Works in two passes: the constructor gathers the names and fades of all states, so that `Read`
// can resolve a transition to a state further down. It keeps a reference to `states`, which must
// outlive it.
class LayerReader {
public:
    LayerReader(const StateGraph& graph, const std::vector<Value::Entry>& states, float fade)
        : parameterNames(NamesOf(graph.parameters)), states(states) {
        for (const Value::Entry& state : states) {
            stateNames.emplace_back(state.key);
            fades.push_back(KeyOf(state.value, "fade").Or(fade));
        }
    }

    StateGraph::Layer Read(Object& owner, Rig& rig, bool firstLoops) const {
        StateGraph::Layer layer;
        for (const auto& [name, value, where] : states) {
            const int index = static_cast<int>(layer.states.size());
            // Only the layer's first state can loop by default.
            StateGraph::State& state = layer.states.emplace_back(
                std::string(name), KeyedClip(value, owner, rig, stateKeys, firstLoops && !index));
            if (!value.IsMap()) continue;
            if (value["speed"]) state.speed = ReadAmount(value["speed"]);
            if (value["offset"]) state.offset = ReadAmount(value["offset"]);
            if (value["time"]) state.time = ReadAmount(value["time"]);
            // A state's own `when` says how to get into it from anywhere, so it goes to the layer
            // and not to the state.
            ReadTransitions(index, value["when"], layer.fromAnyState);
            for (const Value::Entry& to : value["to"].Entries()) {
                if (!to.value) to.where.Fail("a transition needs a condition; 'then' leads on without one");
                ReadTransitions(IndexOf("state", to.key, stateNames, to.where), to.value, state.transitions);
            }
            if (const Value then = value["then"]) {
                const int next = IndexOf("state", then.Text(), stateNames, then);
                // No conditions and an `after` of 1: it leads on once the whole clip has played.
                // The fade is that of the state it enters.
                state.transitions.push_back({next, {}, 1.f, fades[next]});
            }
        }
        return layer;
    }

private:
    StateGraph::Amount ReadAmount(const Value& value) const {
        // A name stands for a parameter, whose value is looked up each time by `Amount::In`;
        // anything else is read as a fixed number.
        if (value.IsName()) return {.parameter = IndexOf("parameter", value.Text(), parameterNames, value)};
        return {value.Number()};
    }

    /// Each item of a list is a way of its own.
    void ReadTransitions(int to, const Value& ways, std::vector<Transition>& transitions) const {
        // The items are alternatives: a list of `Go` and `Open` makes two transitions, either of
        // which will do, while "Go and Open" makes one that needs both.
        for (const Value& way : ways.OneOrMore()) {
            if (way.IsMap()) way.AllowKeys({"if", "after", "fade"});
            // A way that isn't a map is itself the condition, with no `after` and the fade of the
            // state it leads to.
            const Value condition = way.IsMap() ? way["if"] : way;
            Transition& transition = transitions.emplace_back(to);
            if (condition) transition.conditions = ReadConditions(condition);
            if (KeyOf(way, "after")) transition.after = way["after"].Number();
            transition.fade = KeyOf(way, "fade").Or(fades[to]);
            if (!condition && !transition.after) way.Fail("a transition needs 'if' or 'after'");
        }
    }

    /// "Go and not Broken and Speed > .5"
    std::vector<Condition> ReadConditions(const Value& value) const {
        std::vector<std::vector<std::string>> clauses(1);
        std::istringstream text(value.Text());
        // Words are split at spaces only. "Go and Speed > .5" gives the clauses `Go` and `Speed`,
        // `>`, `.5`, but "Speed>.5" is a single word and fails as an unknown parameter.
        for (std::string word; text >> word;) {
            if (word == "and") {
                clauses.emplace_back();
            } else {
                clauses.back().push_back(word);
            }
        }
        std::vector<Condition> conditions;
        for (const std::vector<std::string>& words : clauses) conditions.push_back(ReadCondition(words, value));
        return conditions;
    }

    Condition ReadCondition(const std::vector<std::string>& words, const Value& where) const {
        const auto parameter = [&](int word) { return IndexOf("parameter", words[word], parameterNames, where); };
        // A lone name holds when its value is not 0, and `not` when it is 0; the operand keeps its
        // default of 0.
        if (words.size() == 1) return {parameter(0), Compare<std::not_equal_to<>>};
        if (words.size() == 2 && words[0] == "not") return {parameter(1), Compare<std::equal_to<>>};
        for (const auto& [sign, holds] : comparisons) {
            // The operand is evaluated once, while reading, and must be written without spaces to
            // stay one word.
            if (words.size() == 3 && words[1] == sign)
                return {parameter(0), holds, Expression(where, words[2]).Evaluate()};
        }
        where.Fail(fmt::format("expected a condition such as 'Go and not Open and Speed > 1', not '{}'", where.Text()));
    }

    std::vector<std::string> parameterNames;
    const std::vector<Value::Entry>& states;
    std::vector<std::string> stateNames;
    /// Into each state.
    std::vector<float> fades;
};

}  // namespace

void NamedValues::Read(const Value& map) {
    for (const Value::Entry& entry : map.Entries()) {
        // A known key keeps its place and takes the new entry, and a new key goes to the end. `A`,
        // `B` overridden with `B`, `C` stays in the order `A`, `B`, `C`, so the first state is
        // still the one to start in.
        const auto known = std::ranges::find(entries, entry.key, &Value::Entry::key);
        (known == entries.end() ? entries.emplace_back() : *known) = entry;
    }
}

StateGraph::StateGraph(const Written& written, Object& owner, Rig& rig) {
    for (const std::string& name : written.triggers) parameters.push_back({.name = name, .isTrigger = true});
    for (const Value::Entry& entry : written.parameters.entries) {
        parameters.push_back({std::string(entry.key), entry.value.Number()});
    }

    std::vector<Value::Entry> states = written.states.entries;
    // The lone clip goes in front of any other states, which makes it the layer's starting state.
    if (written.clip) states.insert(states.begin(), {"Loop", written.clip, written.clip});
    if (states.empty()) throw ContentError("an Animator needs 'states' or a 'clip'");
    layers.push_back(LayerReader(*this, states, written.fade).Read(owner, rig, static_cast<bool>(written.clip)));

    for (const auto& [name, layer, where] : written.layers.entries) {
        layer.AllowKeys({"weight", "states"});
        // Reusing `states` is fine because each `LayerReader` lives only until the end of its
        // statement.
        states = layer.Need("states").Entries();
        if (states.empty()) where.Fail("a layer needs a state");
        layers.push_back(LayerReader(*this, states, written.fade).Read(owner, rig, false));
        layers.back().weight = layer["weight"].Or(1.f);
    }
}

}  // namespace engine
