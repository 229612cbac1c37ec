/*
 * Reads the physics settings, turning a map of the layers that pass through each other into a
 * table of those that meet.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(PhysicsSettings);
void PhysicsSettings::Describe(Class<PhysicsSettings>& c) {
    c.Field("gravity", &PhysicsSettings::gravity).Required().Field("passThrough", &PhysicsSettings::layers);
}

void PhysicsSettings::LayerTable::Read(const Value& value) {
    for (const Value::Entry& entry : value.Entries()) {
        int layer = 0;
        entry.where.Blame([&] { layer = LayerNamed(entry.key); });
        const auto passed = entry.value.As<LayerMask>();
        meets[layer].bits &= ~passed.bits;
        // Keeps the table the same both ways: if layer 3 passes through 5, then 5 also loses 3, so
        // content need name a pair only once.
        for (int other = 0; other < layerCount; ++other) {
            if (passed.Has(other)) meets[other].bits &= ~LayerMask::Only(layer).bits;
        }
    }
}

}  // namespace engine
