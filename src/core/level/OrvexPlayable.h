#pragma once

#include "core/pieces/IManageComponents.h"
#include "core/rules/OrvexBehaviour.h"

namespace orvex {

class BaseComponent;

/// Something that the player plays by touch: a level or an artefact. It starts locked, with its pieces off.
class OrvexPlayable : public OrvexBehaviour, public IManageComponents {
public:
    static void Describe(engine::Class<OrvexPlayable>& c);

    /// Of the level, or of the artefact.
    int id = 0;

    engine::Ref<ComponentController> Controller() const override;

    virtual void Init();
    /// For `time` seconds, or with 0 until something unlocks it. The newest lock decides, even when it is shorter.
    virtual void Lock(FloatArgument time);
    virtual bool IsLocked() const { return !inputEnabled; }
    /// Leaves only this piece live. Nothing for null.
    virtual void FocusComponent(engine::Ref<BaseComponent> componentInFocus);

protected:
    virtual void Complete() {}
    virtual void Unlock();
    virtual void EnableInput(bool flag) { inputEnabled = flag; }
    void UnlockAfter(float seconds);
    /// Drops every rule that is waiting to run.
    static void ClearEventManager();

    bool inputEnabled = false;
};

}  // namespace orvex
