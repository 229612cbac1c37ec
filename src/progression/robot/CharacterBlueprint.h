#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
class Animator;
}

namespace orvex {

class CharacterBlueprintPart;

/// A display copy of the player's robot, with an animator of its own. It shows nothing until the robot has loaded, and
/// from then on takes its look whenever that is saved or the copy is shown.
class CharacterBlueprint : public engine::Component {
public:
    static void Describe(engine::Class<CharacterBlueprint>& c);

    /// Copies the robot's look now.
    void UpdateState();

    /// `resetTriggers` first takes back any of the three poses below that has not been struck yet.
    void SetTrigger(const std::string& trigger, bool resetTriggers);
    void ActivateIdle();
    void ActivateHover();
    /// Stands stock still, from this very frame.
    void ActivateStatic();

private:
    void Created() override { Init(); }
    void Enabled() override { UpdateState(); }
    void Init();
    void OnCharacterSaved(bool changed);

    std::vector<engine::Ref<CharacterBlueprintPart>> parts;
    engine::Ref<engine::Animator> animator;
    std::string layerName;
    engine::LightLayers lightLayerEnum;
};

}  // namespace orvex
