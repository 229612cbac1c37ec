/*
 * Restores the shop page and the panel's original size on each opening, so changes made while it
 * was last open don't carry over.
 */
#include "ui/windows/HowToPlayWindow.h"

#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(HowToPlayWindow);
void HowToPlayWindow::Describe(Class<HowToPlayWindow>& c) {
    c.Base<Window>().Field("shopTutorial", &HowToPlayWindow::shopTutorial).Field("rect", &HowToPlayWindow::rect);
}

void HowToPlayWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    // Must be read before anything resizes the panel.
    defaultSize = rect->Size();
}

void HowToPlayWindow::Open(float delay) {
    shopTutorial->SetActive(true);
    rect->SetSize(defaultSize);
    Window::Open(delay);
}

}  // namespace orvex
