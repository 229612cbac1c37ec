#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

template <class T>
class Class;

/// An effect that is played by name: its variations, and the voices that are playing them.
class SoundGroup {
public:
    struct Settings {
        static void Describe(Class<Settings>& c);

        std::vector<Asset<Clip>> variations;
        /// None leaves it to the master volume alone.
        std::string bus;
        /// How many may sound at once. One more takes the place of the oldest.
        int voices = 1;
        bool loop = false;
    };

    explicit SoundGroup(Settings settings) : settings(std::move(settings)) {}

    /// Without a variation of that name, the variations take turns.
    void Play(const PlayOptions& options = {}, std::string_view variation = {});
    /// True also while a voice waits for its delay or is paused.
    bool IsPlaying() const { return !voices.empty(); }
    void Stop() { voices.clear(); }
    /// Fades what is playing now, and stops it when the level is 0. Later plays start at their full volume.
    void FadeTo(float level, float seconds);
    void SetPaused(bool paused);

    const std::string& Bus() const { return settings.bus; }
    void Advance(float seconds);
    void AddTracks(float gain, std::vector<Track>& tracks) const;

private:
    void DropSpentVoices();

    Settings settings;
    std::size_t turn = 0;
    /// Those that have begun are in the order in which they did.
    std::vector<Voice> voices;
};

}  // namespace engine
