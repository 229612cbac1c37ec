#pragma once

#include <vector>

#include "core/guidance/Hint.h"
#include "engine/base/Event.h"

namespace orvex {

class Level;

/// Finds the most useful next thing to do in the current level. One hint runs at a time, until the player has done it.
class Hints {
public:
    static inline engine::Event<const Hint&> OnHint;
    static inline engine::Event<> OnHintComplete;

    /// As they were last gathered, the best first.
    static inline std::vector<Hint> availableHints;
    static inline bool hasActiveHint = false;

    /// Starts the best hint. False when there is none, or one is running already.
    static bool ShowHint();
    static void ShowHint(Hint hint);
    static void HintComplete();

    /// Gathers them afresh.
    static bool HasHints();
    static void UpdateHintsList();
    /// In batteries.
    static int GetHintCost();
};

}  // namespace orvex
