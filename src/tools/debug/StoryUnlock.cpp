#include "tools/debug/StoryUnlock.h"

#include <algorithm>
#include <ranges>

#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/SceneSettings.h"

namespace orvex {

using namespace engine;

int StoryEndLevelId(const SceneSettings& story) {
    const auto isEnd = [](const Asset<LevelSceneSetting>& level) { return level->id == Game::storyCompleteLevelId; };
    for (const Chapter& chapter : story.chapters) {
        if (std::ranges::any_of(chapter.levels, isEnd)) return Game::storyCompleteLevelId;
    }
    // A story still being written ends where its chapters do for now, so that the save names a level it has.
    for (const Chapter& chapter : story.chapters | std::views::reverse) {
        if (!chapter.levels.empty()) return chapter.levels.back()->id;
    }
    return -1;
}

std::vector<int> StoryLevelsThrough(const SceneSettings& story, int lastId) {
    std::vector<int> ids;
    for (const Asset<LevelSceneSetting>& level : story.storyLevels) {
        ids.push_back(level->id);
        if (level->id == lastId) break;
    }
    return ids;
}

void UnlockStory(const Game& game) {
    const SceneSettings& story = *game.sceneSettings;
    const int last = StoryEndLevelId(story);
    if (last < 0) return;
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, game.GetRegularLevelOrder(last), false);
    Model::SetData(Model::LAST_LEVEL_ID_COMPLETE, last, false);
    // Without its closing level the whole story is open, down to an alternative that follows the last level.
    Model::SetData(Model::UNLOCKED_LEVELS, StoryLevelsThrough(story, Game::storyCompleteLevelId), true);
}

}  // namespace orvex
