#pragma once

#include "core/rules/OrvexBehaviour.h"

namespace orvex {

/// Lets rules show, hide, place and re-parent its object, all at once. `isLocal` means within the parent.
class GameObjectBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<GameObjectBehaviour>& c);

    void SetActive(BoolArgument flag);
    void SetParent(engine::Ref<engine::Object> newParent, BoolArgument keepWorldPosition);
    /// It stays where it is.
    void ClearParent();
    /// Takes the target's position and rotation, but not its scale.
    void SetTransform(engine::Ref<engine::Object> target, BoolArgument isLocal);
    void SetScale(Vector3Argument scale);
    void SetPosition(Vector3Argument position, BoolArgument isLocal);
    void SetRotation(Vector3Argument rotation, BoolArgument isLocal);
    /// Raises that action, without data.
    void DispatchEvent(EnumArgument<ActionEventType> eventType) { DispatchAction(eventType); }
    /// Of everything below it too.
    void SetLayer(IntArgument layer);
};

}  // namespace orvex
