#pragma once

#include <optional>

#include "core/guidance/TutorialPointer.h"

namespace orvex {

class BaseComponent;
class Inventory;

/// What the tutorial's hand is to act out. The points are as `TutorialPointer::Activate` takes them.
struct Gesture {
    /// The circle that the hand follows, in place of an arc to `end`.
    struct Turn {
        engine::Vec3 center;
        engine::Vec3 axis;
        float degrees;
    };

    /// How a piece is worked. For a target, that is by carrying its first item there.
    static Gesture For(const BaseComponent& piece, const Inventory* inventory);
    /// Across the room, in the main camera's picture.
    static Gesture SwipeAcross(bool leftward);

    TutorialPointer::PointerType type = TutorialPointer::PointerType::Tap;
    engine::Vec3 start{0};
    engine::Vec3 end{0};
    std::optional<Turn> turn;
};

}  // namespace orvex
