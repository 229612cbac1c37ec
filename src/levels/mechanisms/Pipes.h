#pragma once

#include <vector>

#include "core/pieces/Touchable.h"
#include "core/services/Sound.h"
#include "levels/mechanisms/Mechanism.h"

namespace orvex {

/// A pipe that each tap turns by a quarter about its own z axis. It is authored at home, and starts at a random turn.
class Pipe : public Touchable {
public:
    static void Describe(engine::Class<Pipe>& c);

    /// Unlike other touchables, it stays usable: it turns at every tap.
    Pipe() { disableOnTouch = false; }

    /// How many of its turns look different: 4 for a bend, 2 for a straight piece.
    int maxRotations = 4;
    Sound soundOnTap;

    /// 0 is home. It changes as a turn begins.
    int rotation = 0;

    /// A pipe at home needs no more turns, so a hint shows one that does.
    bool HintEnabled() const override { return hintEnabled && rotation != 0; }
    /// Turns it on, the way that taps would, until it is home.
    void TurnHome();

protected:
    void Assemble(const engine::Value& source) override;
    void Init() override;
    void OnPointerUp() override;
    bool CanClick() const override { return !isBusy; }

private:
    void Turn(int quarters);

    bool isBusy = false;
};

/// Watches the pipes of a route, and raises `Action` at each tap that leaves them all at home.
class Pipes : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<Pipes>& c);

    std::vector<engine::Ref<Pipe>> correctPipes;

    void Init() override;
    void PipeRotated();
    /// Until every pipe is home.
    bool HintEnabled() const override;
    /// Turns each pipe of the route home, unless the board is dead or they are all home already.
    void Skip() override;

private:
    void Assemble(const engine::Value& source) override;
};

}  // namespace orvex
