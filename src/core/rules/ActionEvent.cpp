/*
 * Turns the call written in a rule into one that can be made at once. `ReadCall` checks the name
 * and arguments against the object's methods and stores them in slots. `CreateEvent` later binds
 * them to a component and converts the slots, after which `Invoke` has only to make the call.
 * Reading and binding both pick the method through `Choose`, so they agree on it.
 */
#include "core/rules/ActionEvent.h"

#include "core/OrvexUtils.h"
#include "core/rules/Reactor.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

// `ReadCall` refuses a method with more, and `CreateEvent` converts no argument beyond it, so such
// a method stays unbound.
constexpr std::size_t mostParameters = 6;

/// The slot of an argument for each kind of parameter.
template <class Kind, class Slots>
auto& SlotFor(Slots& argument) {
    // Only the branch for `Kind` is compiled. A kind without one leaves nothing to return and
    // doesn't compile, so a new kind of parameter needs a line here.
    if constexpr (std::is_same_v<Kind, int>) return argument.intArgument.value;
    if constexpr (std::is_same_v<Kind, float>) return argument.floatArgument.value;
    if constexpr (std::is_same_v<Kind, std::string>) return argument.stringArgument;
    if constexpr (std::is_same_v<Kind, bool>) return argument.boolArgument.value;
    if constexpr (std::is_same_v<Kind, Vec2>) return argument.vector2Argument.value;
    if constexpr (std::is_same_v<Kind, Vec3>) return argument.vector3Argument.value;
    if constexpr (std::is_same_v<Kind, Color>) return argument.colorArgument.value;
    if constexpr (std::is_same_v<Kind, Ref<Referent>>) return argument.objectArgument;
}

/// Nothing for a position that the enumeration doesn't have.
std::optional<Argument> GetArgumentValue(const ParameterInfo& parameter, const ActionArgument& argument) {
    if (parameter.enumerators.empty()) {
        // The blank value only supplies the type; what is returned comes from the slot.
        return std::visit([&]<class Kind>(const Kind&) { return Argument(SlotFor<Kind>(argument)); }, parameter.blank);
    }
    const int position = argument.intArgument;
    if (position < 0 || position >= std::ssize(parameter.enumerators)) return std::nullopt;
    // Turns the position back into the value: with values 10, 20 and 40, position 2 gives 40.
    return parameter.enumerators[position].value;
}

ActionArgument ReadArgument(const ParameterInfo& parameter, const Value& written) {
    ActionArgument argument;
    std::visit([&]<class Kind>(const Kind& value) { SlotFor<Kind>(argument) = value; }, parameter.read(written));
    if (const auto values = parameter.enumerators; !values.empty()) {
        // The way back from value to position: 20 among 10, 20 and 40 is stored as 1. A value that
        // isn't listed is stored as their count, which `GetArgumentValue` turns into nothing.
        argument.intArgument =
            std::ranges::find(values, argument.intArgument.value, &Enumerator::value) - values.begin();
    }
    return argument;
}

/// When several components offer the name, the last one's class wins.
std::optional<ActionCall> Choose(const Object& object, const std::string& methodName) {
    std::optional<ActionCall> chosen;
    for (const ActionCall& candidate : OrvexUtils::GetReactorMethods(object)) {
        if (candidate.method->name == methodName) chosen = candidate;
    }
    return chosen;
}

}  // namespace

void ActionEvent::CreateEvent(const Reactor& reactor) {
    // A rule without a method is only there for its sound.
    if (actionCall || methodName.empty()) return;
    const Object& object = reactor.GetObject();
    std::optional<ActionCall> call = Choose(object, methodName);
    if (!call) return log::Info("Method {} not found on type {} (orvex::Reactor)", methodName, object.name);
    // `Choose` settles the method, but the component to call it on is the reactor's answer. If
    // that is empty, the rule stays unbound without a log line.
    call->target = reactor.FirstBehaviourLike(*call->target);
    if (!call->target) return;

    const std::vector<ParameterInfo>& parameters = call->method->parameters;
    std::vector<Argument> values;
    for (std::size_t i = 0; i < std::min({parameters.size(), arguments.size(), mostParameters}); ++i) {
        if (auto value = GetArgumentValue(parameters[i], arguments[i])) values.push_back(std::move(*value));
    }
    // A missing argument and a bad enumeration position both leave the list short, so one
    // comparison catches either.
    if (values.size() < parameters.size()) return log::Error("Failed method {} on Object {}", methodName, object.name);
    // Set only once everything has fitted, so `Invoke` never meets a half-made call.
    actionCall = call;
    callArguments = std::move(values);
}

void ActionEvent::Invoke() const {
    // The target may have gone since the binding, so it is checked at each call.
    if (actionCall && actionCall->target) actionCall->method->call(*actionCall->target, callArguments);
}

void ActionEvent::ReadCall(const Value& rule, const Object& object) {
    // `args` without `call` goes on, so that `Need` can complain of the missing name.
    if (!rule["call"] && !rule["args"]) return;
    methodName = rule.Need("call").Text();
    const std::optional<ActionCall> call = Choose(object, methodName);
    if (!call) {
        std::vector<std::string> known;
        for (const ActionCall& candidate : OrvexUtils::GetReactorMethods(object))
            known.push_back(candidate.method->name);
        // Has to leave the function, since `call` is empty here and is used below.
        rule["call"].FailUnknown(fmt::format("method of '{}':", object.name), methodName, known);
    }

    const std::vector<ParameterInfo>& parameters = call->method->parameters;
    const std::vector<Value> written = rule["args"].OneOrMore();
    if (parameters.size() > mostParameters) rule.Fail(fmt::format("{} has too many parameters for a rule", methodName));
    // Stricter than `CreateEvent`, which ignores surplus arguments: a written rule has to match
    // exactly.
    if (written.size() != parameters.size()) {
        rule.Fail(fmt::format("{} takes {} arguments, not {}", methodName, parameters.size(), written.size()));
    }
    for (std::size_t i = 0; i < written.size(); ++i) arguments.push_back(ReadArgument(parameters[i], written[i]));
}

bool ActionEvent::IsOfferedBy(const Object& object) const {
    return methodName.empty() || Choose(object, methodName);
}

void ActionEvent::Remap(const CloneMap& copies) {
    // The binding still points at the original's component. Once it is dropped, `CreateEvent` no
    // longer returns early and replaces the old `callArguments` as well.
    actionCall.reset();
    for (ActionArgument& argument : arguments) engine::Remap(argument.objectArgument, copies);
}

}  // namespace orvex
