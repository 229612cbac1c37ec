/*
 * Measures objects by their meshes and shapes and fits box colliders and physics walls to the
 * result. ModelBounds gives a box in the object's own space, and the other methods build on it:
 * WorldBounds joins several such boxes in world space, and SetColliderToMeshBounds copies one onto
 * a collider. CreatePhysicsCollider makes its walls from a template below the scene's
 * "PhysicsWalls" object, so that object has to be there first.
 */
#include "tools/authoring/MiscTools.h"

#include "core/OrvexUtils.h"
#include "engine/physics/Collider.h"
#include "engine/render/Measure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "tools/authoring/SceneTools.h"

namespace orvex {

using namespace engine;

Bounds MiscTools::ModelBounds(const Object& object) {
    Bounds bounds = ShapeBounds(object);
    const auto hasMesh = [](const MeshRenderer* renderer) { return !renderer->LocalBounds().IsEmpty(); };
    // The renderers' bounds are joined to the shapes' only when at least one renderer in the tree
    // has a mesh with an extent.
    if (std::ranges::any_of(object.GetAllInTree<MeshRenderer>(), hasMesh)) bounds.Add(engine::ModelBounds(object));
    // Callers take the centre and size without asking whether anything was measured, so an object
    // with nothing to measure gets centre 0 and size 0.
    if (bounds.IsEmpty()) bounds.Add(Vec3(0));
    return bounds;
}

// Each box is measured in its object's own space and then carried over by that object's matrix. An
// empty list gives empty bounds, without the point at the origin that ModelBounds falls back to.
Bounds MiscTools::WorldBounds(const std::vector<Object*>& objects) {
    Bounds bounds;
    for (const Object* object : objects) bounds.Add(ModelBounds(*object).Transformed(object->Matrix()));
    return bounds;
}

BoxCollider* MiscTools::AddCollider(Object& target, bool isTrigger) {
    if (target.Get<Collider>()) return nullptr;
    auto& collider = target.Add<BoxCollider>();
    collider.isTrigger = isTrigger;
    SetColliderToMeshBounds(collider, target);
    return &collider;
}

void MiscTools::SetColliderToMeshBounds(BoxCollider& collider, const Object& targetObject) {
    const Bounds bounds = ModelBounds(targetObject);
    collider.SetCenter(bounds.Center());
    collider.SetSize(bounds.Size());
}

void MiscTools::ResetColliderToBounds(Object& target) {
    // A refitted box keeps its isTrigger as it was. Without a box, AddCollider still refuses an
    // object that has a collider of another kind, so that one is left unchanged.
    if (auto* collider = target.Get<BoxCollider>()) return SetColliderToMeshBounds(*collider, target);
    AddCollider(target, true);
}

std::vector<BoxCollider*> MiscTools::CreatePhysicsCollider(const std::vector<Object*>& objects, bool unifyCollider,
                                                           bool setAsChild) {
    std::vector<BoxCollider*> made;
    Object* root = SceneTools::FindTransform(PHYSICS_ROOT);
    // A missing root is logged by FindTransform. The caller gets an empty list either way.
    if (!root || objects.empty()) return made;
    const auto wall = [&](Object* parent, const std::string& name) -> BoxCollider* {
        Object* object = SceneTools::InstantiateTemplate(PHYSICS_WALL, parent);
        if (!object) return nullptr;
        // Replaces the free name that InstantiateTemplate picked, so two objects called "Crate"
        // give two walls called "CrateWall".
        object->name = name;
        return &object->GetOrAdd<BoxCollider>();
    };
    // A single object takes the path below even with `unifyCollider`, so its wall turns with it
    // rather than lying along the world's axes.
    if (unifyCollider && objects.size() > 1) {
        const Bounds bounds = WorldBounds(objects);
        if (BoxCollider* collider = wall(root, objects.front()->name + "Walls")) {
            collider->GetObject().SetPosition(bounds.Center());
            collider->SetSize(bounds.Size());
            made.push_back(collider);
        }
        return made;
    }
    for (Object* object : objects) {
        BoxCollider* collider = wall(setAsChild ? object : root, object->name + "Wall");
        if (!collider) continue;
        // In the object's own space, so that the wall turns with it.
        const Bounds bounds = ModelBounds(*object);
        collider->GetObject().SetParent(object, Keep::LocalPose);
        // The pose puts the wall at the middle of the bounds, so the collider needs only a size:
        // bounds from (0, 0, 0) to (2, 4, 2) put it at (1, 2, 1) with size (2, 4, 2).
        collider->GetObject().SetLocalPose({bounds.Center(), Quat(1, 0, 0, 0), Vec3(1)});
        collider->SetSize(bounds.Size());
        if (!setAsChild) collider->GetObject().SetParent(root);
        made.push_back(collider);
    }
    return made;
}

}  // namespace orvex
