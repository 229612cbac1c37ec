#pragma once

#include "engine/base/Ref.h"

namespace orvex {

class BaseComponent;

/// A piece or mechanism that a hint can point at.
class IHintable {
public:
    virtual ~IHintable() = default;

    virtual bool HintEnabled() const = 0;
    /// For a mechanism: the piece that a hint points at once the player is in its view. With none, the mechanism is
    /// only hinted from outside, as the way into its view.
    virtual engine::Ref<BaseComponent> HintPiece() const { return {}; }
};

}  // namespace orvex
