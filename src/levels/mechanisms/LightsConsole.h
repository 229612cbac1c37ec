#pragma once

#include <vector>

#include "core/pieces/IHintable.h"
#include "engine/math/Color.h"
#include "levels/mechanisms/Mechanism.h"

namespace engine {
class LineRenderer;
}

namespace orvex {

class ButtonComponent;
class ColorBlink;
class MaterialStyle;

/// One lamp of a console row: all its styles take its colour.
class LightsConsoleLamp : public engine::Component {
public:
    static void Describe(engine::Class<LightsConsoleLamp>& c);

    std::vector<engine::Ref<MaterialStyle>> lampStyles;

    void ChangeToColor(engine::Color color) const;
};

/// A row of lamps of which one is lit, and an indicator that tells whether it is the right one. The indicator blinks,
/// through the `ColorBlink` beside it, while the row is chosen.
class LightsConsoleRow : public engine::Component {
public:
    static void Describe(engine::Class<LightsConsoleRow>& c);

    int correctLight = 0;
    engine::Ref<MaterialStyle> indicator;
    std::vector<engine::Ref<LightsConsoleLamp>> lights;
    engine::Color lightOffColor;
    engine::Color lightOnColor;
    /// Of a row that is not chosen, of a wrong one and of a right one.
    std::vector<engine::Color> indicatorStates;

    /// Lamp 0 is lit, and the row counts as wrong until a lamp is set.
    void Init();
    void Activate(bool flag);
    /// Lights the next lamp along.
    void ToggleLight();
    void Solve() { SetLight(correctLight); }
    /// The indicator shows right, and winks.
    void Complete();

    bool isCorrect = false;
    bool isActive = false;
    int currentLight = 0;

private:
    void Assemble(const engine::Value& source) override;
    void SetLight(int light);
    void ShowState(int state) const;

    engine::Ref<ColorBlink> indicatorBlink;
};

/// Rows of lamps, with a button to choose the next row, one for the one before, and one that moves the chosen row's
/// light along. Lines join the lit lamps. It raises `Action` once every row shows its right lamp.
class LightsConsole : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<LightsConsole>& c);

    std::vector<engine::Ref<LightsConsoleRow>> rows;
    engine::Ref<ButtonComponent> nextRow;
    engine::Ref<ButtonComponent> previousRow;
    engine::Ref<ButtonComponent> toggleLight;
    /// Copied, under the console, for each pair of rows.
    engine::Ref<engine::LineRenderer> line;

    void Init() override;
    void NextRow();
    void PreviousRow();
    void ToggleLight();
    void Skip() override;
    bool HintEnabled() const override { return !isComplete; }

    int currentRow = 0;
    bool isComplete = false;

private:
    void Assemble(const engine::Value& source) override;
    void Choose(int row);
    void CheckCompletion();
    void DrawLines() const;

    std::vector<engine::Ref<engine::LineRenderer>> lines;
};

}  // namespace orvex
