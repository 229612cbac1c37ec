#pragma once

#include <vector>

#include "core/pieces/IHintable.h"
#include "core/rules/OrvexBehaviour.h"
#include "engine/base/Event.h"
#include "engine/input/PointerTarget.h"

namespace orvex {

/// The base of every piece that the player can touch. It turns a press on its object's collider, and the release
/// wherever that falls, into the actions `PointerDown` and `PointerUp`.
///
/// Its collider is on exactly while it is enabled (by the story), active (where the player is), and its class agrees.
class BaseComponent : public OrvexBehaviour, public IHintable, public engine::PointerTarget {
public:
    static void Describe(engine::Class<BaseComponent>& c);

    /// The piece that is being held. While there is one, swipes leave the camera alone.
    static inline engine::Ref<BaseComponent> current;
    /// The player has taken hold of a piece, or used an item.
    static inline engine::Event<> OnComponentInteraction;

    bool isEnabled = true;
    bool hintEnabled = true;
    /// The corners of the orbit, or the turns of an artefact, from which it cannot be used.
    std::vector<int> disabledSnapPositions;

    bool isActive = false;
    bool pointerDown = false;
    /// Empty before `Initialize`, and for a piece without one.
    engine::Ref<engine::Collider> componentCollider;

    /// For its controller, once.
    void Initialize();
    void Activate(bool active);
    void UpdateCollider();

    virtual void Enable(BoolArgument flag);
    void EnableHint(BoolArgument flag) { hintEnabled = flag; }
    bool HintEnabled() const override { return hintEnabled; }

    /// Whether a press on it would count just now.
    bool CanBePressed() const { return isActive && isEnabled && CanClick(); }

protected:
    virtual void Init() {}
    /// These two run before the action is raised. An override calls the base first.
    virtual void OnPointerDown() { pointerDown = true; }
    virtual void OnPointerUp() { pointerDown = false; }
    /// In place of `OnPointerUp`, when the piece was switched off under the finger. It must raise nothing.
    virtual void OnPressAbandoned() {}
    virtual bool CanEnableCollider() const { return true; }
    virtual bool CanClick() const { return true; }
    /// False when a press on it may still turn into a swipe of the camera.
    virtual bool IsHeldByPress() const { return true; }

    static void ComponentInteracted() { OnComponentInteraction.Raise(); }
    /// For a piece that is taken away: the children tagged "Shadow" must not go with it.
    void HideShadows();

    bool inited = false;

private:
    void PointerPressed() override;
    void PointerReleased() override;
};

}  // namespace orvex
