#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Value.h"

namespace engine {

/// Curves for the channels of objects, and calls at given times. It never changes once it is read.
class KeyedClip {
public:
    /// Summed frame times fall a little short of round numbers; a moment this near counts as reached.
    static constexpr double slack = 1e-5;

    /// Reads a map, or the file of Animations/ that a name or the map's `use` stands for, and adds what it keys and
    /// calls to the owner's rig. `otherKeys` are the caller's to read.
    KeyedClip(const Value& value, Object& owner, Rig& rig, std::span<const std::string_view> otherKeys = {},
              bool loopsUnlessTold = false);

    /// In seconds.
    float Length() const { return length; }
    bool Loops() const { return loops; }

    /// Puts its values into the frame, and leaves alone what it doesn't key.
    void Sample(double elapsed, const Rig& rig, Rig::Frame& frame) const;
    /// The rig's calls that fall due after `from` and up to `to`, in order. From the start, those at `from` count too.
    std::vector<int> CallsBetween(double from, double to, bool fromStart) const;

private:
    class Reader;

    struct Track {
        int target;
        std::optional<int> axis;
        Curve curve;
    };

    struct Event {
        float time;
        int call;
    };

    std::vector<Track> tracks;
    std::vector<Event> events;
    float length = 0;
    bool loops = false;
};

}  // namespace engine
