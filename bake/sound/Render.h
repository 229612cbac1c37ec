#pragma once

#include "Recipe.h"
#include "Studio.h"

namespace bake {

/// A level that sounds are brought to: so many LUFS in their loudest stretch of so many seconds.
struct Level {
    float loudness;
    double seconds;
};

/// The ear judges an effect by its loudest moment, and a loop by how it goes on.
constexpr Level effectLevel{-19, 0.1};
constexpr Level loopLevel{-20, 1};
/// In decibels. A sound whose peak would pass this is left softer than its level.
constexpr float peakLimit = -1.5f;

/// The finished sound: mixed, in its room, at its level, and with ends that don't click.
Wave Render(const Recipe& recipe, const Studio& studio);

}  // namespace bake
