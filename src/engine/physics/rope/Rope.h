#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/physics/Contact.h"
#include "engine/physics/rope/Strand.h"

namespace engine {

/// A rope or cable between two objects, drawn by its object's `MeshRenderer`. It drapes over solid colliders, and
/// holds a free `Body` at either end within its length. Ends that are pulled farther apart than that stretch it.
class Rope : public Component {
public:
    static void Describe(Class<Rope>& c);

    /// What its ends are tied to: the start to its own object, unless `from` is given. An end without an object, or
    /// whose object has been destroyed, is loose.
    Ref<Object> from;
    Ref<Object> to;
    /// Where `ChangeLength` pays out and takes in rope: 0 at the start, 1 at the end.
    float cursor = 0;

    /// In metres of the world, at rest.
    float Length() const;
    /// It never gets shorter than nothing.
    void ChangeLength(float change);

    /// The short pieces that it is made of. Their number follows its length.
    int ElementCount();
    /// Parts it at the start of an element, counted from 0; there must be such an element.
    void Tear(int element);
    /// In the world, from start to end: one strand until it is torn.
    const std::vector<Strand>& Strands() const { return strands; }

protected:
    void Assemble(const Value& source) override;
    void Enabled() override;
    void Disabled() override;

private:
    friend class Physics;

    /// Runs once a frame rather than in physics steps, so that its ends never trail what they are tied to.
    void Advance(float seconds);
    /// What it does to bodies; nothing once it is torn or an end is loose.
    std::optional<Tether> AsTether() const;

    const Object* StartObject() const;
    Strand::Holds CurrentHolds() const;
    /// Makes its first strand, hanging at rest, unless that was done.
    void Lay();
    /// Returns the greatest speed of any point.
    float Simulate(float seconds, const std::vector<Solid>& obstacles);
    std::vector<Solid> ObstaclesNear() const;
    /// The strand that holds an element, and its link there.
    std::pair<int, int> Locate(int element) const;
    void Redraw();

    /// By default, the distance between its ends.
    std::optional<float> length;
    float radius = 0.03f;
    Color color = Color::FromHex(0xD8B27A);
    bool twisted = true;
    /// From 0, limp as a chain, to 1, springy as a hose.
    float stiffness = 0.1f;

    std::vector<Strand> strands;
    float spacing = 0;
    bool isStartTied = true;

    /// All that it has come to rest against, so that it can sleep until any of it changes.
    Strand::Holds lastHolds;
    std::vector<Solid> lastObstacles;
    float restingTime = 0;
    std::uint32_t drawnPose = 0;
};

}  // namespace engine
