#pragma once

#include <string>

#include "core/level/LogicObject.h"
#include "core/rules/ActionEvent.h"

namespace orvex {

/// A logic object that wires the input of its own pieces, with rules that repeat, on its own object's `Reactor`.
class Mechanism : public LogicObject {
public:
    static void Describe(engine::Class<Mechanism>& c);

protected:
    /// When the piece raises that action, the queue calls that `Callable` method.
    void Wire(const OrvexBehaviour& piece, ActionEventType action, std::string method);
    /// A rule with an argument goes before the others.
    void Wire(const OrvexBehaviour& piece, ActionEventType action, std::string method, ActionArgument argument);
};

}  // namespace orvex
