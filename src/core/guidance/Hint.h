#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace orvex {

class BaseComponent;
class Item;
class View;

/// One thing that the player could do next.
struct Hint {
    /// The most useful first.
    enum class HintType { UseItem, Touch, OpenView };

    static constexpr int BONUS_VIEW_MATCH = 10;

    HintType hintType = HintType::Touch;
    engine::Ref<View> view;
    /// What the arrow points at: the piece to touch, the item's target or the view's opener.
    engine::Ref<BaseComponent> component;
    /// The item to use, if any.
    engine::Ref<Item> item;
    /// Of the hinted object, for the log.
    std::string name;
    /// The higher is the better.
    int score = 0;

    void CalculateScore(engine::Ref<View> currentView);
    /// -1 when this is the better hint, 1 when the other is, else 0.
    int CompareTo(const Hint& other) const { return (score < other.score) - (score > other.score); }
    std::string ToString() const;
};

}  // namespace orvex
