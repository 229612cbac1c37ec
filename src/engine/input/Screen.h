#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The surface that the game is drawn on. Positions on it are pixels from the bottom left.
struct Screen {
    /// The size that interfaces are laid out for, and scaled from.
    static constexpr Int2 referenceSize{2532, 1170};

    /// Never zero.
    Int2 size{1280, 720};
    float dotsPerInch = 160;
    /// How many pixels a press on the interface may wander before it is a drag.
    int dragThreshold = 12;

    float Aspect() const { return static_cast<float>(size.x) / size.y; }
};

}  // namespace engine
