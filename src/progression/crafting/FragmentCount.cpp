/*
 * Matches fragment names against the saved records by linear search, to tally one artefact's
 * progress and to list what a chapter still holds.
 */
#include "progression/crafting/FragmentCount.h"

#include <algorithm>

#include "core/settings/SceneSetting.h"

namespace orvex {

// A fragment already placed raises neither count: with A placed, B collected but not placed and C
// not found, the result is unplaced 1 and uncollected 1.
FragmentCount FragmentCount::Of(const std::vector<std::string>& items, const std::vector<FragmentData>& collected) {
    FragmentCount count;
    for (const std::string& item : items) {
        const FragmentData* fragment = FindFragment(collected, item);
        if (!fragment) {
            ++count.uncollected;
        } else if (!fragment->used) {
            ++count.unplaced;
        }
    }
    return count;
}

// The pointer leads into `collected` itself, so it holds only until the vector grows or is
// rearranged.
FragmentData* FindFragment(std::vector<FragmentData>& collected, std::string_view id) {
    const auto found = std::ranges::find(collected, id, &FragmentData::id);
    return found == collected.end() ? nullptr : &*found;
}

const FragmentData* FindFragment(const std::vector<FragmentData>& collected, std::string_view id) {
    const auto found = std::ranges::find(collected, id, &FragmentData::id);
    return found == collected.end() ? nullptr : &*found;
}

std::vector<FragmentData> MissingFragments(const LevelList& chapter, const std::vector<FragmentData>& collected) {
    std::vector<FragmentData> missing;
    for (const auto& level : chapter) {
        if (!level || level->levelType != LevelType::Regular) continue;
        // A record without a name would stand for no item, and be counted against every artefact.
        if (level->fragmentId.empty() || FindFragment(collected, level->fragmentId)) continue;
        // Two levels may name the same fragment; it is listed once, with the first level's id.
        if (FindFragment(missing, level->fragmentId)) continue;
        missing.push_back({.id = level->fragmentId, .levelId = level->id, .used = false});
    }
    return missing;
}

}  // namespace orvex
