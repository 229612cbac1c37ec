/*
 * Supplies the scalar, vector, rotation and noise helpers behind Math.h. The overloads of
 * Normalized and Damp share one template each, and the rotation functions lean on Normalized
 * returning an exact zero for a vector without direction, which they test for. Only Damp carries
 * state from call to call, in the velocity that its caller owns.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Hash.h"

namespace engine {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class V>
V UnitOrZero(V vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : V(0);
}

template <class V>
V DampStep(V current, V target, V& velocity, float smoothingTime, float deltaTime, float maxSpeed) {
    // Keeps the division below away from zero.
    const float smoothing = std::max(0.0001f, smoothingTime);
    const float omega = 2 / smoothing;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without the call: at x = 1 it gives 0.3683 against 0.3679.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = current - target;
    const float size = glm::length(change);
    const float maxChange = maxSpeed * smoothing;
    // Limits the speed by pretending that the target is nearer: at 10 per second and a smoothing
    // time of 0.5, it is at most 5 away. With an infinite limit this never applies.
    if (size > maxChange) change *= maxChange / size;

    const V drift = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const V result = current - change + (change + drift) * decay;
    // A positive product means that the step went past the real target; it then lands there and
    // drops its velocity, or the next step would overshoot again.
    if (glm::dot(target - current, result - target) <= 0) return result;
    velocity = V(0);
    return target;
}

/// The slope that the noise has at a corner of its grid, applied to an offset from that corner.
float CornerSlope(Vec2 corner, Vec2 offset) {
    // The angle depends only on the corner, so neighbouring cells agree on it and the noise has no
    // seams.
    const float angle = 2 * pi * HashToUnit(Hash(RoundToInt(corner.x), RoundToInt(corner.y)));
    return std::cos(angle) * offset.x + std::sin(angle) * offset.y;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 7 gives 0.3.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as a double, because a float cannot hold the largest int; it would round up to one
    // more, and the cast would overflow.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Wrap(float value, float length) {
    const float wrapped = value - length * std::floor(value / length);
    // Rounding can land on length itself, as with -1e-6 in 360, and that has to read as 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 wraps to 340, which becomes -20.
    const float delta = Wrap(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

float AngleBetween(Vec3 from, Vec3 to) {
    // Both values carry the same factor, the product of the lengths, so the inputs need not be
    // unit vectors. Unlike an arc cosine, this stays accurate near 0 and 180.
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 about) {
    const float angle = AngleBetween(from, to);
    return glm::dot(about, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) * AngleAxis(degrees.z, axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    // In doubles, because pieces compare the angles they read back with the ones they set.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // How far the turned forward axis reaches horizontally. It is never negative, so the x angle
    // stays within 90 degrees of level: 100 about x reads back as 80, with y and z at 180.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, level), 0, 0};
    // Nearer to vertical, the two angles below would be read from rounding noise.
    if (level > 1e-5) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same axis; y gets it all.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding noise just below zero must not read as 359.99998.
    const auto wrapped = [](double degrees) { return std::abs(degrees) < 1e-4 ? 0 : Wrap(degrees, 360); };
    const glm::dvec3 degrees = glm::degrees(radians);
    return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 about) {
    const Vec3 unit = Normalized(about);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With up along the view or zero, another axis has to give the right side. A steep view takes
    // the part of +x at right angles to it, a flatter one uses world up; neither can vanish in its
    // own case.
    if (x == Vec3(0))
        x = std::abs(z.y) > 0.5f ? Normalized(axis::right - z * z.x) : Normalized(glm::cross(axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Damp(float current, float target, float& velocity, float smoothingTime, float deltaTime, float maxSpeed) {
    return DampStep(current, target, velocity, smoothingTime, deltaTime, maxSpeed);
}

Vec2 Damp(Vec2 current, Vec2 target, Vec2& velocity, float smoothingTime, float deltaTime, float maxSpeed) {
    return DampStep(current, target, velocity, smoothingTime, deltaTime, maxSpeed);
}

Vec3 Damp(Vec3 current, Vec3 target, Vec3& velocity, float smoothingTime, float deltaTime, float maxSpeed) {
    return DampStep(current, target, velocity, smoothingTime, deltaTime, maxSpeed);
}

float Noise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2(x, y));
    const Vec2 inside = Vec2(x, y) - cell;
    // This curve is flat at 0 and 1 in its first and second derivatives, which hides the cell
    // borders.
    const Vec2 blend = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
    const auto slope = [&](Vec2 corner) { return CornerSlope(cell + corner, inside - corner); };
    const float below = glm::mix(slope({0, 0}), slope({1, 0}), blend.x);
    const float above = glm::mix(slope({0, 1}), slope({1, 1}), blend.x);
    // The blend reaches at most about 0.707 either way, so dividing by the root of 2 makes that
    // 0.5 and fills 0..1. On grid points the offset is zero and the result is 0.5.
    return Clamp01(0.5f + glm::mix(below, above, blend.y) / std::numbers::sqrt2_v<float>);
}

Mat4 Pose::Matrix() const {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int column = 0; column < 3; ++column) matrix[column] *= scale[column];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Pose Pose::operator*(const Pose& inner) const {
    // At x = 10 with scale 2 and no rotation, an inner x of 1 ends at 12.
    return {position + rotation * (scale * inner.position), rotation * inner.rotation, scale * inner.scale};
}

}  // namespace engine
