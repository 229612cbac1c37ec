#pragma once

#include <string>
#include <vector>

#include "core/save/SaveRecords.h"
#include "core/settings/SceneSettings.h"

namespace orvex {

/// How far the fragments of one artefact have come, matched to the saved fragments by name.
struct FragmentCount {
    /// Collected, and still waiting to be placed.
    int unplaced = 0;
    int uncollected = 0;

    /// `items` are the artefact's fragment names, one an item.
    static FragmentCount Of(const std::vector<std::string>& items, const std::vector<FragmentData>& collected);

    bool AllCollected() const { return uncollected == 0; }
};

/// The saved record of that fragment, or null.
FragmentData* FindFragment(std::vector<FragmentData>& collected, std::string_view id);
const FragmentData* FindFragment(const std::vector<FragmentData>& collected, std::string_view id);

/// The fragments of a chapter's ordinary levels that are still to be found, in the chapter's order. A level without a
/// fragment gives none.
std::vector<FragmentData> MissingFragments(const LevelList& chapter, const std::vector<FragmentData>& collected);

}  // namespace orvex
