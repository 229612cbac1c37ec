#pragma once

#include "core/save/SaveRecords.h"
#include "engine/scene/Component.h"
#include "progression/robot/PartInstance.h"

namespace orvex {

/// One slot of a display copy of the robot. A new part replaces the old one.
class CharacterBlueprintPart : public engine::Component {
public:
    static void Describe(engine::Class<CharacterBlueprintPart>& c);

    BodyPart type = BodyPart::Head;

    /// False when it shows that part already.
    bool SetActiveMesh(const engine::Template& part, int id);
    void SetColor(std::string_view tag, engine::Color color);

private:
    int currentId = -1;
    engine::Ref<engine::Object> lastSpawnedObject;
};

}  // namespace orvex
