/*
 * Works out how much of the story, missions and arcade is done. The getters fetch the save and the
 * catalogues and hand them to the share functions, which work on their arguments alone. In each
 * share the catalogue sets the total, so saved entries that it lacks add nothing.
 */
#include "core/flow/GameProgress.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/SceneSettings.h"
#include "progression/missions/Missions.h"
#include "puzzles/arcade/Arcade.h"

namespace orvex {

using namespace engine;

namespace {

// An empty total gives 0 instead of dividing by zero. Equal counts give exactly 1, which
// IsFullyProgressed relies on.
float Share(int done, int all) {
    return all > 0 ? static_cast<float>(done) / static_cast<float>(all) : 0.f;
}

}  // namespace

float GameProgress::StoryShare(std::span<const LevelStarsData> levelStars, const SceneSettings& story) {
    // A set, so a level listed both as an alternative and in a chapter, or in two chapters, adds
    // one to the total.
    std::set<int> levels;
    for (const Asset<LevelSceneSetting>& level : story.GetAlternativeLevels()) levels.insert(level->id);
    for (int chapter = 0; chapter < std::ssize(story.chapters); ++chapter) {
        for (const Asset<LevelSceneSetting>& level : story.GetChapterLevels(chapter)) levels.insert(level->id);
    }
    // A save from a longer story, or one with a level twice, counts only what this story has, and each level once.
    std::set<int> completed;
    for (const LevelStarsData& record : levelStars) {
        if (record.levelType != LevelType::Challenge && levels.contains(record.levelId))
            completed.insert(record.levelId);
    }
    // With 10 levels in the story and records for levels 1, 2, 2 and an unknown 99, two are
    // completed and the share is 0.2.
    return Share(static_cast<int>(completed.size()), static_cast<int>(levels.size()));
}

float GameProgress::MissionsShare(std::span<const bool> missionsComplete) {
    return Share(static_cast<int>(std::ranges::count(missionsComplete, true)),
                 static_cast<int>(missionsComplete.size()));
}

float GameProgress::ArcadeShare(std::span<const ArcadeGameData> saved,
                                std::span<const Asset<PuzzleSceneSetting>> games) {
    int done = 0;
    int all = 0;
    for (const Asset<PuzzleSceneSetting>& game : games) {
        if (!game) continue;
        const int boards = static_cast<int>(game->difficulties.size());
        // Added before the save is searched, so a game that was never played still counts towards
        // the total.
        all += boards;
        const auto record = std::ranges::find(saved, game->id, &ArcadeGameData::gameId);
        // A save from a longer ladder counts no more than this one has.
        if (record != saved.end()) done += std::clamp(record->lastCompletedDifficulty + 1, 0, boards);
    }
    return Share(done, all);
}

float GameProgress::GetStoryProgress() {
    return StoryShare(Model::GetData(Model::LEVEL_STARS), *Game::Instance()->sceneSettings);
}

float GameProgress::GetMissionsProgress() {
    const Ref<Missions> missions = Missions::Instance();
    // No missions object counts as no progress, which also keeps IsFullyProgressed false.
    if (!missions) return 0;
    const std::vector<Mission>& all = missions->AllMissions();
    // Not a vector<bool>, which can't be seen as a span.
    const auto complete = std::make_unique<bool[]>(all.size());
    std::ranges::transform(all, complete.get(), &Mission::isComplete);
    return MissionsShare({complete.get(), all.size()});
}

float GameProgress::GetArcadeProgress() {
    const Ref<Arcade> arcade = Arcade::Instance();
    return arcade ? ArcadeShare(Model::GetData(Model::ARCADE), arcade->puzzleSettings) : 0.f;
}

float GameProgress::GetTotalProgress() {
    // Each part weighs a third, however many levels, missions or boards it has: 1, 0.5 and 0 make
    // 0.5.
    return (GetStoryProgress() + GetMissionsProgress() + GetArcadeProgress()) / 3;
}

bool GameProgress::IsFullyProgressed() {
    return GetStoryProgress() >= 1 && GetMissionsProgress() >= 1 && GetArcadeProgress() >= 1;
}

}  // namespace orvex
