/*
 * Sets up tracking for the items of the artefact above it and sends each use to the analytics
 * service with the item's name and this component's id.
 */
#include "progression/crafting/ArtefactAnalytics.h"

#include "core/level/OrvexPlayable.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/services/AnalyticsManager.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ArtefactAnalytics);
void ArtefactAnalytics::Describe(Class<ArtefactAnalytics>& c) {
    c.Base<PlayableInteractionAnalytics>();
}

void ArtefactAnalytics::CreateEvents() {
    const OrvexPlayable* artefact = GetObject().GetInParents<OrvexPlayable>();
    if (!artefact) return;
    for (ItemTarget* target : artefact->GetObject().GetAllInTree<ItemTarget>(Hidden::Include)) {
        // Tracks all the items a target lists, whereas the artefact's own rules use only the
        // first. Empty entries are skipped, as there is no object to name.
        for (const UsedItemData& entry : target->itemsData) {
            if (entry.item)
                CreateTrackEvent(target->GetDispatcher(), ActionEventType::ItemUsed, entry.item->GetObject());
        }
    }
}

void ArtefactAnalytics::TrackEvent(EnumArgument<ActionEventType> eventType, Ref<Object> targetObject) {
    if (!targetObject) return;
    AnalyticsManager::TrackArtefactInteraction(static_cast<int>(eventType.value), targetObject->name, id);
}

}  // namespace orvex
