/*
 * Turns an action of a piece into a repeating rule that names its method by a string, so a
 * subclass has to register each method it wires as a `Callable` under that same string.
 */
#include "levels/mechanisms/Mechanism.h"

#include "core/rules/Dispatcher.h"
#include "core/rules/Reactor.h"
#include "engine/scene/Class.h"

namespace orvex {

void Mechanism::Describe(engine::Class<Mechanism>& c) {
    c.Base<LogicObject>().Requires<Reactor>();
}

void Mechanism::Wire(const OrvexBehaviour& piece, ActionEventType action, std::string method) {
    GetObject().Get<Reactor>()->AddEvent(EventData(piece.GetDispatcher(), action, std::move(method), true));
}

void Mechanism::Wire(const OrvexBehaviour& piece, ActionEventType action, std::string method, ActionArgument argument) {
    EventData rule(piece.GetDispatcher(), action, std::move(method), true);
    // The assignment replaces the whole list, so this argument is the rule's only one.
    rule.actionEvent.arguments = {std::move(argument)};
    GetObject().Get<Reactor>()->AddEvent(std::move(rule), true);
}

}  // namespace orvex
