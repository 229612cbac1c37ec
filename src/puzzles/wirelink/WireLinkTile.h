#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "puzzles/framework/Puzzle.h"
#include "puzzles/wirelink/WireLinkBoard.h"

namespace engine {
class ParticleEffect;
}

namespace orvex {

class WireLinkPuzzle;

/// The pieces of one colour in a wire cell: straight, corner and wire end, each modelled at direction 0 and turned by
/// the cell's rotation.
struct LineColor {
    static void Describe(engine::Class<LineColor>& c);

    /// Shows the piece of `type` (1 straight, 2 corner, 3 end) turned by `rotation` quarters, or none for 0.
    void SetState(int type, int rotation) const;

    /// For whoever reads the template.
    std::string name;
    std::vector<engine::Ref<engine::Object>> lineType;
};

/// One cell of a colour-wire board, with a collider of its own. A press on it starts drawing, and a drag that passes
/// over it draws on; the puzzle's rules decide what that does, and the cell shows the state that they give it.
class WireLinkTile : public PuzzlePart {
public:
    static void Describe(engine::Class<WireLinkTile>& c);

    WireLinkTileType type = WireLinkTileType::Line;
    WireLinkColor color = WireLinkColor::None;
    engine::Ref<WireLinkPuzzle> puzzle;
    WireLinkPos gridPos{0};
    /// Its place in the board's cells.
    int index = 0;
    int currentRotation = 0;
    int currentState = 0;
    /// A press on it is taken.
    bool isEnabled = true;

    virtual void Init(WireLinkPuzzle& owner);
    virtual void SetColor(WireLinkColor newColor) { color = newColor; }
    /// Shows the current state.
    virtual void UpdateState() {}
    /// Takes the rules' state of the cell, and shows it where it changed.
    void Show(const WireLinkCell& cell);
    void Enable(bool flag) { isEnabled = flag; }

private:
    void PointerPressed() override;
    void PointerHovered() override;
    void PointerReleased() override;

    /// The press under way started here.
    bool grabbed = false;
};

/// A goal socket: a piston in its colour, wearing the colour's mark, inside four low walls. The wall towards its
/// wire sinks and a stub of wire leaves that way; while the goal is on, the piston stands up and glows.
class WireLinkGoal : public WireLinkTile {
public:
    static void Describe(engine::Class<WireLinkGoal>& c);

    engine::Ref<engine::Object> piston;
    /// By direction: the stub of wire that leaves the socket that way.
    std::vector<engine::Ref<engine::Object>> startingLines;
    /// By direction, at least as many as the stubs.
    std::vector<engine::Ref<engine::Object>> walls;
    engine::Ref<engine::Object> glow;
    std::vector<engine::Ref<engine::ParticleEffect>> pistonParticles;

    bool Toggled() const { return toggled; }
    void UpdateState() override;
    void Toggle(bool flag);
    /// The piston takes off, spinning, after `delay`.
    void Complete(float delay);
    void StartEngineParticles();

private:
    bool toggled = false;
};

/// A cell that a wire may run through. It holds the pieces of every colour and shows one of them, and puffs in the
/// colour of a wire that appears or vanishes there.
class WireLinkLine : public WireLinkTile {
public:
    static void Describe(engine::Class<WireLinkLine>& c);

    /// By colour, from Blue on.
    std::vector<LineColor> colorObjects;
    engine::Ref<engine::ParticleEffect> activateParticle;
    engine::Ref<engine::ParticleEffect> destroyParticle;
    /// By colour, None first.
    std::vector<engine::Color> particleColors;
    /// Its tile, which the puzzle hides where the tray has a floor for the whole board.
    engine::Ref<engine::Object> floor;

    void UpdateState() override;
    void TileCreated();
    void TileDestroyed(WireLinkColor destroyedColor);
    void UpdateParticleColor(WireLinkColor particleColor);
};

}  // namespace orvex
