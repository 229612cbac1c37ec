/*
 * Shows one of several interchangeable parts in a slot and keeps those already spawned hidden for
 * reuse. SetActiveMesh fills the map by part id, and SetColor acts on the shown part alone.
 */
#include "progression/robot/CustomizablePart.h"

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

constexpr const char* inactiveMeshPostFix = "Inactive";

ENGINE_CLASS(CustomizablePart);
void CustomizablePart::Describe(Class<CustomizablePart>&) {}

void CustomizablePart::SetActiveMesh(const Template& part, int id) {
    if (id == currentId) return;
    Object& slot = GetObject();
    // A std::map reference stays valid when the lookups below touch other entries. Showing 2, 5
    // and 2 again spawns just two objects.
    Ref<Object>& instance = spawnedObjects[id];
    if (!instance) instance = &PartInstance::Spawn(part, slot);

    if (currentId >= 0) {
        spawnedObjects[currentId]->SetActive(false);
        spawnedObjects[currentId]->name = slot.name + inactiveMeshPostFix;
    }
    instance->name = slot.name + PartInstance::activeMeshPostFix;
    instance->SetActive(true);
    currentId = id;
}

void CustomizablePart::SetColor(std::string_view tag, Color color) {
    if (currentId >= 0) PartInstance::SetColor(*spawnedObjects[currentId], tag, color);
}

void CustomizablePart::ClearPooledObjects() {
    // Entries stay with an empty Ref, so SetActiveMesh spawns that id afresh.
    for (auto& [id, instance] : spawnedObjects) {
        // It lives to the end of the frame, and must not be picked again before then.
        if (id != currentId && instance) std::exchange(instance, {})->Destroy();
    }
}

}  // namespace orvex
