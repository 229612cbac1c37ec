/*
 * Prepares the tracking rules of the playable found above the object. Created copies its id,
 * initialises the Reactor and then calls CreateEvents, where a subclass adds rules through
 * CreateTrackEvent.
 */
#include "core/level/PlayableInteractionAnalytics.h"

#include <algorithm>

#include "core/level/OrvexPlayable.h"
#include "core/rules/Reactor.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

void PlayableInteractionAnalytics::Describe(Class<PlayableInteractionAnalytics>& c) {
    c.Requires<Reactor>().Callable("TrackEvent", &PlayableInteractionAnalytics::TrackEvent);
}

void PlayableInteractionAnalytics::Created() {
    const OrvexPlayable* playable = GetObject().GetInParents<OrvexPlayable>();
    // Without a playable the reactor stays unset and CreateEvents is not called.
    if (!playable) return;
    id = playable->id;
    reactor = GetObject().Get<Reactor>();
    reactor->Init();
    CreateEvents();
}

void PlayableInteractionAnalytics::CreateTrackEvent(Ref<Dispatcher> dispatcher, ActionEventType eventType,
                                                    Object& targetObject) {
    const auto actionTypes = Enumerators<ActionEventType>();
    const auto found = std::ranges::find(actionTypes, static_cast<int>(eventType), &Enumerator::value);
    EventData rule(dispatcher, eventType, "TrackEvent");
    // Passes the action's position in the enumerator list, not its value: in a list with the
    // values 0, 5 and 9, action 5 becomes 1.
    rule.actionEvent.arguments = {{.intArgument = static_cast<int>(found - actionTypes.begin())},
                                  {.objectArgument = &targetObject}};
    reactor->AddEvent(std::move(rule));
}

}  // namespace orvex
