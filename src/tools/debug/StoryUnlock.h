#pragma once

#include <vector>

namespace orvex {

class Game;
class SceneSettings;

/// The level that the story closes with: level 59, or the last level of the last chapter while the catalogue has no
/// level 59. -1 for a story without levels.
int StoryEndLevelId(const SceneSettings& story);

/// The ids of the story's levels in their order, each chapter level followed by its alternative, up to and including
/// `lastId`; all of them when `lastId` is not among them.
std::vector<int> StoryLevelsThrough(const SceneSettings& story, int lastId);

/// Leaves the save as the end of the story would: its closing level the furthest completed, and every story level up
/// to level 59 on the map, or all of them without it. Writes the file.
void UnlockStory(const Game& game);

}  // namespace orvex
