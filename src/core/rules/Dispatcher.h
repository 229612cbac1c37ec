#pragma once

#include "core/rules/ActionEventType.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace orvex {

/// Where an object's actions come out. Whoever wants to react listens here; no piece calls the reacting code itself.
class Dispatcher : public engine::Component {
public:
    static void Describe(engine::Class<Dispatcher>& c);

    void DispatchAction(ActionEventType eventType, const ActionData& data = {}) {
        OnAction.Raise(*this, eventType, data);
    }

    /// The method takes `(Dispatcher& sender, ActionEventType, const ActionData&)`. A handler is never listed twice:
    /// adding it again moves it to the end.
    template <class Receiver, class Method>
    void AddListener(Receiver* receiver, Method method) {
        OnAction.Remove(receiver, method);
        OnAction.Add(receiver, method);
    }

    template <class Method>
    void RemoveListener(const engine::Referent* receiver, Method method) {
        OnAction.Remove(receiver, method);
    }

private:
    engine::Event<Dispatcher&, ActionEventType, const ActionData&> OnAction;
};

}  // namespace orvex
