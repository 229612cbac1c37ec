/*
 * Keeps the voices of one effect within its limit. Play adds a voice, Advance moves them all on,
 * and both finish by dropping what is over or surplus. AddTracks then reports the rest, so it
 * relies on that clearing having been done.
 */
#include "engine/audio/SoundGroup.h"

#include <algorithm>

#include "engine/scene/Class.h"

namespace engine {

void SoundGroup::Settings::Describe(Class<Settings>& c) {
    c.Field("variations", &Settings::variations)
        .Field("bus", &Settings::bus)
        .Field("voices", &Settings::voices)
        .Field("loop", &Settings::loop);
}

void SoundGroup::Play(const PlayOptions& options, std::string_view variation) {
    const std::vector<Asset<Clip>>& clips = settings.variations;
    if (clips.empty()) return;
    const auto named = std::ranges::find(clips, variation, &Clip::name);
    // Only a play without a matching name uses up a turn: with 3 clips, turns 0, 1, 2, 3 give
    // clips 0, 1, 2, 0.
    voices.emplace_back(named != clips.end() ? **named : *clips[turn++ % clips.size()], options, settings.loop);
    DropSpentVoices();
}

void SoundGroup::FadeTo(float level, float seconds) {
    for (Voice& voice : voices) voice.FadeTo(level, seconds);
    // A fade to 0 in no time is over at once, so its voices go now and not at the next Advance.
    DropSpentVoices();
}

void SoundGroup::SetPaused(bool paused) {
    for (Voice& voice : voices) voice.SetPaused(paused);
}

void SoundGroup::Advance(float seconds) {
    for (Voice& voice : voices) voice.Advance(seconds);
    DropSpentVoices();
}

void SoundGroup::AddTracks(float gain, std::vector<Track>& tracks) const {
    for (const Voice& voice : voices) {
        if (!voice.IsWaiting()) tracks.push_back(voice.Heard(gain));
    }
}

void SoundGroup::DropSpentVoices() {
    std::erase_if(voices, [](const Voice& voice) { return voice.IsOver(); });
    // A waiting voice takes no other's place until it begins.
    const auto waiting = std::ranges::stable_partition(voices, [](const Voice& voice) { return !voice.IsWaiting(); });
    // The stable partition keeps the oldest begun voice in front. With 4 begun and a limit of 3
    // the surplus is 1, and that one goes. A limit below 1 counts as 1.
    const auto surplus = waiting.begin() - voices.begin() - std::max(settings.voices, 1);
    if (surplus > 0) voices.erase(voices.begin(), voices.begin() + surplus);
}

}  // namespace engine
