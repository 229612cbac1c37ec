#pragma once

#include "core/rules/OrvexBehaviour.h"
#include "core/settings/MissionSetting.h"
#include "engine/tween/Ease.h"

namespace orvex {

/// Lets rules wind or cut the rope on its object.
class RopeBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<RopeBehaviour>& c);

    MissionObjectType objectType = MissionObjectType::None;

    /// By so many metres; at once without a time.
    void ChangeLength(FloatArgument change, FloatArgument time, EnumArgument<engine::TweenEase> easing);
    /// From 0, at its start, to 1.
    void TearRope(FloatArgument cutPercent);

private:
    void PayOut(float metres);
};

}  // namespace orvex
