#include "driver/Script.h"
#include "engine/particles/ParticleEffect.h"

namespace driver {
namespace {

using namespace engine;

/// expect particles PATH COUNT [to COUNT]: the live ones of the first effect on or below the object.
void Counts(Session& session, Words& words) {
    const std::string path = words.Take();
    const float least = words.TakeNumber();
    const float most = words.Take("to") ? words.TakeNumber() : least;
    AwaitComponent<ParticleEffect>(session, path, [&](const ParticleEffect& effect) {
        const std::size_t count = effect.Particles().size();
        return count >= least && count <= most ? Objection() : fmt::format("it has {}", count);
    });
}

const bool added = AddVerbs({{"expect particles", Counts}});

}  // namespace
}  // namespace driver
