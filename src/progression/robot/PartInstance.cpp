/*
 * Spawns a part beneath its slot and colours the tagged objects within it.
 */
#include "progression/robot/PartInstance.h"

#include "core/Extensions.h"
#include "core/MaterialStyle.h"
#include "engine/assets/Template.h"
#include "engine/scene/Object.h"

namespace orvex::PartInstance {

using namespace engine;

Object& Spawn(const Template& part, Object& slot) {
    Object& instance = part.Instantiate(&slot);
    // Done before callers place the part, since a later reset would undo their position.
    TransformExtensions::Reset(instance);
    instance.name = slot.name + activeMeshPostFix;
    return instance;
}

void SetColor(Object& instance, std::string_view tag, Color color) {
    // The robot is also dressed while it is hidden.
    for (MaterialStyle* style : instance.GetAllInTree<MaterialStyle>(Hidden::Include)) {
        // One part may have several styles with the tag, so the search goes on after a match.
        if (style->GetObject().tag == tag) style->SetColor(MaterialStyle::colorId, color, true);
    }
}

}  // namespace orvex::PartInstance
