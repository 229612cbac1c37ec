/*
 * Boils a recipe down to a single 64-bit number by passing its fields, one after another, through
 * a Hasher. The overloads of Add take nested types apart until floats and list lengths are left,
 * which are mixed into the running hash, so order counts.
 */
#include "engine/shapes/Recipe.h"

#include <cmath>

#include "engine/base/Hash.h"

namespace engine {
namespace {

// Floats are counted in steps of 1/16384, so 0.5 is hashed as 8192.
struct Hasher {
    /// Rounded, so that one prop has one fingerprint whatever the noise in its last bits.
    void Add(float number) { hash = Hash(hash, static_cast<std::uint64_t>(std::llround(number * 16384.0))); }

    template <glm::length_t size>
    void Add(const glm::vec<size, float>& vector) {
        for (int i = 0; i < size; ++i) Add(vector[i]);
    }

    void Add(const Mat4& matrix) { AddAll(matrix[0], matrix[1], matrix[2], matrix[3]); }
    void Add(const Lamp& lamp) { AddAll(lamp.position, lamp.light, lamp.radius); }
    void Add(const ShapeList& list) { AddAll(list.shapes, list.lamps); }
    void Add(const Recipe::Part& part) { AddAll(part.list, part.toOwnSpace); }

    void Add(const Shape& shape) {
        AddAll(static_cast<float>(shape.kind), shape.size, shape.points, shape.bevel, shape.placement, shape.detail,
               static_cast<float>(shape.lowestQuality));
        AddAll(shape.paint.color, shape.paint.glow, shape.paint.gloss, shape.paint.metal);
    }

    template <class T>
    void Add(const std::vector<T>& items) {
        // The length goes in first; otherwise {a}, {b, c} and {a, b}, {c} would look alike.
        hash = Hash(hash, items.size());
        for (const T& item : items) Add(item);
    }

    template <class... Values>
    void AddAll(const Values&... values) {
        (Add(values), ...);
    }

    std::uint64_t hash = 0;
};

}  // namespace

std::uint64_t Recipe::Fingerprint() const {
    Hasher hasher;
    // A new field that affects the bake must be added here or in the matching Add, or changing it
    // leaves the fingerprint as it was.
    hasher.AddAll(scenery, parts, sun.towards, sun.light, static_cast<float>(viewpoints));
    return hasher.hash;
}

}  // namespace engine
