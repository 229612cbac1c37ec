#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Settings/Physics.yaml
struct PhysicsSettings {
    static void Describe(Class<PhysicsSettings>& c);

    /// Which layers each layer meets. Written as the exceptions: a map from a layer to those it passes through.
    struct LayerTable {
        std::array<LayerMask, layerCount> meets;

        void Read(const Value& value);
    };

    Vec3 gravity{0};
    LayerTable layers;
};

}  // namespace engine
