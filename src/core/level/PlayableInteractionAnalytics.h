#pragma once

#include "core/rules/OrvexBehaviour.h"

namespace orvex {

class Reactor;

/// Reports the first time that the player does each thing in the playable above it.
class PlayableInteractionAnalytics : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<PlayableInteractionAnalytics>& c);

    virtual void TrackEvent(EnumArgument<ActionEventType> /*eventType*/, engine::Ref<engine::Object> /*targetObject*/) {
    }

protected:
    virtual void CreateEvents() {}
    /// Only the first for each dispatcher and action counts.
    void CreateTrackEvent(engine::Ref<Dispatcher> dispatcher, ActionEventType eventType, engine::Object& targetObject);

    /// The playable's.
    int id = 0;

private:
    void Created() override;

    engine::Ref<Reactor> reactor;
};

}  // namespace orvex
