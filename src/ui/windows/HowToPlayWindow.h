#pragma once

#include "ui/framework/Window.h"

namespace engine {
class Rectangle;
}

namespace orvex {

/// How the game is played, page by page, with the shop's page among them. It has no buttons of its own.
class HowToPlayWindow : public Window {
public:
    static void Describe(engine::Class<HowToPlayWindow>& c);

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

private:
    engine::Ref<engine::Object> shopTutorial;
    /// The panel, which every opening brings back to its first size.
    engine::Ref<engine::Rectangle> rect;
    engine::Vec2 defaultSize{0};
};

}  // namespace orvex
