/*
 * Puts an object back to a neutral pose and pulls a point back onto a segment.
 */
#include "core/Extensions.h"

#include "engine/scene/Object.h"

namespace orvex {

using namespace engine;

void TransformExtensions::Reset(Object& object, bool isLocal) {
    object.SetLocalPose({});
    if (isLocal) return;
    object.SetPosition(Vec3(0));
    object.SetRotation(noRotation);
}

void Vector3Extensions::Clamp(Vec3& v, Vec3 min, Vec3 max) {
    constexpr float samePoint = 1e-5f;
    const float length = glm::distance(min, max);
    const float fromMin = glm::distance(v, min);
    const float fromMax = glm::distance(v, max);
    // Farther from max than the segment is long means beyond min: from 0 to 10, v = -2 is 12 from
    // max, so it becomes 0.
    if (length < samePoint || (fromMax > length && fromMin < fromMax)) {
        v = min;
    } else if (fromMin > length && fromMax < fromMin) {
        v = max;
    }
}

}  // namespace orvex
