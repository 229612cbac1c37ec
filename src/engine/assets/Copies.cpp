/*
 * Turns one map of content into the copies that it asks for, each with its own value and, from the
 * layout, a pose. `Copies` finds the one repeat key that the map has, lets its function from
 * `repeats` fill the list, and then numbers and seeds the copies. Only after that are `let` and
 * `if` read, once per copy, so that both can use `i`, `n`, `t` and the layout's own names, such as
 * `item` or `angle`. The map's own `at`, `turn` and `scale` play no part until `ReadPose`.
 */
#include "engine/assets/Copies.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

/// More than any room needs: beyond it the count is a slip that would only eat the memory.
constexpr int mostCopies = 10000;

int CheckedCount(const Value& where, double count) {
    if (count < 0 || count > mostCopies) where.Fail(fmt::format("a count must lie in 0..{}", mostCopies));
    return static_cast<int>(count);
}

/// `ring: 6` is short for `ring: {count: 6}`.
int CountOf(const Value& repeat) {
    return CheckedCount(repeat, (repeat.IsMap() ? repeat.Need("count") : repeat).Integer());
}

// The short form has no options, so each gets its default.
Value Option(const Value& repeat, std::string_view key) {
    return repeat.IsMap() ? repeat[key] : Value();
}

void Plain(const Value& map, const Value& repeat, std::vector<Copy>& copies) {
    copies.assign(CheckedCount(repeat, repeat.Integer()), {map});
}

void Each(const Value& map, const Value& repeat, std::vector<Copy>& copies) {
    for (const Value& item : repeat.Items()) copies.push_back({map.With("item", item)});
}

void Row(const Value& map, const Value& repeat, std::vector<Copy>& copies) {
    repeat.AllowKeys({"count", "step", "centered"});
    const int count = CountOf(repeat);
    const Vec3 step = repeat.Need("step").As<Vec3>();
    // Centred, four copies stand at -1.5, -0.5, 0.5 and 1.5 steps.
    const float first = repeat["centered"].Or(false) ? (1 - count) / 2.f : 0;
    for (int i = 0; i < count; ++i) copies.push_back({map, {step * (first + i)}});
}

void Grid(const Value& map, const Value& repeat, std::vector<Copy>& copies) {
    repeat.AllowKeys({"count", "step", "centered"});
    const std::vector<Value> counts = repeat.Need("count").Items(3);
    const glm::ivec3 count{CountOf(counts[0]), CountOf(counts[1]), CountOf(counts[2])};
    const Vec3 step = repeat.Need("step").As<Vec3>();
    const Vec3 first = repeat["centered"].Or(false) ? Vec3(1 - count) / 2.f : Vec3(0);
    // Multiplied as `double`, since three counts that pass on their own can have a product far
    // beyond an `int`. A zero count makes the total 0, so the divisions by it are never reached.
    for (int i = 0, total = CheckedCount(repeat, 1.0 * count.x * count.y * count.z); i < total; ++i) {
        // x runs fastest, then y, then z: in a grid of 3 by 2 by 1, copy 4 is cell (1, 1, 0).
        const Vec3 cell(i % count.x, i / count.x % count.y, i / count.x / count.y);
        copies.push_back({map.With("ix", cell.x).With("iy", cell.y).With("iz", cell.z), {step * (first + cell)}});
    }
}

void Ring(const Value& map, const Value& repeat, std::vector<Copy>& copies) {
    if (repeat.IsMap()) repeat.AllowKeys({"count", "radius", "start", "arc", "about", "center"});
    const int count = CountOf(repeat);
    const Value arc = Option(repeat, "arc");
    // An arc has a copy at both ends: 4 over 90 degrees stand 30 apart. A full circle leaves out
    // its end, which is also its start: 6 stand 60 apart.
    const float step = arc ? arc.Number() / std::max(count - 1, 1) : 360.f / std::max(count, 1);
    const Vec3 about = Normalized(Option(repeat, "about").Or(axis::up));
    // The arm must not lie along the axis, or turning would not move it.
    const Vec3 outward = std::abs(about.y) > 0.5f ? axis::forward : axis::up;
    for (int i = 0; i < count; ++i) {
        const float angle = Option(repeat, "start").Or(0.f) + step * i;
        const Quat turn = AngleAxis(angle, about);
        const Vec3 offset = turn * outward * Option(repeat, "radius").Or(0.f);
        copies.push_back({map.With("angle", angle), {Option(repeat, "center").Or(Vec3(0)) + offset, turn}});
    }
}

