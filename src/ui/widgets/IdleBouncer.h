#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace orvex {

/// Makes its object swell and shrink without end.
class IdleBouncer : public engine::Component {
public:
    static void Describe(engine::Class<IdleBouncer>& c);

protected:
    void Started() override;
    void Update() override;

private:
    float bounceScale = 0.05f;
    /// Radians a second.
    float speed = 10;

    engine::Vec3 originalScale{1};
};

}  // namespace orvex
