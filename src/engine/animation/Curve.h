#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Channel.h"
#include "engine/tween/Ease.h"

namespace engine {

/// How a curve comes to a key from the one before.
struct Approach {
    enum class Kind {
        /// Flows through the keys without overshooting any, and eases where it starts, ends or turns back.
        Smooth,
        /// Jumps at the key's time.
        Step,
        Eased,
    };

    Kind kind = Kind::Smooth;
    TweenEase ease = TweenEase::linear;

    /// "smooth", "step" or an easing.
    static Approach Named(std::string_view name, const Value& where);
};

/// A value over time: keys, or an endless wave.
class Curve {
public:
    /// Reads one value, a list to spread over the clip, a map from times to values, or a wave.
    Curve(const Value& value, Channel::Type type, Approach approach);

    /// Its last key's time or its wave's period; 0 when it leaves that to the clip.
    float Length() const;
    bool IsWave() const { return wave.has_value(); }
    /// Must follow, once the clip's length is known. `where` is what it was read from.
    void Fit(float clipLength, bool clipLoops, const Value& where);

    /// `time` lies within the clip. `elapsed` runs on over its loops, so that waves of any period join up.
    Vec4 At(float time, double elapsed, Vec4 rest) const;

private:
    struct Key {
        float time;
        /// Empty for the value at rest.
        std::optional<Vec4> value;
        Approach approach;
    };

    struct Wave {
        Vec4 reach;
        std::optional<Vec4> around;
        float period;
        float phase;
    };

    void ReadWave(const Value& value, Channel::Type type);
    Vec4 Slope(std::size_t key, Vec4 rest) const;

    std::vector<Key> keys;
    std::optional<Wave> wave;
    bool isFlag;
    /// Until `Fit`, the keys' times are shares of the clip.
    bool isSpread = false;
    /// Its last key is the next loop's first.
    bool isClosed = false;
};

/// The seconds that a map's key stands for; it may be arithmetic.
float ReadTime(std::string_view text, const Value& where);

}  // namespace engine
