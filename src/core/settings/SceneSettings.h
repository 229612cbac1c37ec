#pragma once

#include <string>
#include <vector>

#include "core/settings/SceneSetting.h"

namespace engine {
class Value;
}

namespace orvex {

using LevelList = std::vector<engine::Asset<LevelSceneSetting>>;

struct Chapter {
    static void Describe(engine::Class<Chapter>& c);

    std::string name;
    /// In the order of the map.
    LevelList levels;
};

/// The catalogue of one version of the story: its chapters, the levels of the daily challenges, and the cinematics.
class SceneSettings {
public:
    static void Describe(engine::Class<SceneSettings>& c);
    /// A catalogue comes from its file with the flat lists built.
    void Read(const engine::Value& value);

    LevelList GetChapterLevels(int chapterId) const { return chapters.at(chapterId).levels; }
    LevelList GetAlternativeLevels() const { return alternativeLevels; }
    /// The level's position among the alternative levels; 0 when it is none of them.
    int GetAlternativeLevelOrder(int id) const;

    /// Null when no scene of that kind has the id.
    template <class T>
    engine::Asset<T> GetSceneSettingById(int id) const {
        for (const auto& scene : allScenes) {
            if (scene->id != id) continue;
            if (auto found = std::dynamic_pointer_cast<const T>(scene)) return found;
        }
        return nullptr;
    }

    std::vector<Chapter> chapters;
    LevelList challengeLevels;
    std::vector<engine::Asset<CinematicSetting>> cinametics;

    /// Every chapter's levels, each followed by its alternative.
    LevelList storyLevels;
    LevelList alternativeLevels;
    std::vector<engine::Asset<SceneSetting>> allScenes;

private:
    void Init();
    /// Warns of an alternative level beside one of the levels that the game's tutorial plays.
    void CheckTutorialLevels() const;
};

}  // namespace orvex
