#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace engine {
class Object;
}

namespace orvex {

namespace ListExtensions {

template <class T>
void InsertUnique(std::vector<T>& list, int index, const std::type_identity_t<T>& item) {
    if (std::ranges::find(list, item) == list.end()) list.insert(list.begin() + index, item);
}

template <class T>
void AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    InsertUnique(list, static_cast<int>(list.size()), item);
}

/// Throws for an empty list.
template <class T>
const T& GetRandomElement(const std::vector<T>& list) {
    return list.at(engine::The<engine::Random>().Range(0, static_cast<int>(list.size())));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    engine::The<engine::Random>().Shuffle(list);
}

}  // namespace ListExtensions

namespace TransformExtensions {

/// To the origin, unturned, of its parent or of the world; its own scale becomes 1.
void Reset(engine::Object& object, bool isLocal = true);

}  // namespace TransformExtensions

namespace Vector3Extensions {

/// Keeps a point that lies on the line through `min` and `max` between the two.
void Clamp(engine::Vec3& v, engine::Vec3 min, engine::Vec3 max);

}  // namespace Vector3Extensions

}  // namespace orvex
