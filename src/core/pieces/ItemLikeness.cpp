/*
 * Clones the item's object beneath its own and strips the clone.
 */
#include "core/pieces/ItemLikeness.h"

#include "core/OrvexUtils.h"
#include "core/pieces/Item.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ItemLikeness);
void ItemLikeness::Describe(Class<ItemLikeness>& c) {
    c.Field("item", &ItemLikeness::item).Required();
}

void ItemLikeness::Started() {
    const Object& original = item->GetObject();
    Object& copy = original.Clone(&GetObject());
    copy.name = "Likeness";
    // Makes up for the parent's scale: an item of 2 under an object of 4 gets 0.5, and 4 * 0.5 is
    // 2 again.
    copy.SetLocalPose({.scale = original.Scale() / GetObject().Scale()});
    copy.SetActive(true);
    OrvexUtils::StripObjectComponents(copy);
}

}  // namespace orvex
