/*
 * Runs an emitter as a component: `Enabled` or `Play` starts the simulation, `LateUpdate` steps it
 * in the space that a subclass supplies, and `AddParticles` passes the result to `DrawParticles`.
 * `Play`, `Stop`, `Clear` and `IsAlive` walk the tree of effects, while `LateUpdate` steps its own
 * simulation alone. `playing` links the two: it is set on starting and holds until the effect is
 * done, so `whenDone` is acted on once for each play.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleDrawing.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace engine {
namespace {

struct LookSheet {
    TexturePtr texture = std::make_shared<Texture>(PaintParticleLooks());
};

struct EffectCount {
    std::uint64_t made = 0;
};

}  // namespace

ENGINE_CLASS(ParticleEffect);

void ParticleEffect::Describe(Class<ParticleEffect>& c) {
    c.Base<ParticleSettings>()
        .Field("autoPlay", &ParticleEffect::autoPlay)
        .Field("whenDone", &ParticleEffect::whenDone)
        .Field("follow", &ParticleEffect::follow)
        .Field("attractTo", &ParticleEffect::attractTo)
        .Callable("Play", &ParticleEffect::Play)
        .Callable("Stop", &ParticleEffect::Stop);
}

// The running count picks the branch, so two effects with equal settings still get different
// numbers, and the order of creation decides which.
ParticleSimulation ParticleEffect::NewSimulation() {
    return ParticleSimulation(The<Random>().Branch(The<EffectCount>().made++));
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : GetObject().GetAllInTree<ParticleEffect>()) effect->PlayAlone();
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : GetObject().GetAllInTree<ParticleEffect>()) effect->simulation.Stop();
}

void ParticleEffect::Clear() {
    for (ParticleEffect* effect : GetObject().GetAllInTree<ParticleEffect>()) effect->simulation.Clear();
}

bool ParticleEffect::IsAlive() const {
    return std::ranges::any_of(GetObject().GetAllInTree<ParticleEffect>(), [](const ParticleEffect* effect) {
        return effect->IsEnabled() && effect->simulation.IsAlive();
    });
}

void ParticleEffect::PlayAlone() {
    playing = true;
    if (!loop || !IsEmitting()) simulation.Start();
}

Vec3 ParticleEffect::PlaceOf(const Object& target) const {
    return target.Position();
}

void ParticleEffect::AddParticles(DrawList& list, ParticleView view) const {
    if (Particles().empty()) return;
    if (!view.texture) {
        view.texture = The<LookSheet>().texture;
        view.place = PlaceOfLook(look);
    }
    DrawParticles(list, Particles(), *this, view);
}

void ParticleEffect::Enabled() {
    if (autoPlay) PlayAlone();
}

void ParticleEffect::LateUpdate() {
    if (!playing) return;
    const Ref<ParticleAttractor> attractor = attractTo.empty() ? nullptr : ParticleAttractor::Find(attractTo);
    ParticleSurroundings surroundings = Surroundings();
    // An object that is scaled to nothing, as one that pops in is at first, has no space to find the attractor in.
    if (attractor && glm::determinant(Space()) != 0) {
        surroundings.attractor = TransformPoint(glm::inverse(Space()), PlaceOf(attractor->GetObject()));
    }
    // Arrivals are counted only if the surroundings hold an attractor, so `attractor` is not null
    // wherever the loop below uses it.
    const int arrivals = simulation.Step(*this, surroundings, The<Clock>().Delta());
    for (int i = 0; i < arrivals; ++i) attractor->OnArrival.Raise();

    // `playing` is checked again because a listener to `OnArrival` may have hidden this object.
    // `Stay` waits for its own particles alone; the others wait for the whole tree, which they
    // would cut short.
    if (!playing || simulation.IsAlive() || (whenDone != WhenDone::Stay && IsAlive())) return;
    playing = false;
    if (whenDone == WhenDone::Hide) GetObject().SetActive(false);
    if (whenDone == WhenDone::Destroy) GetObject().Destroy();
}

void ParticleEffect::Disabled() {
    playing = false;
    simulation.Stop();
    simulation.Clear();
}

}  // namespace engine
