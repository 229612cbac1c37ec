/*
 * Turns a playlist into overlapping voices under one shared fader. Starting a song fades out the
 * voices before it and puts its own at the back. Advance then ages them, drops those that are over
 * and starts the next song as the current one nears its end, and AddTracks passes on what remains.
 */
#include "engine/audio/PlaylistPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

constexpr float crossFadeSeconds = 1;

}  // namespace

void Song::Describe(Class<Song>& c) {
    c.Field("clip", &Song::clip).Required().Field("volume", &Song::volume).Field("pitch", &Song::pitch);
}

void Song::Read(const Value& value) {
    if (value.IsMap()) {
        ReadFields(value, *this);
    } else {
        // The qualifier is needed, as the member function of the same name hides the free one.
        engine::Read(value, clip);
    }
    if (!clip) value.Fail("a song needs a clip");
}

ENGINE_CLASS(PlaylistPlayer);
void PlaylistPlayer::Describe(Class<PlaylistPlayer>& c) {
    c.Field("playlist", &PlaylistPlayer::playlist)
        .Field("volume", &PlaylistPlayer::volume)
        .Field("autoPlay", &PlaylistPlayer::autoPlay);
}

void PlaylistPlayer::Created() {
    fader = Fader(volume);
    The<Audio>().players.emplace_back(this);
    if (autoPlay) Play();
}

void PlaylistPlayer::Start(const Playlist& songs) {
    if (songs == playing) return;
    playing = songs;
    StartSong(0);
}

void PlaylistPlayer::Stop() {
    stopAfterFade = false;
    playing.clear();
    voices.clear();
}

void PlaylistPlayer::SetVolume(float newVolume) {
    if (!stopAfterFade || !IsPlaying()) FadeTo(newVolume, 0);
}

void PlaylistPlayer::FadeTo(float newVolume, float seconds) {
    fader.FadeTo(newVolume, seconds);
    stopAfterFade = false;
}

void PlaylistPlayer::FadeOut(float seconds) {
    fader.FadeTo(0, seconds);
    stopAfterFade = true;
}

void PlaylistPlayer::Advance(float seconds) {
    for (Voice& voice : voices) voice.Advance(seconds);
    std::erase_if(voices, [](const Voice& voice) { return voice.IsOver(); });
    // One cross-fade at a time, however short the songs are.
    const bool songIsEnding = playing.size() > 1 && voices.size() == 1 && voices[0].TimeLeft() <= crossFadeSeconds;
    // The order is a ring: after index 2 of 3 songs comes (2 + 1) % 3 = 0.
    if (songIsEnding) StartSong((songIndex + 1) % playing.size());

    fader.Advance(seconds);
    // A fade-out of 0 seconds isn't fading at all, so it stops here at the next Advance.
    if (stopAfterFade && !fader.IsFading()) Stop();
}

void PlaylistPlayer::AddTracks(float gain, std::vector<Track>& tracks) const {
    for (const Voice& voice : voices) tracks.push_back(voice.Heard(gain * fader.Volume()));
}

void PlaylistPlayer::StartSong(std::size_t index) {
    for (Voice& voice : voices) {
        // A voice that is already on its way out keeps its own fade; a new one would give it
        // another full second.
        if (!voice.IsFadingOut()) voice.FadeTo(0, crossFadeSeconds);
    }
    // With an empty playlist the old voices still fade out, and nothing follows them.
    if (playing.empty()) return;
    songIndex = index;
    const Song& song = playing[index];
    // Even a song in a longer playlist loops, so it ends only by being faded out, and a late
    // cross-fade leaves no gap.
    voices.emplace_back(*song.clip, PlayOptions{song.volume, song.pitch}, true).FadeIn(crossFadeSeconds);
}

}  // namespace engine
