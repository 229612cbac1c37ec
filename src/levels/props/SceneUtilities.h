#pragma once

#include <vector>

#include "core/rules/OrvexBehaviour.h"
#include "core/services/Sound.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace orvex {

class Item;
class ItemTarget;
class Rotator;

/// Plays every effect below it once as the room opens, so that none stutters when it is first needed, and then hides
/// its object.
class ParticleSystemsPreload : public engine::Component {
public:
    static void Describe(engine::Class<ParticleSystemsPreload>& c);

    float disableAfter = 1;

private:
    void Started() override;

    std::vector<engine::Ref<engine::ParticleEffect>> particleSystems;
};

/// Hides its object once the clip that its animator plays has run its length.
class AnimationObjectDeactivator : public engine::Component {
public:
    static void Describe(engine::Class<AnimationObjectDeactivator>&) {}

private:
    void Enabled() override;
    void Disabled() override { CancelCall("Deactivate"); }

    engine::Ref<engine::Animator> animator;
};

/// Sounds for the events of its object's clips, by their index.
class AnimationSound : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<AnimationSound>& c);

    std::vector<Sound> sounds;
    bool isEnabled = true;

    /// Nothing for an index beyond the list, or while it is switched off.
    void PlaySound(IntArgument soundIndex);
    void Enable(BoolArgument flag) { isEnabled = flag; }
};

/// Starts the first state that it watches from a random point of its clip, so that identical things don't move in
/// step.
class RandomAnimationOffset : public engine::StateBehaviour {
public:
    static void Describe(engine::Class<RandomAnimationOffset>& c);

    void StateEntered(engine::Animator& animator, int layer) override;

    bool randomized = false;
};

/// Plays the particles on its object, and a sound, while a held dial is turned fast.
class RotatorParticleController : public engine::Component {
public:
    static void Describe(engine::Class<RotatorParticleController>& c);

    engine::Ref<Rotator> draggable;
    /// Degrees a frame.
    float speedThreshold = 5;
    Sound soundOnRotate;

    bool isPlaying = false;

private:
    void Created() override;
    void LateUpdate() override;

    engine::Ref<engine::ParticleEffect> particles;
    float lastAngle = 0;
    bool inited = false;
};

/// Hides its object while the player drags an item out of the inventory.
class ToggleOnPickup : public engine::Component {
public:
    static void Describe(engine::Class<ToggleOnPickup>& c);

    engine::Ref<Item> targetItem;

private:
    void Created() override;
    void Destroyed() override;
    void OnItemPickup(engine::Ref<Item> item, bool pickedUp);
};

/// Shows its mark only while its target is ready for a carried item: where the item would go in, if it were let go of
/// there now. A spot that cannot be reached from where the player looks stays unmarked.
class ReadyMark : public engine::Component {
public:
    static void Describe(engine::Class<ReadyMark>& c);

    engine::Ref<ItemTarget> target;
    engine::Ref<engine::Object> mark;

private:
    void LateUpdate() override;
};

/// Holds the one object of the scenery that the authoring tools swap.
class EnvironmentHolder : public engine::Component {
public:
    static void Describe(engine::Class<EnvironmentHolder>& c);

    engine::Ref<engine::Object> currentObject;

    /// The old one goes.
    void SetObject(engine::Ref<engine::Object> newObject);
};

/// Draws every mesh below it as one, in the colour of the first. It stands at the world's origin, unturned.
class MeshCombine : public engine::Component {
public:
    static void Describe(engine::Class<MeshCombine>&) {}

private:
    void Created() override;
};

}  // namespace orvex
