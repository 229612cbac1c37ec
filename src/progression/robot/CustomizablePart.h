#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "progression/robot/PartInstance.h"

namespace orvex {

/// One of the hub robot's three slots. It keeps the parts that it has shown, as the player tries them back and forth.
class CustomizablePart : public engine::Component {
public:
    static void Describe(engine::Class<CustomizablePart>& c);

    void SetActiveMesh(const engine::Template& part, int id);
    void SetColor(std::string_view tag, engine::Color color);
    /// Destroys all but the part that is shown.
    void ClearPooledObjects();

private:
    int currentId = -1;
    std::map<int, engine::Ref<engine::Object>> spawnedObjects;
};

}  // namespace orvex
