#pragma once

#include <string>
#include <string_view>

namespace engine {
template <class T>
class Class;
class Value;
}  // namespace engine

namespace orvex {

/// A sound to play, as scene settings, rules and components describe it. Content writes just its id, `sound: unlock`,
/// or a map: `sound: {soundId: unlock, volume: 0.5}`. Without an id (`none`) it plays nothing.
struct Sound {
    /// Where the clip of an id is found: that depends on what it is played as.
    static constexpr std::string_view sfxFolder = "Sound/Sfx/";
    static constexpr std::string_view ambientMusicFolder = "Sound/AmbientMusic/";
    static constexpr std::string_view ambientSfxFolder = "Sound/AmbientSfx/";
    static constexpr std::string_view dronesFolder = "Sound/Drones/";

    static void Describe(engine::Class<Sound>& c);
    void Read(const engine::Value& value);

    std::string soundId;
    float volume = 1;
    float pitch = 1;
    /// Seconds before it plays.
    float delay = 0;
    bool loop = false;
    /// How many of it may play at once.
    int voices = 1;

    bool operator==(const Sound&) const = default;
};

}  // namespace orvex
