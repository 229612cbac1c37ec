#pragma once

#include <string>

#include "core/rules/OrvexBehaviour.h"

namespace orvex {

/// Lets the rules of its object play, stop and fade sounds.
class LevelSounds : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<LevelSounds>& c);

    void PlaySound(const std::string& soundId, FloatArgument volume, FloatArgument pitch, BoolArgument loop);
    /// Fades it to that volume, which stops it at 0. Without a time it stops at once, whatever the volume.
    void StopSound(const std::string& soundId, FloatArgument targetVolume, FloatArgument fadeOutTime);
    /// Starts it unless it is playing, and fades it to that volume.
    void FadeInSound(const std::string& soundId, FloatArgument volume, FloatArgument pitch, FloatArgument fadeInTime);
};

}  // namespace orvex
