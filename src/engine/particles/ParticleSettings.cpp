/*
 * Reads the settings of an effect from written values and registers their names. Each `Read`
 * accepts a short and a long form, and reports bad input through `Fail` at the value concerned.
 * What they let through is what the simulation relies on: ends in order, and keys that are sorted
 * and not empty.
 */
#include "engine/particles/ParticleSettings.h"

#include <charconv>

#include "engine/scene/Class.h"

namespace engine {

void Between::Read(const Value& value) {
    const Vec2 ends = value.As<Vec2>();
    if (ends.x > ends.y) value.Fail("expected the smaller number first");
    *this = {ends.x, ends.y};
}

// Fills `keys` in the order that `At` needs for its binary search. Old keys are dropped first, so
// reading again replaces the curve.
template <class T>
void OverLife<T>::Read(const Value& value) {
    keys.clear();
    if (value.IsMap()) {
        for (const Value::Entry& entry : value.Entries()) {
            // Stays at -1 if the key is not a number, which the range check below then rejects.
            // Equal times pass, and make `At` jump from one value to the next without a slope.
            float time = -1;
            std::from_chars(entry.key.data(), entry.key.data() + entry.key.size(), time);
            if (time < (keys.empty() ? 0 : keys.back().time) || time > 1) {
                entry.where.Fail("expected times that rise from 0 to 1");
            }
            keys.push_back({time, entry.value.As<T>()});
        }
    } else {
        const std::vector<Value> items = value.OneOrMore();
        // `keys.size()` is the index of the item being added: three values land at 0, 0.5 and 1.
        for (const Value& item : items) keys.push_back({InverseLerp(0, items.size() - 1, keys.size()), item.As<T>()});
    }
    if (keys.empty()) value.Fail("expected at least one value");
}

// `Read` is defined here and not in the header, so each type that other sources use it with must
// be listed.
template struct OverLife<float>;
template struct OverLife<Color>;

// In the map form the time may be left out and is then 0, but the count is required. A bare number
// is a count at the start of the cycle.
void Burst::Read(const Value& value) {
    if (value.IsMap()) {
        value.AllowKeys({"time", "count"});
        *this = {value["time"].Or(0.f), value.Need("count").Integer()};
    } else {
        *this = {0, value.Integer()};
    }
}

// The strings are the names that the settings are written under, so renaming one breaks existing
// data, while renaming a member does not.
void ParticleSettings::Describe(Class<ParticleSettings>& c) {
    c.Field("duration", &ParticleSettings::duration)
        .Field("loop", &ParticleSettings::loop)
        .Field("prewarm", &ParticleSettings::prewarm)
        .Field("rate", &ParticleSettings::rate)
        .Field("ratePerDistance", &ParticleSettings::ratePerDistance)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("shape", &ParticleSettings::shape)
        .Field("radius", &ParticleSettings::radius)
        .Field("boxSize", &ParticleSettings::boxSize)
        .Field("direction", &ParticleSettings::direction)
        .Field("spread", &ParticleSettings::spread)
        .Field("speed", &ParticleSettings::speed)
        .Field("outward", &ParticleSettings::outward)
        .Field("life", &ParticleSettings::life)
        .Field("size", &ParticleSettings::size)
        .Field("angle", &ParticleSettings::angle)
        .Field("spin", &ParticleSettings::spin)
        .Field("color", &ParticleSettings::color)
        .Field("tints", &ParticleSettings::tints)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("wander", &ParticleSettings::wander)
        .Field("collide", &ParticleSettings::collide)
        .Field("bounce", &ParticleSettings::bounce)
        .Field("attractAfter", &ParticleSettings::attractAfter)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("alphaOverLife", &ParticleSettings::alphaOverLife)
        .Field("colorOverLife", &ParticleSettings::colorOverLife)
        .Field("look", &ParticleSettings::look)
        .Field("additive", &ParticleSettings::additive)
        .Field("stretch", &ParticleSettings::stretch);
}

}  // namespace engine
