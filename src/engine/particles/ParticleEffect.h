#pragma once

#include <string>

#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct ParticleView;

/// An emitter and its particles, in the world or on the canvas. Its settings may be changed while it plays. Hiding it
/// stops it and clears its particles. It never draws from the game's random sequence.
class ParticleEffect : public Component, public ParticleSettings {
public:
    static void Describe(Class<ParticleEffect>& c);

    /// What becomes of its object once it has played and its last particle, and the last of those below it, is gone.
    enum class WhenDone { Stay, Hide, Destroy };

    /// Plays whenever it is shown.
    bool autoPlay = true;
    WhenDone whenDone = WhenDone::Stay;
    /// Live particles move with the object, instead of staying where they were left.
    bool follow = false;
    /// Its particles fly to the `ParticleAttractor` of this name, while one is shown.
    std::string attractTo;

    // These three also reach the effects on the shown objects below it.

    /// A loop that is playing carries on; anything else starts again, beside its live particles.
    void Play();
    /// Ends emission. Live particles finish.
    void Stop();
    /// Removes the live particles.
    void Clear();

    bool IsEmitting() const { return simulation.IsEmitting(); }
    /// It or an effect below it is emitting, or has live particles.
    bool IsAlive() const;
    std::span<const Particle> Particles() const { return simulation.Particles(); }

    bool IsPassive() const override { return whenDone == WhenDone::Stay; }

protected:
    /// The space that its particles live in, as seen from the world's.
    virtual Mat4 Space() const = 0;
    /// In that space, and without the attractor.
    virtual ParticleSurroundings Surroundings() const = 0;
    /// Where in the world's space particles must go to be seen at that object.
    virtual Vec3 PlaceOf(const Object& target) const;

    /// Supplies the picture of its look, unless the view brings one.
    void AddParticles(DrawList& list, ParticleView view) const;

    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;

private:
    static ParticleSimulation NewSimulation();
    void PlayAlone();

    ParticleSimulation simulation = NewSimulation();
    /// From `Play` until it is done.
    bool playing = false;
};

}  // namespace engine
