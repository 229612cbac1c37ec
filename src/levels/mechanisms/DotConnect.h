#pragma once

#include <vector>

#include "core/pieces/IHintable.h"
#include "core/services/Sound.h"
#include "engine/math/Color.h"
#include "levels/mechanisms/Mechanism.h"

namespace engine {
class LineRenderer;
}

namespace orvex {

class StyleBehaviour;
class Touchable;

/// One dot of a dot connector, with a `Touchable` beside it.
class Dot : public engine::Component {
public:
    static void Describe(engine::Class<Dot>& c);

    /// Whole cells; dots one apart, across or diagonally, are neighbours.
    engine::Vec2 gridPos{0};
    /// Its index in the connector's `dots`.
    int id = 0;
};

/// Connect the dots: each tap adds a neighbour of the last dot to the chain, and a tap on a dot of the chain cuts it
/// back to before that dot. It raises `Action` once the chain follows `correctOrder`, either way round.
class DotConnect : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<DotConnect>& c);

    /// Copied for each step of the chain, under the parent of the dot that it starts at.
    engine::Ref<engine::LineRenderer> connectionPrefab;
    bool hintSeen = false;
    std::vector<engine::Ref<Dot>> dots;
    /// Ids of `dots`.
    std::vector<int> correctOrder;
    engine::Color dotOnColor = engine::colors::white;
    engine::Color dotOffColor = engine::colors::white;
    engine::Color lineColor{1, 0.92156863f, 0.015686275f, 1};
    Sound soundOnClick;
    Sound soundOnConnect;

    void Init() override;
    void DotClicked(engine::Ref<Dot> dot);
    void HintSeen() { hintSeen = true; }
    /// Once solved, nothing is left to show.
    bool HintEnabled() const override { return hintSeen && !IsSolved(); }
    /// The next dot of the right order; on a chain gone wrong, its first wrong dot, whose tap cuts it back.
    engine::Ref<BaseComponent> HintPiece() const override;
    /// Lays the chain in the right order, unless the board is dead or solved.
    void Skip() override;

    /// The chain, first dot first.
    std::vector<engine::Ref<Dot>> clickedDotsOrder;

private:
    void Assemble(const engine::Value& source) override;
    void Light(const Dot& dot, bool on) const;
    void DrawLines();
    bool IsSolved() const;
    void Finish();

    std::vector<engine::Ref<StyleBehaviour>> dotStyles;
    std::vector<engine::Ref<Touchable>> dotTouchables;
    std::vector<engine::Ref<engine::LineRenderer>> linePool;
};

}  // namespace orvex
