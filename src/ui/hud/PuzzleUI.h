#pragma once

#include "ui/framework/Menu.h"

namespace engine {
class Rectangle;
}

namespace orvex {

/// The HUD of a puzzle: pause, restart and, outside a daily challenge, skip.
class PuzzleUI : public Menu {
public:
    static void Describe(engine::Class<PuzzleUI>& c);

    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    engine::Ref<UIBaseEffect> skip;
    /// Moves down to make room for Skip.
    engine::Ref<engine::Rectangle> controlsGroup;
};

}  // namespace orvex
