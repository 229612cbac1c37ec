/*
 * Connects an object's rules to the dispatchers that trigger them. Assemble checks the rules, and
 * Init subscribes two handlers: HandleConditionAction updates the rules' states, and HandleAction
 * queues the rules that match. Nothing is run here; that is left to the EventManager.
 */
#include "core/rules/Reactor.h"

#include <fmt/core.h>

#include "core/rules/EventManager.h"
#include "core/rules/OrvexBehaviour.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Reactor);
void Reactor::Describe(Class<Reactor>& c) {
    c.Field("events", &Reactor::events).Shorthand("rules");
}

void Reactor::Assemble(const Value& source) {
    if (GetObject().GetAll<Reactor>().size() > 1) source.Fail("an object has only one Reactor");
    // A rule was checked against the object it was written on, but a parameter may have carried it to another.
    for (const auto& rule : events) {
        if (rule->actionEvent.IsOfferedBy(GetObject())) continue;
        source.Fail(fmt::format("'{}' has no method {}", GetObject().name, rule->actionEvent.methodName));
    }
}

void Reactor::Init() {
    if (std::exchange(inited, true)) return;
    for (Component* component : GetObject().Components()) {
        // The cast goes across to a separate base class, so it picks out just the components that
        // also derive from IReactBehaviour.
        if (dynamic_cast<IReactBehaviour*>(component)) behaviours.push_back(component);
    }
    // The state handler goes first, so that an action moves the flags before it is tested against the rules.
    for (const auto& rule : events) {
        NoteDispatcher(rule->condition.conditionDispatcher);
        for (const FlagCondition& state : rule->stateConditions) {
            const Ref<Dispatcher>& dispatcher = state.condition.conditionDispatcher;
            if (dispatcher) dispatcher->AddListener(this, &Reactor::HandleConditionAction);
        }
    }
    // Adding a listener again moves it to the end, so a handler that AddEvent subscribed before
    // Init also ends up behind the state handler.
    for (const Ref<Dispatcher>& dispatcher : dispatchers) {
        if (dispatcher) dispatcher->AddListener(this, &Reactor::HandleAction);
    }
}

void Reactor::AddEvent(EventData rule, bool insertFirst, bool updateDispatchers) {
    // Taken before the rule is moved into the list, as it is still needed below.
    const Ref<Dispatcher> dispatcher = rule.condition.conditionDispatcher;
    if (std::ranges::none_of(events, [&](const auto& other) { return other->Equals(rule); })) {
        events.insert(insertFirst ? events.begin() : events.end(), std::make_shared<EventData>(std::move(rule)));
    }
    // This happens even if an equal rule kept the new one out. A dispatcher noted earlier gets no
    // second subscription.
    if (updateDispatchers && NoteDispatcher(dispatcher)) dispatcher->AddListener(this, &Reactor::HandleAction);
}

// The dispatcher stays noted and subscribed, so a rule added for it later is triggered without
// further work.
void Reactor::RemoveEvent(Ref<Dispatcher> dispatcher) {
    if (dispatcher)
        std::erase_if(events, [&](const auto& rule) { return rule->condition.conditionDispatcher == dispatcher; });
}

Ref<Component> Reactor::FirstBehaviourLike(const Component& component) const {
    for (const Ref<Component>& behaviour : behaviours) {
        // Classes must match exactly, so a derived behaviour does not stand in for its base.
        // References that have become empty are passed over.
        if (behaviour && behaviour->GetClass() == component.GetClass()) return behaviour;
    }
    return nullptr;
}

bool Reactor::NoteDispatcher(const Ref<Dispatcher>& dispatcher) {
    if (!dispatcher || std::ranges::count(dispatchers, dispatcher)) return false;
    dispatchers.push_back(dispatcher);
    return true;
}

void Reactor::HandleAction(Dispatcher& sender, ActionEventType type, const ActionData& data) {
    for (const auto& rule : events) {
        if (rule->CanExecute(sender, type, data)) EventManager::Instance()->QueueEvent(this, rule);
    }
}

void Reactor::HandleConditionAction(Dispatcher& sender, ActionEventType type, const ActionData& data) {
    // Every rule gets the action, since one dispatcher may feed the state conditions of several.
    for (const auto& rule : events) rule->UpdateState(sender, type, data);
}

}  // namespace orvex
