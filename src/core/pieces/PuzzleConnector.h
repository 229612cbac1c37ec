#pragma once

#include <array>

#include "core/pieces/BaseComponent.h"

namespace orvex {

class MaterialStyle;

/// A terminal that opens one of the level's puzzles once it has power, and shows by its colours how things stand.
class PuzzleConnector : public BaseComponent {
public:
    static void Describe(engine::Class<PuzzleConnector>& c);

    /// Its states. Content and rules give them as numbers.
    static constexpr int off = 0;
    static constexpr int powered = 1;
    static constexpr int pressed = 2;
    static constexpr int completed = 3;

    /// Which of the level's puzzles it opens.
    int id = 0;
    /// With the `id`, for a tap.
    engine::Event<int> OnConnect;

    int State() const { return state; }
    /// Unless `instant`, it waits a moment and then blinks from the colours of the state before that one.
    void SetState(IntArgument newState, BoolArgument instant);
    void PowerOn();
    /// For the level, when the puzzle is solved.
    void Completed();

    bool HintEnabled() const override { return hintEnabled && state > off; }

protected:
    void Assemble(const engine::Value& source) override;
    void Init() override { SetState(state, true); }
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPressAbandoned() override;
    bool CanClick() const override { return state == powered || state == pressed; }

private:
    /// One for each state.
    using Colors = std::array<engine::Color, completed + 1>;

    void ShowColors(int from, int to, float share);

    engine::Ref<MaterialStyle> icon;
    engine::Ref<MaterialStyle> display;
    Colors iconColors;
    Colors displayColors;
    int state = off;
};

}  // namespace orvex
