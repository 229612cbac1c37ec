#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/level/LogicObject.h"
#include "core/pieces/IHintable.h"
#include "core/services/Sound.h"
#include "engine/tween/Tween.h"

namespace orvex {

class MaterialStyle;

/// A touch display of three rows by five columns of squares, 0.76 apart in its object's xy plane. A press switches the
/// square under the finger, and raises `Action` whenever it leaves just the pattern lit.
class SquaresDisplay : public LogicObject, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<SquaresDisplay>& c);

    /// Copied for each square. The copy in row 0 and column 3 is named Square03.
    engine::Ref<MaterialStyle> squareFill;
    /// The pattern: each is a row and a column, from the top left.
    std::vector<engine::Int2> solvedSquares{{0, 3}, {1, 3}, {1, 2}};
    Sound soundOnTap;
    /// No hint leads here before the player has seen its clue.
    bool hintSeen = false;

    void Init() override;
    /// For a rule, at a press on the display's collider.
    void DisplayPressed();
    void HintSeen() { hintSeen = true; }
    bool HintEnabled() const override { return hintSeen && !complete; }
    /// Switches each square that is wrong, unless the display is dead or solved.
    void Skip() override;

private:
    static constexpr int rows = 3;
    static constexpr int columns = 5;

    struct Square {
        engine::Int2 cell{0};
        engine::Ref<MaterialStyle> fill;
        engine::Tween fade;
        bool isLit = false;
    };

    static bool IsInGrid(engine::Int2 cell);
    void Assemble(const engine::Value& source) override;
    std::optional<engine::Int2> CellUnderPointer() const;
    void Toggle(Square& square);
    bool IsRight(const Square& square) const;

    /// Row by row.
    std::array<Square, rows * columns> squares;
    bool complete = false;
};

}  // namespace orvex
