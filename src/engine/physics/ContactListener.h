#pragma once

namespace engine {

class Collider;

/// For a component that hears what the colliders of its object meet, and those of the `Body` on its object. It is told
/// after each physics step, whether it is enabled or not, and may change or destroy anything.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// The two began to overlap, and at least one is a trigger. Neither needs a body.
    virtual void TriggerEntered(Collider& /*other*/) {}
    /// They moved apart. A collider that is switched off, hidden or destroyed leaves without a word.
    virtual void TriggerLeft(Collider& /*other*/) {}
    /// Two solid colliders began to touch, and at least one is part of a free body.
    virtual void Collided(Collider& /*other*/) {}

protected:
    ContactListener();
};

}  // namespace engine
