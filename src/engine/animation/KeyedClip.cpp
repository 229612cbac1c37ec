/*
 * Reads a clip, written in place or in a file with the caller's map laid over it, and then samples
 * its tracks and finds its due events. A `Reader` goes through the maps in order, and `Finish`
 * settles length and looping before it fits the curves. Tracks and events hold numbers that the
 * rig gave out, so a clip belongs with the rig it was read with. Sampling and events take a time
 * that runs on over loops and wrap it themselves.
 */
#include "engine/animation/KeyedClip.h"

#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/Scope.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

constexpr std::string_view folder = "Animations";
constexpr std::string_view clipKeys[] = {"use", "with", "params", "length", "loop", "ease", "events"};

/// "Arm/Hand rotate.z" is a path and a name; "rotate.z" has no path.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view text) {
    // Splits at the last space, so a path may contain spaces itself.
    const std::size_t space = text.rfind(' ');
    if (space == text.npos) return {{}, text};
    return {text.substr(0, space), text.substr(space + 1)};
}

std::optional<int> TakeAxis(std::string_view& name) {
    // Needs a name that isn't empty. "rotate.z" gives 2 and leaves "rotate"; a name without a dot
    // before its last letter stays as it is.
    const std::size_t axis = std::string_view("xyzw").find(name.back());
    if (name.size() < 3 || name[name.size() - 2] != '.' || axis == name.npos) return std::nullopt;
    name.remove_suffix(2);
    return axis;
}

/// The file's map first, if there is one, and then what is laid over it.
std::vector<Value> MapsOf(const Value& value, Object& owner) {
    const Value address = value.IsMap() ? value["use"] : value;
    if (!address) return {value};
    Value file;
    address.Blame([&] { file = The<Assets>().ReadYaml(address.Text(), folder); });
    if (file["use"]) file["use"].Fail("a clip's file cannot use another");
    // Only a file's name was given, so there is no map to lay over it.
    if (!value.IsMap()) return {OpenFile(file, value, {}, &owner)};
    const std::vector<Value> withs = value["with"] ? std::vector{value["with"]} : std::vector<Value>();
    // The order matters: `ReadMap` lets the later map replace length, loop and ease.
    return {OpenFile(file, value, withs, &owner), value};
}

}  // namespace

class KeyedClip::Reader {
public:
    Reader(KeyedClip& clip, Object& owner, Rig& rig) : clip(clip), owner(owner), rig(rig) {}

    void ReadMap(const Value& map, std::span<const std::string_view> otherKeys) {
        if (map["length"]) length = map["length"].Number();
        if (map["loop"]) loops = map["loop"].Flag();
        // Read before the tracks, which copy it. An ease from the file still holds for the
        // caller's map unless that sets its own.
        if (const Value ease = map["ease"]) approach = Approach::Named(ease.Text(), ease);
        for (const auto& [key, value, where] : map.Entries()) {
            if (std::ranges::count(clipKeys, key) || std::ranges::count(otherKeys, key)) continue;
            const auto [path, name] = SplitPath(key);
            // "Arm" holds a map of channels for the object of that name, while "alpha" and
            // "Light.intensity" are tracks themselves.
            const bool isObject = !name.empty() && std::isupper(name.front()) && name.find('.') == name.npos;
            if (isObject) {
                for (const Value::Entry& entry : value.Entries()) ReadTrack(key, entry.key, entry.value, entry.where);
            } else {
                ReadTrack(path, name, value, where);
            }
        }
        for (const auto& [time, calls, where] : map["events"].Entries()) ReadEvents(ReadTime(time, where), calls);
    }

