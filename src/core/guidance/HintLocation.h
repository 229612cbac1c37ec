#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace orvex {

/// Moves the spot on its object that hints and the tutorial point at. Written `pointAt: [0, .4, 0]`.
class HintLocation : public engine::Component {
public:
    static void Describe(engine::Class<HintLocation>& c);

    /// The world point to aim at on any object, with a location or without.
    static engine::Vec3 On(const engine::Object& object);

    bool IsPassive() const override { return true; }

private:
    /// In its object's space.
    engine::Vec3 offset{0};
};

}  // namespace orvex
