/*
 * Describes the scene-order board and its card and slot components to the engine, giving the names
 * under which the board's fields are known. It holds no behaviour of its own.
 */
#include "tools/authoring/SceneOrder.h"

#include "core/settings/SceneSettings.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(SceneOrder);
void SceneOrder::Describe(Class<SceneOrder>& c) {
    // Only the board's set-up is described. The layout values, from cardSize to thumbnailsMap, are
    // left out, so they are not fields that content can set.
    c.Field("levelThumbnails", &SceneOrder::levelThumbnails)
        .Field("cardTemplate", &SceneOrder::cardTemplate)
        .Field("cardSlotTemplate", &SceneOrder::cardSlotTemplate)
        .Field("contentContainer", &SceneOrder::contentContainer)
        .Field("containerMask", &SceneOrder::containerMask)
        .Field("slotsContainer", &SceneOrder::slotsContainer)
        .Field("cardsContainer", &SceneOrder::cardsContainer)
        .Field("settingsAsset", &SceneOrder::settingsAsset)
        .Field("scrollbar", &SceneOrder::scrollbar)
        .Field("spacing", &SceneOrder::spacing);
}

ENGINE_CLASS(SceneOrderCard);
void SceneOrderCard::Describe(Class<SceneOrderCard>&) {}

ENGINE_CLASS(SceneOrderSlot);
void SceneOrderSlot::Describe(Class<SceneOrderSlot>&) {}

}  // namespace orvex
