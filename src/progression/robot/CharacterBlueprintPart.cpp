/*
 * Swaps the spawned object of one slot when its id changes, and tints whichever object is there.
 */
#include "progression/robot/CharacterBlueprintPart.h"

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(CharacterBlueprintPart);
void CharacterBlueprintPart::Describe(Class<CharacterBlueprintPart>& c) {
    c.Field("type", &CharacterBlueprintPart::type).Required();
}

bool CharacterBlueprintPart::SetActiveMesh(const Template& part, int id) {
    // Only ids are compared: after 3, another 3 keeps the object, while 5 replaces it.
    if (id == currentId) return false;
    if (lastSpawnedObject) lastSpawnedObject->Destroy();
    lastSpawnedObject = &PartInstance::Spawn(part, GetObject());
    currentId = id;
    return true;
}

void CharacterBlueprintPart::SetColor(std::string_view tag, Color color) {
    // A colour given before the first part is dropped, not remembered.
    if (lastSpawnedObject) PartInstance::SetColor(*lastSpawnedObject, tag, color);
}

}  // namespace orvex
