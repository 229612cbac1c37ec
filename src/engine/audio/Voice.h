#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Clip.h"

namespace engine {

/// A volume that can move evenly to another.
class Fader {
public:
    explicit Fader(float volume = 1) : volume(volume), target(volume) {}

    float Volume() const { return volume; }
    float Target() const { return target; }
    bool IsFading() const { return timeLeft > 0; }

    /// Takes over from a fade that is under way. With no time the volume is there at once.
    void FadeTo(float newTarget, float seconds);
    void Advance(float seconds);

private:
    float volume;
    float target;
    float timeLeft = 0;
};

struct PlayOptions {
    float volume = 1;
    /// The speed of playing: 2 is an octave up.
    float pitch = 1;
    float delay = 0;
};

/// One playing of a clip. It keeps its own time, so it lasts as long with speakers as without.
class Voice {
public:
    Voice(const Clip& clip, const PlayOptions& options, bool loop);

    bool IsWaiting() const { return delay > 0; }
    bool IsOver() const;
    /// Seconds until the end of the clip is first reached; less than 0 once a loop has gone round.
    float TimeLeft() const { return (length - position) / track.pitch; }

    bool IsPaused() const { return track.paused; }
    void SetPaused(bool paused) { track.paused = paused; }
    /// Scales the volume that it was started with. A fade to 0 ends the voice.
    void FadeTo(float level, float seconds) { fader.FadeTo(level, seconds); }
    void FadeIn(float seconds);
    bool IsFadingOut() const { return fader.Target() <= 0; }

    void Advance(float seconds);
    Track Heard(float gain) const;

private:
    Track track;
    float length;
    float delay;
    float position = 0;
    Fader fader;
};

}  // namespace engine
