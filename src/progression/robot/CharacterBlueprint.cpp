/*
 * Keeps a copy of the robot in step with the player's CustomizableCharacter. Creation subscribes
 * to the robot's saved and loaded events, and both lead to UpdateState, which pulls meshes and
 * colours from the robot and hands them to the parts. The pose methods only drive the animator and
 * leave the look alone.
 */
#include "progression/robot/CharacterBlueprint.h"

#include "core/OrvexUtils.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Class.h"
#include "progression/robot/CharacterBlueprintPart.h"
#include "progression/robot/CustomizableCharacter.h"

namespace orvex {

using namespace engine;

constexpr const char* idleTriggerId = "Idle";
constexpr const char* hoverTriggerId = "Hover";
constexpr const char* staticTriggerId = "Static";

ENGINE_CLASS(CharacterBlueprint);
void CharacterBlueprint::Describe(Class<CharacterBlueprint>& c) {
    c.Field("parts", &CharacterBlueprint::parts)
        .Field("animator", &CharacterBlueprint::animator)
        .Required()
        .Field("layerName", &CharacterBlueprint::layerName)
        .Field("lightLayerEnum", &CharacterBlueprint::lightLayerEnum);
}

void CharacterBlueprint::Init() {
    animator->keepsState = true;
    if (layerName.empty()) layerName = "Default";
    if (lightLayerEnum.bits == 0) lightLayerEnum = {};
    // Both subscriptions come before the first UpdateState, which returns early while the robot
    // hasn't loaded; the loaded event then fills the copy in.
    CustomizableCharacter::OnCharacterSaved.Add(this, &CharacterBlueprint::OnCharacterSaved);
    CustomizableCharacter::OnCharacterLoaded.Add(this, &CharacterBlueprint::UpdateState);
    UpdateState();
}

void CharacterBlueprint::OnCharacterSaved(bool) {
    // A hidden copy can skip a save, because Enabled calls UpdateState when it is shown again.
    if (GetObject().IsShown()) UpdateState();
}

void CharacterBlueprint::UpdateState() {
    const Ref<CustomizableCharacter> robot = CustomizableCharacter::Instance();
    if (!robot || !robot->IsLoaded()) return;

    bool changed = false;
    for (const Ref<CharacterBlueprintPart>& part : parts) {
        if (const Asset<Template> mesh = robot->GetCurrentMesh(part->type)) {
            changed |= part->SetActiveMesh(*mesh, robot->GetMeshId(part->type));
        }
        // Colours follow the mesh, since a part can only tint what it has spawned, and are sent
        // even when no mesh changed, as a save may alter a colour alone.
        for (const std::string_view tag : colorTags) part->SetColor(tag, robot->GetCurrentColor(tag));
    }
    OrvexUtils::SetObjectToLayer(GetObject(), layerName);
    OrvexUtils::SetObjectToLightLayer(GetObject(), lightLayerEnum);
    // The animator looks for the new parts only when it next poses them, so this need not wait for the old ones to go.
    if (changed) OrvexUtils::RebindAnimation(*animator);
}

void CharacterBlueprint::SetTrigger(const std::string& trigger, bool resetTriggers) {
    if (resetTriggers) {
        for (const char* pose : {idleTriggerId, staticTriggerId, hoverTriggerId}) animator->ResetTrigger(pose);
    }
    animator->SetTrigger(trigger);
}

void CharacterBlueprint::ActivateIdle() {
    SetTrigger(idleTriggerId, true);
}

void CharacterBlueprint::ActivateHover() {
    SetTrigger(hoverTriggerId, true);
}

void CharacterBlueprint::ActivateStatic() {
    SetTrigger(staticTriggerId, true);
    // Advancing by zero seconds lets the animator act on the trigger now, not at its next update.
    animator->Advance(0);
}

}  // namespace orvex
