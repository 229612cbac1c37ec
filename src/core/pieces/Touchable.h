#pragma once

#include "core/pieces/BaseComponent.h"
#include "core/settings/MissionSetting.h"

namespace orvex {

/// A plain thing to tap.
class Touchable : public BaseComponent {
public:
    static void Describe(engine::Class<Touchable>& c);

    /// The tap that switches it off still raises `PointerUp`.
    bool disableOnTouch = true;
    MissionObjectType objectType = MissionObjectType::None;

protected:
    void OnPointerUp() override;
};

}  // namespace orvex
