#pragma once

#include <optional>

#include "core/rules/Condition.h"

namespace orvex {

class BaseComponent;

/// One lesson of a tutorial. See docs/reference/guidance.md.
struct TutorialStep {
    /// Lessons that end in a way of their own.
    enum class Role { Plain, Orbit, Explore, Puzzle };

    Role role = Role::Plain;
    /// The action that completes it, if it names a dispatcher.
    Condition until;
    /// The headings, in degrees, between which an orbit step is complete.
    engine::Vec2 orbitAngleRange{0};
    /// The only piece that is live, and what the hand points at. May be empty.
    engine::Ref<BaseComponent> componentInFocus;
    /// Seconds before it shows.
    float stepDelay = 0.65f;
    /// Points of the world that replace the hand's own.
    std::optional<engine::Vec3> startPositionOverride;
    std::optional<engine::Vec3> endPositionOverride;
    bool bottomInfoBox = false;
    bool canOrbitAndBack = false;
    /// After it, the tutorial waits for a rule to call `GoToStep`.
    bool pause = false;

    bool LeavesView() const { return until.conditionActionType == ActionEventType::ViewClosed; }

    void Read(const engine::Value& step);
    void Remap(const engine::CloneMap& copies);
};

}  // namespace orvex
