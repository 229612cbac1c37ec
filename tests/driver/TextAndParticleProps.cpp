#include "engine/canvas/Button.h"
#include "engine/input/PointerTarget.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/text/Text.h"

// What the test scenes of text and particles do when they are touched.

namespace driver {
namespace {

using namespace engine;

/// A tap types the text below it out again, byte by byte.
class TypeOnTap : public Component, public PointerTarget {
public:
    static void Describe(Class<TypeOnTap>&) {}

private:
    void Created() override { line = GetObject().GetInTree<Text>()->text; }
    void PointerPressed() override { typed = 0; }
    void Update() override {
        if (typed < line.size()) GetObject().GetInTree<Text>()->text = line.substr(0, ++typed);
    }

    std::string line;
    std::size_t typed = std::string::npos;
};

/// A tap on its collider or its button plays an effect, or stops it if it is emitting.
class PlayOnTap : public Component, public PointerTarget {
public:
    static void Describe(Class<PlayOnTap>& c) { c.Field("effect", &PlayOnTap::effect).Required(); }

private:
    void Created() override {
        if (auto* button = GetObject().Get<Button>()) button->OnClick.Add(this, &PlayOnTap::PointerPressed);
    }
    void PointerPressed() override { effect->IsEmitting() ? effect->Stop() : effect->Play(); }

    Ref<ParticleEffect> effect;
};

/// Shows, in the text below it, how many particles have reached the attractor below it.
class CountArrivals : public Component {
public:
    static void Describe(Class<CountArrivals>&) {}

private:
    void Created() override { GetObject().GetInTree<ParticleAttractor>()->OnArrival.Add(this, &CountArrivals::Count); }
    void Count() { GetObject().GetInTree<Text>()->text = std::to_string(++arrivals); }

    int arrivals = 0;
};

class Carousel : public Component {
public:
    static void Describe(Class<Carousel>& c) { c.Field("degreesPerSecond", &Carousel::degreesPerSecond); }

private:
    void Update() override {
        const Quat turn = AngleAxis(degreesPerSecond * The<Clock>().Delta(), axis::up);
        GetObject().SetLocalRotation(GetObject().LocalRotation() * turn);
    }

    float degreesPerSecond = 0;
};

ENGINE_CLASS(TypeOnTap);
ENGINE_CLASS(PlayOnTap);
ENGINE_CLASS(CountArrivals);
ENGINE_CLASS(Carousel);

}  // namespace
}  // namespace driver
