#pragma once

#include "core/pieces/BaseComponent.h"

namespace orvex {

/// One of the three batteries that a room hides.
class Battery : public BaseComponent {
public:
    static void Describe(engine::Class<Battery>& c);

    /// For the HUD's collector, which also hides it and pays for it.
    void Collected();
};

}  // namespace orvex
