/*
 * Adds a rule for each interaction in a level that is worth reporting. The base class calls
 * CreateEvents once, which searches the scene, hidden objects included, and passes each piece
 * through Track. When such a rule runs, TrackEvent sends the action, the target's name and the
 * playable's id to the analytics service.
 */
#include "core/level/PlayableInteractionAnalytics.h"
#include "core/level/PortalBall.h"
#include "core/level/View.h"
#include "core/pieces/Fragment.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/Touchable.h"
#include "core/services/AnalyticsManager.h"
#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"

namespace orvex {

using namespace engine;

/// Tracks a level's items, views, portal, fragment and item targets.
class LevelAnalytics : public PlayableInteractionAnalytics {
public:
    static void Describe(Class<LevelAnalytics>& c) { c.Base<PlayableInteractionAnalytics>(); }

    void TrackEvent(EnumArgument<ActionEventType> eventType, Ref<Object> targetObject) override {
        // Without a target there is no name to send, so nothing is reported.
        if (targetObject)
            AnalyticsManager::TrackLevelInteraction(static_cast<int>(eventType.value), targetObject->name, id);
    }

private:
    // The source raises the action and the subject's object is reported. They differ for the
    // portal, where openBall takes the tap but the ball is named.
    void Track(const OrvexBehaviour& source, ActionEventType action, const Component& subject) {
        CreateTrackEvent(source.GetDispatcher(), action, subject.GetObject());
    }

    void CreateEvents() override {
        for (const Item* item : FindAll<Item>(Hidden::Include)) {
            if (!item->isSpecial) Track(*item, ActionEventType::Collect, *item);
        }
        for (const View* view : FindAll<View>(Hidden::Include)) Track(*view, ActionEventType::ViewOpened, *view);
        if (const auto* ball = FindFirst<PortalBall>(Hidden::Include))
            Track(*ball->openBall, ActionEventType::PointerUp, *ball);
        if (const auto* fragment = FindFirst<Fragment>(Hidden::Include))
            Track(*fragment, ActionEventType::FragmentCollect, *fragment);
        for (const ItemTarget* target : FindAll<ItemTarget>(Hidden::Include)) {
            // However many entries a target has, the first one's item stands for it. An empty list
            // has no front to read.
            if (!target->itemsData.empty()) Track(*target, ActionEventType::ItemUsed, *target->itemsData.front().item);
        }
    }
};

ENGINE_CLASS(LevelAnalytics);

}  // namespace orvex
