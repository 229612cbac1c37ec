#pragma once

#include "core/level/PlayableInteractionAnalytics.h"

namespace orvex {

/// Reports each fragment that the player places on the artefact above it.
class ArtefactAnalytics : public PlayableInteractionAnalytics {
public:
    static void Describe(engine::Class<ArtefactAnalytics>& c);

    void TrackEvent(EnumArgument<ActionEventType> eventType, engine::Ref<engine::Object> targetObject) override;

protected:
    void CreateEvents() override;
};

}  // namespace orvex
