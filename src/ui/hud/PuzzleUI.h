#pragma once

#include "ui/framework/Menu.h"

namespace engine {
class Rectangle;
}

namespace orvex {

/// The HUD of a puzzle: pause, restart and, outside a daily challenge, skip. From the winning move until the puzzle
/// goes, a ribbon says that the board is solved.
class PuzzleUI : public Menu {
public:
    static void Describe(engine::Class<PuzzleUI>& c);

    void Open(float delay = 0) override;
    void Update() override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    engine::Ref<UIBaseEffect> skip;
    /// Moves down to make room for Skip.
    engine::Ref<engine::Rectangle> controlsGroup;
    engine::Ref<UIBaseEffect> solved;
    bool solvedShown = false;
};

}  // namespace orvex
