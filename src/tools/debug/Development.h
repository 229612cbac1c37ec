#pragma once

#include <string_view>

namespace orvex {

/// The development start-up path, `lanternfall --dev [SCENE]`: the game starts as it would (in the level, cinematic or
/// hub named, past the tutorial), with the debug panel, the frame-rate monitor and the autoplay overlay at hand. Call
/// it once the first scene has loaded and before its first frame. False, and nothing done, for a name that is no scene
/// of the story and not the hub.
bool StartDevelopment(std::string_view sceneName);

}  // namespace orvex
