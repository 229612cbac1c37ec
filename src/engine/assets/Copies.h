#pragma once

#include <span>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/math/Math.h"

namespace engine {

/// One of the copies that a map in content stands for.
struct Copy {
    /// The map, seeing this copy's `$i` and its other variables, and with random numbers of its own.
    Value value;
    /// Where the repeat puts it. Its own `at`, `turn` and `scale` apply within this.
    Pose place;
    int index = 0;
};

/// Carries out a map's `copies`, `row`, `grid`, `ring`, `scatter` or `each`, then its `alike`, `seed`, `let` and `if`.
/// A map without them is its own single copy.
std::vector<Copy> Copies(const Value& map);
bool IsRepeated(const Value& map);

/// Changes the parts of the pose that the map's `at`, `turn` and `scale` give.
void ReadPose(const Value& map, Pose& pose);

/// All the keys that the functions above read.
std::span<const std::string_view> PlacementKeys();

}  // namespace engine
