/*
 * Keeps one shared list of the enabled attractors, through which Find reaches them by name.
 */
#include "engine/particles/ParticleAttractor.h"

#include "engine/scene/Class.h"

namespace engine {
namespace {

// These are plain pointers, so an attractor has to pass through Disabled before it is destroyed.
struct RunningAttractors {
    std::vector<ParticleAttractor*> oldestFirst;
};

}  // namespace

ENGINE_CLASS(ParticleAttractor);

void ParticleAttractor::Describe(Class<ParticleAttractor>& c) {
    c.Field("name", &ParticleAttractor::name).Required();
}

ParticleAttractor* ParticleAttractor::Find(std::string_view name) {
    const auto& all = The<RunningAttractors>().oldestFirst;
    // Searched from the back, since names may repeat and the newest wins.
    const auto found = std::ranges::find(all.rbegin(), all.rend(), name, &ParticleAttractor::name);
    return found == all.rend() ? nullptr : *found;
}

void ParticleAttractor::Enabled() {
    The<RunningAttractors>().oldestFirst.push_back(this);
}

void ParticleAttractor::Disabled() {
    std::erase(The<RunningAttractors>().oldestFirst, this);
}

}  // namespace engine
