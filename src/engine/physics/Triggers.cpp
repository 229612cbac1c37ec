/*
 * Keeps a sorted list of overlapping pairs from call to call, and tests again only those in which
 * a side has changed. Refresh replaces the entries first, reusing the bounds of those whose state
 * is the same. Stale pairs are then dropped by looking up the new entries, and each changed entry
 * is met with the others.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

const std::vector<Contact>& Triggers::Find(std::span<const Member> members, const PhysicsSettings& settings) {
    Refresh(members);
    std::erase_if(overlaps, [this](const Contact& pair) {
        return !pair.IsCurrent() || HasChanged(pair.First()) || HasChanged(pair.Second());
    });
    for (const Entry& changed : entries) {
        if (!changed.hasChanged) continue;
        for (const Entry& other : entries) {
            // Two changed entries are met once, from the lower serial: 3 meets 5, but 5 skips 3.
            // An entry skips itself too.
            const bool isDone = other.hasChanged && other.state.serial <= changed.state.serial;
            if (!isDone && Meet(changed, other, settings)) overlaps.emplace_back(*changed.collider, *other.collider);
        }
    }
    std::sort(overlaps.begin(), overlaps.end());
    return overlaps;
}

void Triggers::Refresh(std::span<const Member> members) {
    std::vector<Entry> fresh;
    fresh.reserve(members.size());
    auto old = entries.begin();
    // The old entries are walked once alongside, so the members must come in ascending order of
    // serial.
    for (const auto& [collider, body, flight] : members) {
        const State state{collider->Serial(),          collider->WorldSolid(), flight, body,
                          collider->GetObject().layer, collider->isTrigger};
        while (old != entries.end() && old->state.serial < state.serial) ++old;
        const bool isSame = old != entries.end() && old->state == state;
        // The solid is where the flight ended, so its bounds are swept back to where it began.
        fresh.push_back({state, collider, isSame ? old->bounds : state.solid.WorldBounds().Swept(-flight), !isSame});
    }
    entries = std::move(fresh);
}

bool Triggers::HasChanged(const Collider& collider) const {
    const auto serialOf = [](const Entry& entry) { return entry.state.serial; };
    return std::ranges::lower_bound(entries, collider.Serial(), {}, serialOf)->hasChanged;
}

bool Triggers::Meet(const Entry& a, const Entry& b, const PhysicsSettings& settings) {
    if (!(a.state.isTrigger || b.state.isTrigger) || !a.bounds.Overlaps(b.bounds)) return false;
    const bool areOneThing =
        &a.collider->GetObject() == &b.collider->GetObject() || (a.state.body && a.state.body == b.state.body);
    // The flights are subtracted, so two things that fly side by side do not sweep through each
    // other.
    return !areOneThing && settings.layers.meets[a.state.layer].Has(b.state.layer) &&
           a.state.solid.HasCrossed(b.state.solid, a.state.flight - b.state.flight);
}

}  // namespace engine
