#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/audio/PlaylistPlayer.h"
#include "engine/scene/Clock.h"

namespace engine {

Audio::Audio(std::shared_ptr<AudioOutput> output) : output(std::move(output)) {
    The<Application>().OnPause.Add(this, &Audio::OnPause);
}

SoundGroup& Audio::AddGroup(const std::string& name, SoundGroup::Settings settings) {
    return groups.insert_or_assign(name, SoundGroup(std::move(settings))).first->second;
}

SoundGroup* Audio::FindGroup(std::string_view name) {
    const auto group = groups.find(name);
    return group != groups.end() ? &group->second : nullptr;
}

void Audio::BeginFrame() {
    // A sound that starts in a stalled frame reaches the output only at the frame's end, and must not be over by then.
    const float seconds = std::min(The<Clock>().RealDelta(), Clock::longestFrame);
    for (auto& [name, bus] : buses) bus.Advance(seconds);
    for (auto& [name, group] : groups) group.Advance(seconds);

    std::erase_if(players, [](const Ref<PlaylistPlayer>& player) { return !player; });
    for (const Ref<PlaylistPlayer>& player : players) player->Advance(seconds);
}

void Audio::LateUpdate() {
    const float gain = muted ? 0 : masterVolume;
    tracks.clear();
    for (const auto& [name, group] : groups) {
        if (group.IsPlaying()) group.AddTracks(gain * buses[group.Bus()].Volume(), tracks);
    }
    for (const Ref<PlaylistPlayer>& player : players) {
        if (player) player->AddTracks(gain, tracks);
    }
    output->Present(tracks);
}

void Audio::OnPause(bool paused) {
    if (!paused) return;
    // No frames run in the background. The first one after it sets everything going again.
    for (Track& track : tracks) track.paused = true;
    output->Present(tracks);
}

}  // namespace engine
