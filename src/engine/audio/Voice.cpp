/*
 * Keeps the time of a single playing: its delay, its position in the clip and its fade. Advance
 * moves these on unless the voice is paused, IsOver judges by them, and Heard combines the volumes
 * into a track for the output.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Streams only run forwards, and one that stood still would never end.
constexpr float lowestPitch = 0.05f;

std::uint64_t NextTrackId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

void Fader::FadeTo(float newTarget, float seconds) {
    target = newTarget;
    timeLeft = std::max(seconds, 0.0f);
    if (!IsFading()) volume = target;
}

void Fader::Advance(float seconds) {
    if (!IsFading()) return;
    // Each step covers its share of the time left, which keeps the fade even: from 0 to 1 in 1
    // second, steps of 0.25 give 0.25 / 1, then 0.25 / 0.75 of the rest, so 0.25 and then 0.5.
    volume = Lerp(volume, target, seconds / timeLeft);
    timeLeft -= seconds;
}

Voice::Voice(const Clip& clip, const PlayOptions& options, bool loop)
    : track{.id = NextTrackId(),
            .file = clip.file,
            .loop = loop,
            .gain = options.volume,
            .pitch = std::max(lowestPitch, std::abs(options.pitch))},
      length(clip.length),
      delay(options.delay) {}

bool Voice::IsOver() const {
    return (IsFadingOut() && !fader.IsFading()) || (!track.loop && position >= length);
}

void Voice::FadeIn(float seconds) {
    // This fader alone would count as faded out, and the voice as over, until the next line gives
    // it a target of 1.
    fader = Fader(0);
    fader.FadeTo(1, seconds);
}

void Voice::Advance(float seconds) {
    if (IsPaused()) return;
    fader.Advance(seconds);
    if (IsWaiting()) {
        delay -= seconds;
    } else {
        // Counted in seconds of the clip: at pitch 2, half a second moves it on by 1.
        position += seconds * track.pitch;
    }
}

Track Voice::Heard(float gain) const {
    Track heard = track;
    heard.gain = Clamp01(track.gain * fader.Volume() * gain);
    return heard;
}

}  // namespace engine
