#pragma once

#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed, y up, +z forward, in metres. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float infinity = std::numeric_limits<float>::infinity();

/// glm leaves its types uninitialised, so every field gets a value: `Vec3 offset{0}`, `Quat turn = noRotation`.
constexpr Quat noRotation{1, 0, 0, 0};

namespace axis {
constexpr Vec3 right{1, 0, 0};
constexpr Vec3 up{0, 1, 0};
constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Exact at both ends; `t` may lie outside 0..1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Halves go to the even neighbour. Saturates at the limits of an int; NaN gives 0.
int RoundToInt(float value);
/// Saturates at the limits of an int: work out a product or a sum as 64 bits, then make it an int with this.
constexpr int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(value < Limits::min() ? Limits::min() : value > Limits::max() ? Limits::max() : value);
}
/// `value` wrapped into 0 up to, but not including, `length`.
float Wrap(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

/// A unit vector, or zero for one too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// In 0..180; 0 when either has no direction.
float AngleBetween(Vec3 from, Vec3 to);
/// In -180..180; positive when a positive turn about `about` leads from one to the other.
float SignedAngle(Vec3 from, Vec3 to, Vec3 about);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 about);
/// The rotation that points +z along `forward`, with +y as near `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);

/// Critical damping: one step of `current` towards a moving target, which it never passes. The caller keeps
/// `velocity` between frames.
float Damp(float current, float target, float& velocity, float smoothingTime, float deltaTime,
           float maxSpeed = infinity);
Vec2 Damp(Vec2 current, Vec2 target, Vec2& velocity, float smoothingTime, float deltaTime, float maxSpeed = infinity);
Vec3 Damp(Vec3 current, Vec3 target, Vec3& velocity, float smoothingTime, float deltaTime, float maxSpeed = infinity);

/// Smooth gradient noise in 0..1, with features about one unit across.
float Noise(float x, float y);

/// A position, rotation and scale within some parent space.
struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    Mat4 Matrix() const;
    /// `inner`, given within this pose, in this pose's parent space. Any skew is lost.
    Pose operator*(const Pose& inner) const;
    bool operator==(const Pose&) const = default;
};

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

}  // namespace engine
