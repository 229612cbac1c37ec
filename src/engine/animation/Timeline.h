#pragma once

#include <memory>

#include "engine/animation/Animated.h"
#include "engine/assets/Value.h"

namespace engine {

class KeyedClip;

/// Plays one long clip on demand: a cinematic, or a portal opening. The clip's events are its signals. It touches
/// nothing until it is played or evaluated, and holds its last frame at the end.
class Timeline : public Animated {
public:
    static void Describe(Class<Timeline>& c);

    bool playsByItself = false;
    /// For code that counts in frames; playback itself is smooth.
    float frameRate = 60;

    /// From where it is, or from the start when it has ended.
    void Play();
    /// Rewinds, and leaves the objects as they are.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// In seconds.
    double Time() const { return time; }
    float Length() const;
    /// The signals that it jumps over stay silent. The objects follow at the next `Evaluate` or played frame.
    void Seek(double seconds);
    /// Poses the objects for the current time, playing or not.
    void Evaluate();

    void Advance(float seconds) override;

protected:
    void Link() override;
    void Started() override;

private:
    Value written;
    std::shared_ptr<const KeyedClip> clip;

    Rig::Frame frame;
    double time = 0;
    bool playing = false;
    /// The signals at time 0 are still to come.
    bool atStart = true;
    /// Goes up at each jump, which drops the signals that were due with the one that made it.
    int jumps = 0;
};

}  // namespace engine
