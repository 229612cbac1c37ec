/*
 * Works out the player's story progress from the saved lists in `Model` and the level lists in
 * `sceneSettings`. Nothing is cached here, so an answer follows the save at once. Unlocked,
 * redeemed and completed are separate records, and a level can be in one without the others;
 * `UnlockLevel` and `RedeemLevel` write the first two and save straight away. Chapters are handled
 * by their index in `sceneSettings->chapters`.
 */
#include <algorithm>

#include "core/Extensions.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/Achievements.h"
#include "core/settings/Rows.h"

namespace orvex {

using namespace engine;

namespace {

bool IsSavedIn(Model::Key<std::vector<int>> list, int id) {
    return std::ranges::count(Model::GetData(list), id) > 0;
}

bool IsUnlocked(int id) {
    return IsSavedIn(Model::UNLOCKED_LEVELS, id);
}

const LevelStarsData* FindStars(int id) {
    return FindRow(Model::GetData(Model::LEVEL_STARS), &LevelStarsData::levelId, id);
}

/// On the map, and never completed.
bool IsWaiting(const Asset<LevelSceneSetting>& level) {
    return level && IsUnlocked(level->id) && !FindStars(level->id);
}

int IndexOf(const LevelList& levels, int id) {
    return IndexOfRow(levels, &LevelSceneSetting::id, id);
}

}  // namespace

bool Game::UnlockLevel(int id) {
    // Ahead of the early return, so the award is asked for even when the level was unlocked
    // before.
    Achievements::AwardChapterAchievement(GetLevelChapter(id));
    if (IsUnlocked(id)) return false;
    Model::GetData(Model::UNLOCKED_LEVELS).push_back(id);
    Persistence::Save();
    return true;
}

void Game::RedeemLevel(int id) {
    ListExtensions::AddUnique(Model::GetData(Model::REDEEMED_LEVELS), id);
    Persistence::Save();
}

bool Game::CanPlay(const LevelSceneSetting& levelSettings) const {
    // An alternative level must have been redeemed. A boss needs the saved artefact number to have
    // reached its chapter's index, so one at index 2 opens at 2 or more. Whether the level is
    // unlocked isn't looked at here.
    if (levelSettings.levelType == LevelType::Alternative) return IsSavedIn(Model::REDEEMED_LEVELS, levelSettings.id);
    if (levelSettings.levelType != LevelType::Boss) return true;
    return Model::GetData(Model::LAST_COMPLETED_ARTEFACT) >= GetLevelChapter(levelSettings.id);
}

bool Game::BossUnlocked(int artefactId) const {
    if (artefactId < 0 || artefactId >= std::ssize(sceneSettings->chapters)) return false;
    const LevelList& levels = sceneSettings->chapters[artefactId].levels;
    const Asset<LevelSceneSetting> boss = FindAsset(levels, &LevelSceneSetting::levelType, LevelType::Boss);
    return boss && IsUnlocked(boss->id);
}

Asset<LevelSceneSetting> Game::GetLevelSettingById(int id) const {
    return sceneSettings->GetSceneSettingById<LevelSceneSetting>(id);
}

Asset<LevelSceneSetting> Game::FirstAlternativeLevel() const {
    return sceneSettings->alternativeLevels.empty() ? nullptr : sceneSettings->alternativeLevels.front();
}

int Game::GetLevelChapter(int id) const {
    const auto holdsIt = [id](const Chapter& chapter) { return IndexOf(chapter.levels, id) >= 0; };
    return IndexOfRow(sceneSettings->chapters, holdsIt, true);
}

int Game::GetLevelOrderById(int id) const {
    return IndexOf(sceneSettings->storyLevels, id);
}

int Game::GetRegularLevelOrder(int id) const {
    int before = 0;
    // Counts through the chapters as if they were one list. With chapters of 5 and 4 levels, the
    // second one's index 2 gives 5 + 2 = 7, and an id in neither gives the total, 9.
    for (const Chapter& chapter : sceneSettings->chapters) {
        if (const int index = IndexOf(chapter.levels, id); index >= 0) return before + index;
        before += static_cast<int>(chapter.levels.size());
    }
    return before;
}

int Game::GetLevelStars(int id) const {
    const LevelStarsData* record = FindStars(id);
    return record ? record->stars : 0;
}

std::string Game::GetFragmentId(int id) const {
    const Asset<LevelSceneSetting> settings = GetLevelSettingById(id);
    return settings ? settings->fragmentId : "";
}

int Game::GetFirstLockedAlternativeLevel() const {
    for (const Asset<LevelSceneSetting>& settings : sceneSettings->storyLevels) {
        // For an alternative level `CanPlay` comes down to being redeemed, so this finds one that
        // is unlocked but not yet redeemed.
        if (settings->levelType == LevelType::Alternative && IsUnlocked(settings->id) && !CanPlay(*settings)) {
            return settings->id;
        }
    }
    return -1;
}

int Game::GetChapterLevelToSelect(int targetChapter) const {
    const LevelList& levels = sceneSettings->chapters.at(targetChapter).levels;
    // Searched from the back, so the latest waiting level wins. Only when none is left do the
    // alternatives get their turn, from the front.
    if (const auto last = std::find_if(levels.rbegin(), levels.rend(), IsWaiting); last != levels.rend()) {
        return (*last)->id;
    }
    for (const Asset<LevelSceneSetting>& settings : levels) {
        if (IsWaiting(settings->alternativeLevel)) return settings->alternativeLevel->id;
    }
    // `at` throws for an empty chapter, before `back` could be called on an empty list.
    const int first = levels.at(0)->id;
    return IsUnlocked(levels.back()->id) ? levels.back()->id : first;
}

int Game::ChapterInProgress() const {
    const int last = Model::GetData(Model::LAST_LEVEL_ID_COMPLETE);
    // A boss closes its chapter: after the boss at chapter index 1 the answer is 2, and after the
    // last chapter's boss it is one past the final index.
    return GetLevelChapter(last) + (IsLevelOfType(last, LevelType::Boss) ? 1 : 0);
}

bool Game::IsLevelOfType(int id, LevelType type) const {
    const Asset<LevelSceneSetting> settings = GetLevelSettingById(id);
    return settings && settings->levelType == type;
}

}  // namespace orvex
