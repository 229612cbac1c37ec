#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Calls the components' hooks at the right moments. Game code has no business here.
class Lifecycle {
public:
    /// Brings a tree up to date after it was shown, hidden, attached or moved.
    void Refresh(Object& root);
    void Create(Component& component);
    /// Calls `Enabled` or `Disabled` if one is owed.
    void Switch(Component& component);

    void StartNewcomers();
    void RunPhysicsStep() { Run(&Component::PhysicsStep); }
    void RunUpdate() { Run(&Component::Update); }
    void RunLateUpdate() { Run(&Component::LateUpdate); }

    void Doom(Object& object) { doomedObjects.push_back(&object); }
    void Doom(Component& component) { doomedComponents.push_back(&component); }
    /// Runs every teardown hook, also of what those hooks doom, and only then frees.
    void DestroyDoomed();

private:
    void Run(void (Component::*hook)());
    void Spread(Object& root, bool parentShown, std::vector<Component*>& changed);
    /// False when there was nothing left to tear down.
    bool TearDownDoomed();

    /// In the order they were enabled. Those that stopped stay listed until the frame ends.
    std::vector<Component*> running;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
