/*
 * Turns rule calls into direct changes of the behaviour's own object: its activity, parent, pose,
 * scale and layer. The behaviour keeps no state of its own between calls.
 */
#include "levels/targets/GameObjectBehaviour.h"

#include "core/OrvexUtils.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(GameObjectBehaviour);
void GameObjectBehaviour::Describe(Class<GameObjectBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Callable("SetActive", &GameObjectBehaviour::SetActive)
        .Callable("SetParent", &GameObjectBehaviour::SetParent)
        .Callable("ClearParent", &GameObjectBehaviour::ClearParent)
        .Callable("SetTransform", &GameObjectBehaviour::SetTransform)
        .Callable("SetScale", &GameObjectBehaviour::SetScale)
        .Callable("SetPosition", &GameObjectBehaviour::SetPosition)
        .Callable("SetRotation", &GameObjectBehaviour::SetRotation)
        .Callable("DispatchEvent", &GameObjectBehaviour::DispatchEvent)
        .Callable("SetLayer", &GameObjectBehaviour::SetLayer);
}

void GameObjectBehaviour::SetActive(BoolArgument flag) {
    GetObject().SetActive(flag);
}

void GameObjectBehaviour::SetParent(Ref<Object> newParent, BoolArgument keepWorldPosition) {
    // With WorldPose the object stays put in the world and its local values change; with LocalPose
    // those values are kept and now count from the new parent.
    GetObject().SetParent(newParent.Get(), keepWorldPosition ? Keep::WorldPose : Keep::LocalPose);
}

void GameObjectBehaviour::ClearParent() {
    GetObject().SetParent(nullptr);
}

void GameObjectBehaviour::SetTransform(Ref<Object> target, BoolArgument isLocal) {
    Object& object = GetObject();
    // The flag picks both what is read and what is written. A target at local (1, 0, 0) under an
    // unturned, unscaled parent at (5, 0, 0) gives (1, 0, 0) when local and (6, 0, 0) otherwise.
    SetPosition(isLocal ? target->LocalPosition() : target->Position(), isLocal);
    // The rotation is copied as it is, without the Euler angles that SetRotation takes.
    isLocal ? object.SetLocalRotation(target->LocalRotation()) : object.SetRotation(target->Rotation());
}

void GameObjectBehaviour::SetScale(Vector3Argument scale) {
    GetObject().SetLocalScale(scale.value);
}

void GameObjectBehaviour::SetPosition(Vector3Argument position, BoolArgument isLocal) {
    isLocal ? GetObject().SetLocalPosition(position.value) : GetObject().SetPosition(position.value);
}

void GameObjectBehaviour::SetRotation(Vector3Argument rotation, BoolArgument isLocal) {
    isLocal ? GetObject().SetLocalEuler(rotation.value) : GetObject().SetEuler(rotation.value);
}

void GameObjectBehaviour::SetLayer(IntArgument layer) {
    OrvexUtils::SetObjectToLayer(GetObject(), layer.value);
}

}  // namespace orvex
