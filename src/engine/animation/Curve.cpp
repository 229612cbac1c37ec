/*
 * Reads a value over time from content and works it out for a moment. The constructor tells one
 * value, a list, a map of times and a wave apart, and fills either `keys` or `wave`. `Fit` must
 * run before `At`: it turns shares of the clip into seconds, gives a wave its period and finds out
 * whether the curve closes on itself. A key without a value takes the rest value handed to `At`,
 * so it follows the object's rest.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/Expression.h"
#include "engine/assets/Value.h"
#include "engine/base/Names.h"

namespace engine {
namespace {

/// A list of plain numbers is a vector or a colour here, as it is everywhere else.
bool IsOneValue(const Value& value, Channel::Type type) {
    if (value.IsMap()) return type == Channel::Type::Color && (value["mix"] || value["color"]);
    if (!value.IsList()) return true;
    // For a Vec3, [1, 2, 3] is one value, while [[0, 0, 0], [1, 1, 1]] is two keys. A type of a
    // single number has no such form, so there any list is keys.
    return SizeOf(type) > 1 && std::ranges::none_of(value.Items(), [](const Value& item) {
               return item.IsList() || item.IsMap() || item.IsName() || item.Text().starts_with('#');
           });
}

/// Takes the easing off the end of a key such as ".5 easeOutBack".
std::optional<Approach> TakeApproach(std::string_view& key, const Value& where) {
    const std::size_t space = key.rfind(' ');
    if (space == key.npos) return std::nullopt;
    const std::string_view word = key.substr(space + 1);
    // In an arithmetic key such as ".5 + 1" the last word isn't made of letters, so the text is
    // left whole for `ReadTime`.
    if (!std::ranges::all_of(word, [](unsigned char c) { return std::isalpha(c); })) return std::nullopt;
    key = key.substr(0, space);
    return Approach::Named(word, where);
}

Vec4 Hermite(Vec4 from, Vec4 leaving, Vec4 to, Vec4 arriving, float t) {
    const float u = 1 - t;
    // Gives `from` at 0 and `to` at 1 with the given slopes there. They must be per unit of `t`,
    // not per second. With both slopes zero it is a plain ease: .25 of the time covers about .16
    // of the way.
    return from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * u - arriving * t) * (t * u);
}

}  // namespace

Approach Approach::Named(std::string_view name, const Value& where) {
    if (name == "smooth") return {Kind::Smooth};
    if (name == "step") return {Kind::Step};
    std::vector<std::string> known{"smooth", "step"};
    for (const Enumerator& ease : Enumerators<TweenEase>()) {
        if (ease.name == name) return {Kind::Eased, static_cast<TweenEase>(ease.value)};
        known.emplace_back(ease.name);
    }
    where.FailUnknown("easing", name, known);
}

float ReadTime(std::string_view text, const Value& where) {
    const float time = Expression(where, text).Evaluate();
    // Written as a negation so that NaN fails too.
    if (!(time >= 0)) where.Fail("a time cannot be negative");
    return time;
}

Curve::Curve(const Value& value, Channel::Type type, Approach approach) : isFlag(type == Channel::Type::Flag) {
    const auto add = [&](float time, const Value& given, Approach way) {
        // Strictly later times keep every span above zero, and `At` and `Slope` divide by them.
        if (!keys.empty() && time <= keys.back().time) given.Fail("a key must be later than the one before it");
        // A flag always steps, whatever easing was asked for.
        keys.push_back({time, std::nullopt, isFlag ? Approach{Approach::Kind::Step} : way});
        if (!given.Is("rest")) keys.back().value = ReadAs(type, given);
    };
    if (IsOneValue(value, type)) {
        add(0, value, approach);
    } else if (value.IsList()) {
        const std::vector<Value> items = value.Items();
        // The count of keys so far is the item's index: three items land on 0, .5 and 1. The
        // minimum of 1 avoids dividing by zero for a single item.
        for (const Value& item : items) add(keys.size() / std::max(1.f, items.size() - 1.f), item, approach);
        isSpread = keys.size() > 1;
    } else if (value["wave"]) {
        ReadWave(value, type);
    } else {
        if (const Value ease = value["ease"]) approach = Approach::Named(ease.Text(), ease);
        for (auto [key, given, where] : value.Entries()) {
            if (key == "ease") continue;
            const Approach way = TakeApproach(key, where).value_or(approach);
            add(ReadTime(key, where), given, way);
        }
    }
    if (keys.empty() && !wave) value.Fail("there are no keys");
}

void Curve::ReadWave(const Value& value, Channel::Type type) {
    value.AllowKeys({"wave", "every", "phase", "around"});
    if (isFlag) value.Fail("a bool cannot be a wave");
    const auto number = [&](std::string_view key) { return value[key] ? value[key].Number() : 0; };
    // A period of 0 means that none was given, and `Fit` puts the clip's length there.
    wave = {ReadAs(type, value["wave"]), std::nullopt, number("every"), number("phase")};
    if (value["around"]) wave->around = ReadAs(type, value["around"]);
}

float Curve::Length() const {
    if (wave) return wave->period;
    // Spread keys have no seconds yet, so they must not stretch the clip.
    return isSpread ? 0 : keys.back().time;
}

void Curve::Fit(float clipLength, bool clipLoops, const Value& where) {
    if (wave) {
        if (wave->period <= 0) wave->period = clipLength;
        if (wave->period <= 0) where.Fail("a wave needs 'every', or a clip with a 'length'");
        return;
    }
    // Clearing the mark as it is read keeps a second call from scaling the times again. In a 4
    // second clip, shares 0, .5 and 1 become 0, 2 and 4.
    if (std::exchange(isSpread, false)) {
        if (clipLength <= 0) where.Fail("a list of keys needs a clip with a 'length'");
        for (Key& key : keys) key.time *= clipLength;
    }
    if (keys.back().time > clipLength) where.Fail(fmt::format("a key lies after the clip's end at {}", clipLength));
    // Two keys at "rest" count as equal, since both are empty.
    isClosed = clipLoops && keys.front().time == 0 && keys.back().time == clipLength &&
               keys.front().value == keys.back().value;
}

Vec4 Curve::At(float time, double elapsed, Vec4 rest) const {
    if (wave) {
        // The whole turns are taken off in double precision, before the cast, so a wave stays
        // smooth after a long time. With period 2 and phase .25, 3 seconds give 1.75 turns, so
        // .75, the lowest point.
        const auto turns = static_cast<float>(std::fmod(elapsed / wave->period + wave->phase, 1));
        return wave->around.value_or(rest) + wave->reach * std::sin(2 * pi * turns);
    }
    // The first key after `time`, so exactly on a key that key already counts as reached.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return isFlag ? rest : keys.front().value.value_or(rest);
    const Vec4 from = keys[next - 1].value.value_or(rest);
    // The approach belongs to the key ahead: a step holds the previous value until that key's
    // time.
    if (next == keys.size() || keys[next].approach.kind == Approach::Kind::Step) return from;

    const Key& key = keys[next];
    const Vec4 to = key.value.value_or(rest);
    const float span = key.time - keys[next - 1].time;
    const float t = (time - keys[next - 1].time) / span;
    if (key.approach.kind == Approach::Kind::Eased) return LerpUnclamped(from, to, Ease(key.approach.ease, t));
    return Hermite(from, Slope(next - 1, rest) * span, to, Slope(next, rest) * span, t);
}

Vec4 Curve::Slope(std::size_t key, Vec4 rest) const {
    const std::size_t last = keys.size() - 1;
    // An open end is flat, so the curve eases in and out there.
    if ((key == 0 || key == last) && !isClosed) return Vec4(0);
    const auto slopeTo = [&](std::size_t i) {
        if (keys[i].approach.kind == Approach::Kind::Step) return Vec4(0);
        return (keys[i].value.value_or(rest) - keys[i - 1].value.value_or(rest)) / (keys[i].time - keys[i - 1].time);
    };
    // On a closed curve the first and last key are one point, so the slope into the last meets the
    // slope out of the first and the loop has no kink.
    const Vec4 before = slopeTo(key == 0 ? last : key);
    const Vec4 after = slopeTo(key == last ? 1 : key + 1);
    // The harmonic mean is never steep enough to overshoot either neighbour.
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // Slopes of 1 and 3 give 1.5. Where the signs differ or one is flat, the curve turns or
        // rests and the slope stays 0.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace engine
