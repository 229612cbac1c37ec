/*
 * Finds the world point to aim at on an object.
 */
#include "core/guidance/HintLocation.h"

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(HintLocation);
void HintLocation::Describe(Class<HintLocation>& c) {
    c.Field("offset", &HintLocation::offset).Shorthand("pointAt");
}

Vec3 HintLocation::On(const Object& object) {
    const HintLocation* location = object.Get<HintLocation>();
    // The offset goes through the object's transform, so the spot follows when the object moves or
    // turns.
    return location ? object.ToWorld(location->offset) : object.Position();
}

}  // namespace orvex
