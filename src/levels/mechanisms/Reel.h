#pragma once

#include "core/level/LogicObject.h"

namespace engine {
class Rope;
}

namespace orvex {

class Rotator;

/// Winds a rope with a crank. The crank's whole sweep towards its larger angle takes in the difference between the
/// rope's length and `targetLength`.
class Reel : public LogicObject {
public:
    static void Describe(engine::Class<Reel>& c);

    void Init() override;

private:
    void Assemble(const engine::Value& source) override;
    void LateUpdate() override;

    engine::Ref<Rotator> lever;
    engine::Ref<engine::Rope> chain;
    float targetLength = 0.7f;

    float lengthPerAngle = 0;
    float oldLeverAngle = 0;
    bool inited = false;
};

}  // namespace orvex
