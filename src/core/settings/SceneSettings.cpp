/*
 * Reads the story catalogue and derives flat lists from it. Read fills the authored fields, Init
 * then builds storyLevels, alternativeLevels and allScenes from them, and the tutorial's levels
 * are checked last. Lookups by id search the derived lists, so they match nothing until Init has
 * run.
 */
#include "core/settings/SceneSettings.h"

#include "core/settings/Rows.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"

namespace orvex {

void Chapter::Describe(engine::Class<Chapter>& c) {
    c.Field("name", &Chapter::name).Field("levels", &Chapter::levels);
}

ENGINE_CLASS(SceneSettings);

void SceneSettings::Describe(engine::Class<SceneSettings>& c) {
    c.Field("chapters", &SceneSettings::chapters)
        .Field("challengeLevels", &SceneSettings::challengeLevels)
        .Field("cinametics", &SceneSettings::cinametics);
}

void SceneSettings::Read(const engine::Value& value) {
    engine::ReadFields(value, *this);
    Init();
    CheckTutorialLevels();
}

void SceneSettings::CheckTutorialLevels() const {
    // The game's tutorial counts the first levels by their place in the story, which an alternative level would move.
    constexpr int tutorialLevels = 2;
    // Calling front on an empty list would be undefined.
    if (chapters.empty()) return;
    const LevelList& first = chapters.front().levels;
    for (int i = 0; i < tutorialLevels && i < std::ssize(first); ++i) {
        if (first[i]->alternativeLevel) {
            engine::log::Warning(
                "Level {} has an alternative level, which the first two levels of the story cannot have", first[i]->id);
        }
    }
}

void SceneSettings::Init() {
    for (const Chapter& chapter : chapters) {
        for (const auto& level : chapter.levels) {
            // With levels A and B, where A has the alternative X, storyLevels becomes A, X, B and
            // alternativeLevels becomes X. Both are appended to without being cleared, so Init
            // expects to find them empty.
            if (std::ranges::count(storyLevels, level) == 0) storyLevels.push_back(level);
            if (!level->alternativeLevel) continue;
            storyLevels.push_back(level->alternativeLevel);
            alternativeLevels.push_back(level->alternativeLevel);
        }
    }
    // GetSceneSettingById returns the first match, so this order puts a story level before a
    // challenge level with the same id.
    allScenes.assign(storyLevels.begin(), storyLevels.end());
    allScenes.insert(allScenes.end(), challengeLevels.begin(), challengeLevels.end());
    allScenes.insert(allScenes.end(), cinametics.begin(), cinametics.end());
}

int SceneSettings::GetAlternativeLevelOrder(int id) const {
    // The max turns a negative index into 0, which is also the answer for the first alternative
    // level.
    return std::max(IndexOfRow(alternativeLevels, &LevelSceneSetting::id, id), 0);
}

}  // namespace orvex
