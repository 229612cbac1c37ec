/*
 * Describes what a pop-up adds to Menu: a required type and an optional share of dimming.
 */
#include "ui/framework/Window.h"

#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(Window);
void Window::Describe(engine::Class<Window>& c) {
    c.Base<Menu>().Field("type", &Window::type).Required();
    c.Field("backgroundAlphaMultiplier", &Window::backgroundAlphaMultiplier);
}

}  // namespace orvex
