#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/Color.h"

namespace glm {

// It stands in glm's namespace so that GoogleTest finds it by argument-dependent lookup.
template <length_t size, class T>
void PrintTo(const vec<size, T>& vector, std::ostream* out) {
    // The unary plus promotes byte components to int, which would otherwise print as characters.
    for (length_t i = 0; i < size; ++i) *out << (i ? ", " : "(") << +vector[i];
    *out << ")";
}

}  // namespace glm

namespace support {

// The tolerance bounds the straight-line distance, not each component: at .001, errors of .0008 in
// both x and y make about .00113 and fail.
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector: `EXPECT_THAT(position, Near(1, 0, 2))`.
inline auto Near(float x, float y, float z) {
    return IsWithin(1e-3f, engine::Vec3(x, y, z));
}

inline auto Near(float x, float y) {
    return IsWithin(1e-3f, engine::Vec2(x, y));
}

}  // namespace support
