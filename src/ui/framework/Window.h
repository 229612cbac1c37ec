#pragma once

#include "ui/framework/Menu.h"
#include "ui/framework/WindowType.h"

namespace orvex {

/// A menu that pops up over the screen. `Windows` opens and closes it, and supplies its close button.
class Window : public Menu {
public:
    static void Describe(engine::Class<Window>& c);

    WindowType type = WindowType::NONE;
    /// How much of the usual dimming lies behind it.
    float backgroundAlphaMultiplier = 1;
};

}  // namespace orvex
