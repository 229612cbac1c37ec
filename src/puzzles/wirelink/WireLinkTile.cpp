/*
 * Passes pointer input on a cell to the puzzle and turns the board's answer into moving parts and
 * effects. A press, a hover and a release become `TileGrabbed`, `TileHovered` and `TileDropped`;
 * the result comes back through `Show`, which stores the cell's state and calls the virtual
 * `UpdateState`. A goal reads that state as the side its wire leaves by, a line as the piece to
 * show. `Toggle`, `Complete`, `TileCreated` and `TileDestroyed` are effects of their own, which
 * `Show` does not start.
 */
#include "puzzles/wirelink/WireLinkTile.h"

#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "puzzles/wirelink/WireLinkPuzzle.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float quarterTurn = 90;

/// A socket's wall stands up, or sinks where its wire leaves.
constexpr float wallUp = 0.0947f;
constexpr float wallDown = -0.18f;
constexpr float wallTime = 0.05f;

/// The piston stands up while its goal is on, and its glow swells.
constexpr float pistonOn = 0.63f;
constexpr float pistonOff = 0.31f;
constexpr float glowOn = 6.61216f;
constexpr float toggleTime = 0.3f;

/// A solved board's pistons take off like little rockets.
constexpr float takeOffHeight = 10;
constexpr float takeOffTime = 2;
constexpr float takeOffSpin = 1080;
constexpr float spinTime = 1.5f;

const Sound popSound{.soundId = "SFX-MinigameWiresPop", .voices = 2};
constexpr float lowestPop = 0.9f;
constexpr float highestPop = 1.1f;

}  // namespace

ENGINE_CLASS(LineColor);
void LineColor::Describe(Class<LineColor>& c) {
    c.Field("name", &LineColor::name).Field("lineType", &LineColor::lineType);
}

// Slot k holds type k + 1, so type 2 with rotation 3 shows `lineType[1]` turned by 270 degrees
// about the vertical axis and hides the rest. Empty slots are skipped.
void LineColor::SetState(int type, int rotation) const {
    for (int k = 0; k < std::ssize(lineType); ++k) {
        if (!lineType[k]) continue;
        if (type == 0) {
            lineType[k]->SetActive(false);
            continue;
        }
        lineType[k]->SetActive(type == k + 1);
        lineType[k]->SetLocalEuler(Vec3(0, static_cast<float>(rotation) * quarterTurn, 0));
    }
}

ENGINE_CLASS(WireLinkTile);
void WireLinkTile::Describe(Class<WireLinkTile>& c) {
    c.Base<PuzzlePart>().Field("type", &WireLinkTile::type).Field("color", &WireLinkTile::color);
}

void WireLinkTile::Init(WireLinkPuzzle& owner) {
    puzzle = &owner;
}

void WireLinkTile::Show(const WireLinkCell& cell) {
    // An unchanged cell stops here, so `UpdateState` does not restart the wall tweens of a goal
    // that stayed as it was.
    if (cell.state == currentState && cell.rotation == currentRotation && cell.color == color) return;
    // `UpdateState` takes no arguments and reads these members, so all three have to be stored
    // before it runs.
    currentState = cell.state;
    currentRotation = cell.rotation;
    SetColor(cell.color);
    UpdateState();
}

void WireLinkTile::PointerPressed() {
    if (!isEnabled || !puzzle || !PointerIsFree()) return;
    SetPuzzlePart();
    puzzle->TileGrabbed(*this);
    grabbed = true;
}

void WireLinkTile::PointerHovered() {
    if (puzzle) puzzle->TileHovered(*this);
}

void WireLinkTile::PointerReleased() {
    ClearPuzzlePart();
    // Only the cell that took the press ends the drawing. A release after a refused press clears
    // the puzzle part and does nothing more.
    if (grabbed && puzzle) puzzle->TileDropped();
    grabbed = false;
}

ENGINE_CLASS(WireLinkGoal);
void WireLinkGoal::Describe(Class<WireLinkGoal>& c) {
    c.Base<WireLinkTile>()
        .Field("piston", &WireLinkGoal::piston)
        .Field("startingLines", &WireLinkGoal::startingLines)
        .Field("walls", &WireLinkGoal::walls)
        .Field("glow", &WireLinkGoal::glow)
        .Field("pistonParticles", &WireLinkGoal::pistonParticles);
}

