#pragma once

#include "core/rules/OrvexBehaviour.h"

namespace orvex {

/// The level's side of its puzzles. A second after a terminal's puzzle is solved it raises `PuzzleComplete` with that
/// terminal's id, for the room's rules: `{when: Puzzles.PuzzleComplete == 0, ...}`.
class PuzzleManager : public OrvexBehaviour {
public:
    static void Describe(engine::Class<PuzzleManager>& c);

    /// The terminal whose puzzle is open; -1 for none.
    int connectorId = -1;

    void OnConnect(int id) { connectorId = id; }
    void PuzzleCompleted();

private:
    void Created() override;
};

}  // namespace orvex
