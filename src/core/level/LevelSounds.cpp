/*
 * Gives rules named calls to play, stop and fade sounds, and passes them on to the shared Sounds
 * service. It keeps no state of its own: stopping and fading in ask the service whether the sound
 * is playing.
 */
#include "core/level/LevelSounds.h"

#include "core/services/Sounds.h"
#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(LevelSounds);
void LevelSounds::Describe(engine::Class<LevelSounds>& c) {
    c.Callable("PlaySound", &LevelSounds::PlaySound)
        .Callable("StopSound", &LevelSounds::StopSound)
        .Callable("FadeInSound", &LevelSounds::FadeInSound);
}

void LevelSounds::PlaySound(const std::string& soundId, FloatArgument volume, FloatArgument pitch, BoolArgument loop) {
    Sounds::Instance()->PlaySound(soundId, volume, 0, pitch, loop);
}

void LevelSounds::StopSound(const std::string& soundId, FloatArgument targetVolume, FloatArgument fadeOutTime) {
    Sounds& sounds = *Sounds::Instance();
    if (!sounds.IsPlaying(soundId)) return;
    if (fadeOutTime == 0) return sounds.StopSound(soundId);
    sounds.FadeSound(soundId, targetVolume, fadeOutTime);
}

void LevelSounds::FadeInSound(const std::string& soundId, FloatArgument volume, FloatArgument pitch,
                              FloatArgument fadeInTime) {
    Sounds& sounds = *Sounds::Instance();
    // A sound that is already playing is not restarted and keeps its pitch. One that is started
    // here does not loop.
    if (!sounds.IsPlaying(soundId)) PlaySound(soundId, volume, pitch, false);
    sounds.FadeSound(soundId, volume, fadeInTime);
}

}  // namespace orvex