// With state 2, stub 2 shows and wall 2 sinks to -0.18 while the other walls go to 0.0947. A state
// that matches no side hides every stub and raises every wall.
void WireLinkGoal::UpdateState() {
    for (int side = 0; side < std::ssize(startingLines); ++side) {
        if (startingLines[side]) startingLines[side]->SetActive(side == currentState);
        if (side >= std::ssize(walls) || !walls[side]) continue;
        CancelTweens(*walls[side]);
        Animate(*this, *walls[side])
            .LocalMoveAxis(1, side == currentState ? wallDown : wallUp, wallTime)
            .Ease(TweenEase::easeInCubic);
    }
}

void WireLinkGoal::Toggle(bool flag) {
    // Repeated calls with the same flag must not replay the pop or restart the tweens.
    if (flag == toggled) return;
    toggled = flag;
    if (piston) {
        CancelTweens(*piston);
        Animate(*this, *piston).LocalMoveAxis(1, flag ? pistonOn : pistonOff, toggleTime).Ease(TweenEase::easeOutQuad);
    }
    if (glow) {
        CancelTweens(*glow);
        // Shrunk to nothing, it is hidden too, so that it costs no draw.
        if (flag) glow->SetActive(true);
        Animate(*this, *glow)
            .Scale(Vec3(flag ? glowOn : 0), toggleTime)
            .Ease(TweenEase::easeOutQuad)
            .OnComplete([this] {
                // Asks for the state at the end of the tween, not for the `flag` it started with,
                // so a goal that is on again by then keeps its glow.
                if (!toggled) glow->SetActive(false);
            });
    }
    if (!flag) return;
    // The shared sound is constant, so the random pitch goes into a copy.
    Sound pop = popSound;
    pop.pitch = The<Random>().Range(lowestPop, highestPop);
    Sounds::Instance()->PlaySound(pop);
}

void WireLinkGoal::Complete(float delay) {
    if (!piston) return;
    // A toggle tween may still be moving the piston along the same axis, and would pull against
    // the take-off.
    CancelTweens(*piston);
    const Animate animate(*this, *piston);
    animate.LocalMoveAxis(1, takeOffHeight, takeOffTime).Ease(TweenEase::easeInQuad).Delay(delay);
    // Rise and spin share the delay, so the particles start as the piston leaves. The 1080 degrees
    // are three full turns, done after 1.5 seconds of the 2 second climb.
    animate.LocalTurn(Vec3(0, 1, 0), takeOffSpin, spinTime).Ease(TweenEase::easeInQuad).Delay(delay).OnStart([this] {
        StartEngineParticles();
    });
}

void WireLinkGoal::StartEngineParticles() {
    for (const Ref<ParticleEffect>& particles : pistonParticles) {
        if (particles) particles->Play();
    }
}

ENGINE_CLASS(WireLinkLine);
void WireLinkLine::Describe(Class<WireLinkLine>& c) {
    c.Base<WireLinkTile>()
        .Field("colorObjects", &WireLinkLine::colorObjects)
        .Field("activateParticle", &WireLinkLine::activateParticle)
        .Field("destroyParticle", &WireLinkLine::destroyParticle)
        .Field("particleColors", &WireLinkLine::particleColors)
        .Field("floor", &WireLinkLine::floor);
}

void WireLinkLine::UpdateState() {
    if (currentState == 0) {
        for (const LineColor& pieces : colorObjects) pieces.SetState(0, 0);
        return;
    }
    if (color == WireLinkColor::None) return;
    for (int k = 0; k < std::ssize(colorObjects); ++k) {
        // The list has no entry for None, hence the offset: colour 1 shows `colorObjects[0]`. The
        // other colours are set to 0, which clears what a previous wire left.
        const bool own = k == static_cast<int>(color) - 1;
        colorObjects[k].SetState(own ? currentState : 0, own ? currentRotation : 0);
    }
}

void WireLinkLine::TileCreated() {
    UpdateParticleColor(color);
    if (activateParticle) activateParticle->Play();
}

// The colour is passed in because `color` holds whatever `Show` stored last, which need not be the
// colour of the wire that vanished.
void WireLinkLine::TileDestroyed(WireLinkColor destroyedColor) {
    UpdateParticleColor(destroyedColor);
    if (destroyParticle) destroyParticle->Play();
}

void WireLinkLine::UpdateParticleColor(WireLinkColor particleColor) {
    // No offset here, unlike in `UpdateState`, because this list starts with None. A colour beyond
    // its end leaves the effects tinted as they were.
    const int slot = static_cast<int>(particleColor);
    if (slot >= std::ssize(particleColors)) return;
    for (const Ref<ParticleEffect>& effect : {activateParticle, destroyParticle}) {
        if (effect) effect->color = particleColors[slot];
    }
}

}  // namespace orvex
