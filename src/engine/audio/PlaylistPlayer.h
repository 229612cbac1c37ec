#pragma once

#include <vector>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

/// In content, a clip's address or a map of these fields.
struct Song {
    static void Describe(Class<Song>& c);
    void Read(const Value& value);

    Asset<Clip> clip;
    float volume = 1;
    float pitch = 1;

    bool operator==(const Song&) const = default;
};

using Playlist = std::vector<Song>;

/// A channel of music or ambience. It plays the songs of a playlist in order, round and round, each fading into the
/// next; a lone song loops without a seam.
class PlaylistPlayer : public Component {
public:
    static void Describe(Class<PlaylistPlayer>& c);

    /// Starts its own playlist.
    void Play() { Start(playlist); }
    /// Fades over from what was playing. The playlist that is playing already just carries on.
    void Start(const Playlist& songs);
    void Stop();
    bool IsPlaying() const { return !playing.empty(); }

    float Volume() const { return fader.Volume(); }
    /// Takes over from a fade that is under way, except that what is fading out carries on doing so.
    void SetVolume(float volume);
    /// Takes over from any fade, so it also keeps a player from stopping. It runs while stopped too.
    void FadeTo(float volume, float seconds);
    /// Fades to 0, and then stops.
    void FadeOut(float seconds);

    bool IsPassive() const override { return true; }

protected:
    void Created() override;

private:
    friend class Audio;

    void Advance(float seconds);
    void AddTracks(float gain, std::vector<Track>& tracks) const;
    void StartSong(std::size_t index);

    Playlist playlist;
    float volume = 1;
    bool autoPlay = false;

    Fader fader;
    bool stopAfterFade = false;
    Playlist playing;
    std::size_t songIndex = 0;
    /// The current song is the last; those before it are fading out.
    std::vector<Voice> voices;
};

}  // namespace engine