/// Evenly spread with a little disorder, since truly random places clump.
void Scatter(const Value& map, const Value& repeat, std::vector<Copy>& copies) {
    constexpr float goldenAngle = 137.508f;
    constexpr Vec3 evenSteps{0.8191725f, 0.5497005f, 0.6710436f};
    repeat.AllowKeys({"count", "radius", "size"});
    const int count = CountOf(repeat);
    Random random(Hash(map.Seed(), map["seed"].Or(0)));
    // Braces fix the order of the three draws, so a seed gives the same start with every compiler.
    const Vec3 start{random.Unit(), random.Unit(), random.Unit()};
    for (int i = 0; i < count; ++i) {
        Vec3 place{0};
        if (repeat["size"]) {
            place = (glm::fract(start + evenSteps * float(i)) - 0.5f) * repeat["size"].As<Vec3>();
        } else {
            // The area of a circle grows with the square of its radius, so the root keeps the
            // spread even: a quarter of the copies lie within half the radius.
            const float distance = repeat.Need("radius").Number() * std::sqrt((i + random.Unit()) / count);
            place = AngleAxis(start.x * 360 + goldenAngle * i, axis::up) * axis::forward * distance;
        }
        copies.push_back({map, {place}});
    }
}

struct Repeat {
    std::string_view key;
    void (*layOut)(const Value& map, const Value& repeat, std::vector<Copy>& copies);
};

constexpr Repeat repeats[] = {{"copies", Plain}, {"each", Each}, {"row", Row},
                              {"grid", Grid},    {"ring", Ring}, {"scatter", Scatter}};

const Repeat* RepeatOf(const Value& map) {
    const Repeat* found = nullptr;
    for (const Repeat& repeat : repeats) {
        if (!map[repeat.key]) continue;
        if (found) map.Fail(fmt::format("'{}' and '{}' need a level each", found->key, repeat.key));
        found = &repeat;
    }
    return found;
}

}  // namespace

std::vector<Copy> Copies(const Value& map) {
    std::vector<Copy> copies;
    if (const Repeat* repeat = RepeatOf(map)) {
        repeat->layOut(map, map[repeat->key], copies);
        const float count = copies.size();
        for (int i = 0; Copy & copy : copies) {
            // Of five copies, `t` is 0, 0.25, 0.5, 0.75 and 1; a single one has 0.
            copy.value = copy.value.Reseeded(i).With("i", i).With("n", count).With("t", i / std::max(count - 1, 1.f));
            copy.index = i++;
        }
    } else {
        copies.push_back({map});
    }

    for (Copy& copy : copies) {
        Value& value = copy.value;
        // `alike` comes after the seeding by number, to undo it, and a written `seed` comes last
        // and wins over both.
        if (value["alike"].Or(false)) value = value.Unseeded();
        if (value["seed"]) value = value.Reseeded(value["seed"].Integer());
        // One at a time, so that each sees those before it.
        for (const std::string& name : value["let"].Keys()) value = value.Bind(name, value["let"].Written(name));
    }
    // Dropped after the numbering, so the rest keep their `i` and index, and `n` still counts
    // those dropped.
    std::erase_if(copies, [](const Copy& copy) { return !copy.value["if"].Or(true); });
    return copies;
}

bool IsRepeated(const Value& map) {
    return RepeatOf(map) != nullptr;
}

// A key that is left out keeps what the pose already has; one that is given replaces it and is not
// added to it.
void ReadPose(const Value& map, Pose& pose) {
    pose.position = map["at"].Or(pose.position);
    pose.rotation = map["turn"].Or(pose.rotation);
    pose.scale = map["scale"].Or(pose.scale);
}

std::span<const std::string_view> PlacementKeys() {
    // The first six are the keys of `repeats`; a new kind of repeat belongs in both lists.
    static constexpr std::string_view keys[] = {"copies", "each", "row", "grid", "ring", "scatter", "alike",
                                                "seed",   "let",  "if",  "at",   "turn", "scale"};
    return keys;
}

}  // namespace engine
