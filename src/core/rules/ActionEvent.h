#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rules/Arguments.h"
#include "engine/scene/ClassInfo.h"

namespace orvex {

class Reactor;

/// One argument of a rule; the parameter's type decides which slot is read: `ActionArgument{.floatArgument = 3.25f}`.
struct ActionArgument {
    engine::Ref<engine::Referent> objectArgument;
    /// Also an enumeration, by its position among the values and not by its number.
    IntArgument intArgument;
    FloatArgument floatArgument;
    std::string stringArgument;
    BoolArgument boolArgument;
    Vector3Argument vector3Argument;
    Vector2Argument vector2Argument;
    ColorArgument colorArgument;
};

/// A method that rules may call, and the component that offers it.
struct ActionCall {
    engine::Ref<engine::Component> target;
    const engine::MethodInfo* method = nullptr;
};

/// The call that a rule makes: a method by name, on a component of the rule's own object.
class ActionEvent {
public:
    std::string methodName;
    /// Those beyond the method's parameters are ignored.
    std::vector<ActionArgument> arguments;

    /// Binds the name and the arguments, for good. A failure is logged and leaves it unbound.
    void CreateEvent(const Reactor& reactor);
    /// Nothing while it is unbound, or once its target is gone.
    void Invoke() const;

    /// Reads `call` and `args` of a rule, and fails unless they fit a method on the object.
    void ReadCall(const engine::Value& rule, const engine::Object& object);
    /// Whether the object offers the method, if one is named.
    bool IsOfferedBy(const engine::Object& object) const;
    /// For a clone, which binds anew.
    void Remap(const engine::CloneMap& copies);

private:
    std::optional<ActionCall> actionCall;
    std::vector<engine::Argument> callArguments;
};

}  // namespace orvex
