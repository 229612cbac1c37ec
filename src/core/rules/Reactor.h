#pragma once

#include <memory>
#include <vector>

#include "core/rules/EventData.h"

namespace orvex {

/// Holds an object's rules, listens for their triggers and hands those that match to the `EventManager`.
class Reactor : public engine::Component {
public:
    static void Describe(engine::Class<Reactor>& c);

    /// Tested in this order. A queued run shares its rule.
    std::vector<std::shared_ptr<EventData>> events;

    /// Starts listening, and settles which components the rules can call. Later calls do nothing.
    void Init();

    /// Unless an equal rule is there. After `Init`, nothing listens for the new rule's state conditions.
    void AddEvent(EventData rule, bool insertFirst = false, bool updateDispatchers = true);
    /// Every rule that this dispatcher triggers. Runs that are queued already still happen.
    void RemoveEvent(engine::Ref<Dispatcher> dispatcher);

    /// Among the components that were there at `Init`, the first of exactly that one's class.
    engine::Ref<engine::Component> FirstBehaviourLike(const engine::Component& component) const;

private:
    void Assemble(const engine::Value& source) override;
    /// False when it is known already, or none.
    bool NoteDispatcher(const engine::Ref<Dispatcher>& dispatcher);
    void HandleAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    void HandleConditionAction(Dispatcher& sender, ActionEventType type, const ActionData& data);

    bool inited = false;
    std::vector<engine::Ref<engine::Component>> behaviours;
    std::vector<engine::Ref<Dispatcher>> dispatchers;
};

}  // namespace orvex
