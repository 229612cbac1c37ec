#pragma once

#include <string>
#include <variant>

namespace orvex {

/// What a scene object can report. The numbers are fixed, gaps and all.
enum class ActionEventType {
    PointerDown = 0,
    PointerUp = 1,
    /// A drag piece moved: its progress, a float.
    Update = 2,
    /// The snap position, an int.
    Snap = 3,
    /// The general action of mechanisms, props and level scripts, with any data.
    Action = 4,
    Finish = 5,
    /// The progress that it is heading for, an int.
    AutoComplete = 6,
    /// From the inventory, with the object's name.
    Collect = 8,
    /// The item's name.
    ItemUsed = 9,
    /// The puzzle connector's id.
    PuzzleComplete = 13,
    Init = 15,
    /// These two count an object's tweens from 0.
    StartTween = 16,
    FinishTween = 17,
    AutoCompleteFinish = 18,
    BatteryCollect = 19,
    /// The count, an int.
    Count = 20,
    Physics = 21,
    ViewOpened = 22,
    ViewClosed = 23,
    /// The cable handle's name.
    CableConnect = 25,
    FragmentCollect = 26,
};

/// What comes with an action, if anything.
using ActionData = std::variant<std::monostate, std::string, int, float, bool>;

}  // namespace orvex