    void Finish(bool loopsUnlessTold) {
        // Stable, so events at the same time are called in the order they were written.
        std::ranges::stable_sort(clip.events, {}, &Event::time);
        float last = clip.events.empty() ? 0 : clip.events.back().time;
        if (length && last > *length) lastEvent.Fail(fmt::format("an event lies after the clip's end at {}", *length));
        bool hasWave = false;
        for (const Track& track : clip.tracks) {
            last = std::max(last, track.curve.Length());
            hasWave |= track.curve.IsWave();
        }
        // Without a told length, the last key, wave period or event decides.
        clip.length = length.value_or(last);
        // A clip of no length never loops, which keeps `Sample` and `CallsBetween` from dividing
        // by zero. A wave makes it loop unless told otherwise.
        clip.loops = clip.length > 0 && loops.value_or(hasWave || loopsUnlessTold);
        // Tracks and sources are matched by index, so `ReadTrack` must add to both or to neither.
        for (std::size_t i = 0; i < sources.size(); ++i) clip.tracks[i].curve.Fit(clip.length, clip.loops, sources[i]);
    }

private:
    void ReadTrack(std::string_view path, std::string_view name, const Value& keys, const Value& where) {
        const std::optional<int> axis = name.empty() ? std::nullopt : TakeAxis(name);
        const Channel channel = Channel::Named(name, where);
        // "scale.w" is index 3 of a type with 3 numbers, so it fails.
        if (axis && *axis >= SizeOf(channel.type)) where.Fail(fmt::format("'{}' has no such axis", name));
        const int target = rig.AddTarget(owner, path, channel, where);
        // A template's optional parameter leaves the track out.
        if (!keys) return;
        clip.tracks.push_back({target, axis, Curve(keys, axis ? Channel::Type::Number : channel.type, approach)});
        sources.push_back(where);
    }

    void ReadEvents(float time, const Value& calls) {
        const auto add = [&](std::string_view text, const Value& arguments, const Value& where) {
            const auto [path, method] = SplitPath(text);
            // Remembers where the latest event stands, for the error in `Finish`, which comes
            // after sorting has lost the written order.
            if (std::ranges::all_of(clip.events, [&](const Event& event) { return event.time < time; }))
                lastEvent = where;
            clip.events.push_back({time, rig.AddCall(owner, path, method, arguments, where)});
        };
        for (const Value& call : calls.OneOrMore()) {
            if (call.IsMap()) {
                for (const auto& [text, arguments, where] : call.Entries()) add(text, arguments, where);
            } else {
                add(call.Text(), {}, call);
            }
        }
    }

    KeyedClip& clip;
    Object& owner;
    Rig& rig;
    std::optional<float> length;
    std::optional<bool> loops;
    Approach approach;
    /// Where each track stands.
    std::vector<Value> sources;
    Value lastEvent;
};

KeyedClip::KeyedClip(const Value& value, Object& owner, Rig& rig, std::span<const std::string_view> otherKeys,
                     bool loopsUnlessTold) {
    Reader reader(*this, owner, rig);
    const std::vector<Value> maps = MapsOf(value, owner);
    for (const Value& map : maps) {
        // Only the map that the caller wrote may hold the caller's extra keys. In a clip's file
        // they would be read as tracks.
        const bool isCallers = value.IsMap() && &map == &maps.back();
        reader.ReadMap(map, isCallers ? otherKeys : std::span<const std::string_view>());
    }
    reader.Finish(loopsUnlessTold);
}

void KeyedClip::Sample(double elapsed, const Rig& rig, Rig::Frame& frame) const {
    // Within `slack` of the end it counts as the end, so rounding can't stop it just short of its
    // last key.
    if (!loops) elapsed = elapsed + slack >= length ? length : std::max(elapsed, 0.);
    // `floor` wraps negative times too: -.5 in a 2 second loop becomes 1.5.
    const double time = loops ? elapsed - std::floor(elapsed / length) * length : elapsed;
    for (const auto& [target, axis, curve] : tracks) rig.Key(target, axis, curve, time, elapsed, frame);
}

std::vector<int> KeyedClip::CallsBetween(double from, double to, bool fromStart) const {
    std::vector<int> due;
    if (events.empty()) return due;
    // The start is left out and the end taken in, both shifted by the same slack, so an event on
    // the border of two frames fires once. At a run's very start the border itself counts, or an
    // event at 0 would be lost.
    const double after = from + (fromStart ? -slack : slack);
    const double firstLap = loops ? std::floor(from / length) : 0;
    const double lastLap = loops ? std::floor((to + slack) / length) : 0;
    // One step may span several laps. In a 2 second loop with an event at .5, going from 1.8 to
    // 4.6 tries .5, 2.5 and 4.5 and takes the last two.
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (const Event& event : events) {
            const double time = lap * length + event.time;
            if (time > after && time <= to + slack) due.push_back(event.call);
        }
    }
    return due;
}

}  // namespace engine
