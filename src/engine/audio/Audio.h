#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundGroup.h"
#include "engine/scene/World.h"

namespace engine {

class PlaylistPlayer;

/// The mixing desk: sound groups by name, the buses that they play through, and every playlist player.
///
/// It runs on real time, whatever the time scale, and behaves the same with any output. It is silent unless it is
/// installed with another: `world.Install<Audio>(OpenSpeakers())`.
class Audio : public System {
public:
    explicit Audio(std::shared_ptr<AudioOutput> output = std::make_shared<SilentOutput>());

    /// Takes the place of a group of that name.
    SoundGroup& AddGroup(const std::string& name, SoundGroup::Settings settings);
    /// Null when there is none.
    SoundGroup* FindGroup(std::string_view name);
    /// Stops what it was playing.
    void RemoveGroup(const std::string& name) { groups.erase(name); }

    /// Any name is a bus, at full volume until it is faded.
    void FadeBus(const std::string& name, float volume, float seconds) { buses[name].FadeTo(volume, seconds); }

    void SetMasterVolume(float volume) { masterVolume = volume; }
    /// Everything plays on unheard.
    void SetMuted(bool mute) { muted = mute; }
    void ResetOutput() { output->Reset(); }

    /// All that was sounding at the end of the last frame.
    const std::vector<Track>& Tracks() const { return tracks; }

    void BeginFrame() override;
    void LateUpdate() override;

private:
    friend class PlaylistPlayer;

    void OnPause(bool paused);

    std::shared_ptr<AudioOutput> output;
    std::map<std::string, SoundGroup, std::less<>> groups;
    std::map<std::string, Fader> buses;
    std::vector<Ref<PlaylistPlayer>> players;
    std::vector<Track> tracks;
    float masterVolume = 1;
    bool muted = false;
};

}  // namespace engine
