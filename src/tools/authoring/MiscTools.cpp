#include "tools/authoring/MiscTools.h"

#include "core/OrvexUtils.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "tools/authoring/SceneTools.h"

namespace orvex {

using namespace engine;

BoxCollider* MiscTools::AddCollider(Object& target, bool isTrigger) {
    if (target.Get<Collider>()) return nullptr;
    auto& collider = target.Add<BoxCollider>();
    collider.isTrigger = isTrigger;
    SetColliderToMeshBounds(collider, target);
    return &collider;
}

void MiscTools::SetColliderToMeshBounds(BoxCollider& collider, const Object& targetObject) {
    const Bounds bounds = OrvexUtils::GetObjectModelBounds(targetObject);
    collider.SetCenter(bounds.Center());
    collider.SetSize(bounds.Size());
}

void MiscTools::ResetColliderToBounds(Object& target) {
    if (auto* collider = target.Get<BoxCollider>()) return SetColliderToMeshBounds(*collider, target);
    AddCollider(target, true);
}

std::vector<BoxCollider*> MiscTools::CreatePhysicsCollider(const std::vector<Object*>& objects, bool unifyCollider,
                                                           bool setAsChild) {
    std::vector<BoxCollider*> made;
    Object* root = SceneTools::FindTransform(PHYSICS_ROOT);
    if (!root || objects.empty()) return made;
    const auto wall = [&](Object* parent, const std::string& name) -> BoxCollider* {
        Object* object = SceneTools::InstantiateTemplate(PHYSICS_WALL, parent);
        if (!object) return nullptr;
        object->name = name;
        return &object->GetOrAdd<BoxCollider>();
    };
    if (unifyCollider && objects.size() > 1) {
        const Bounds bounds = OrvexUtils::GetObjectsWorldBounds(objects);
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
        const Bounds bounds = OrvexUtils::GetObjectModelBounds(*object);
        collider->GetObject().SetParent(object, Keep::LocalPose);
        collider->GetObject().SetLocalPose({bounds.Center(), Quat(1, 0, 0, 0), Vec3(1)});
        collider->SetSize(bounds.Size());
        if (!setAsChild) collider->GetObject().SetParent(root);
        made.push_back(collider);
    }
    return made;
}

}  // namespace orvex
