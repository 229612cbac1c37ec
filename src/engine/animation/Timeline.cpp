/*
 * Moves a clock along one clip, poses the objects through the rig and then makes the calls that
 * fell due. `Link` must have built the clip first; until then `Advance` and `Evaluate` do nothing.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/KeyedClip.h"
#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(Timeline);
void Timeline::Describe(Class<Timeline>& c) {
    c.Base<Animated>()
        .Field("clip", &Timeline::written)
        .Required()
        .Shorthand("timeline")
        .Field("playsByItself", &Timeline::playsByItself)
        .Field("frameRate", &Timeline::frameRate)
        .Cloned(&Timeline::clip)
        .Callable("Play", &Timeline::Play)
        .Callable("Stop", &Timeline::Stop);
}

void Timeline::Link() {
    rig.optional = optional;
    clip = std::make_shared<KeyedClip>(written, GetObject(), rig);
}

void Timeline::Started() {
    if (playsByItself) Play();
}

void Timeline::Play() {
    // After the end it rewinds through `Stop`, which also lets the calls at time 0 fire again.
    if (!playing && time >= Length()) Stop();
    playing = true;
}

void Timeline::Stop() {
    Seek(0);
    playing = false;
    atStart = true;
}

float Timeline::Length() const {
    return clip ? clip->Length() : 0;
}

void Timeline::Seek(double seconds) {
    time = std::clamp<double>(seconds, 0, Length());
    atStart = atStart && time == 0;
    ++jumps;
}

void Timeline::Evaluate() {
    if (!clip) return;
    frame = rig.RestFrame(GetObject());
    clip->Sample(time, rig, frame);
    rig.Apply(frame);
}

void Timeline::Advance(float seconds) {
    if (!playing || !clip) return;
    const std::vector<int> due = clip->CallsBetween(time, time + seconds, std::exchange(atStart, false));
    time += seconds;
    // With a length of 2, a time of 1.999995 already counts as the end and is set to 2.
    if (!clip->Loops() && time + KeyedClip::slack >= Length()) {
        time = Length();
        playing = false;
    }
    // Read before `Evaluate`, so that a jump made by a hook it runs also drops the calls that are
    // due.
    const int jumpsBefore = jumps;
    Evaluate();
    for (const int call : due) {
        if (jumps == jumpsBefore) rig.Call(call);
    }
}

}  // namespace engine
