#pragma once

#include "core/rules/ActionEventType.h"
#include "core/rules/Arguments.h"
#include "engine/scene/Component.h"

namespace orvex {

class Dispatcher;

/// Marks a component whose `Callable` methods the rules of its object may call.
class IReactBehaviour {
public:
    virtual ~IReactBehaviour() = default;
};

/// The base of the game's scene behaviours. Its object always has a `Dispatcher`.
class OrvexBehaviour : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<OrvexBehaviour>& c);

    /// Empty only when someone has destroyed it.
    engine::Ref<Dispatcher> GetDispatcher() const;

protected:
    void DispatchAction(ActionEventType eventType, const ActionData& data = {});

private:
    mutable engine::Ref<Dispatcher> _dispatcher;
};

}  // namespace orvex
