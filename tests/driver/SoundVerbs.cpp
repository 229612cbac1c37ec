#include "driver/Script.h"
#include "engine/audio/Audio.h"

namespace driver {
namespace {

using namespace engine;

constexpr float volumeTolerance = 0.01f;

/// The sum over all that is playing of that clip.
float VolumeOf(const std::string& clip) {
    float volume = 0;
    for (const Track& track : The<Audio>().Tracks()) {
        if (track.file.stem() == clip && !track.paused) volume += track.gain;
    }
    return volume;
}

/// expect sound ID [at VOLUME]
void Heard(Session& session, Words& words) {
    const std::string clip = words.Take();
    const bool anyVolume = !words.Take("at");
    const float expected = anyVolume ? 0 : words.TakeNumber();
    session.Await([&] {
        const float volume = VolumeOf(clip);
        const bool fits = anyVolume ? volume > 0 : std::abs(volume - expected) <= volumeTolerance;
        return fits ? Objection() : fmt::format("its volume is {}", volume);
    });
}

const bool added = AddVerbs({{"expect sound", Heard}});

}  // namespace
}  // namespace driver
