#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

namespace orvex {

/// Colliders fitted to what they cover.
class MiscTools {
public:
    /// None when the object has a collider of any kind.
    static engine::BoxCollider* AddCollider(engine::Object& target, bool isTrigger);
    /// To the bounds of the object's models, below it too, in its own space.
    static void SetColliderToMeshBounds(engine::BoxCollider& collider, const engine::Object& targetObject);
    /// Refits its box, or gives it a trigger one.
    static void ResetColliderToBounds(engine::Object& target);
    /// Solid walls under "PhysicsWalls": one over all the objects with `unifyCollider`, else one for each.
    /// `setAsChild` hangs each wall below its own object instead.
    static std::vector<engine::BoxCollider*> CreatePhysicsCollider(const std::vector<engine::Object*>& objects,
                                                                   bool unifyCollider, bool setAsChild);

    /// Round the object's models and shapes, below it too, in its own space. A prop's shapes are merged into the room's
    /// mesh, so they are measured as written. Without either, a point at its origin.
    static engine::Bounds ModelBounds(const engine::Object& object);
    /// Round all of them, along the world's axes.
    static engine::Bounds WorldBounds(const std::vector<engine::Object*>& objects);

    static constexpr const char* PHYSICS_ROOT = "PhysicsWalls";
    static constexpr const char* PHYSICS_WALL = "Authoring/PhysicsWall";
};

}  // namespace orvex
