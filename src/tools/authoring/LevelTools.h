#pragma once

#include <string>
#include <string_view>

#include "core/rules/ActionEventType.h"
#include "engine/base/Ref.h"

namespace engine {
class ClassInfo;
}

namespace orvex {

class BaseComponent;
class Cutscene;
class Level;
class OpenView;
class View;

/// Keeps the level's own lists of views, openers and cutscenes, and its rules, in step with what the tools make.
class LevelTools {
public:
    /// The cached level, looked up in the scene when none is cached.
    static Level* GetCachedLevel();
    static Level* GetLevel();

    static void AddView(View& view, OpenView* openView);
    /// The view goes, and with it every opener that leads into it and their rules.
    static void DeleteView(View& targetView);
    /// Also a rule on the level for the designer to point at what starts it.
    static void AddCutscene(Cutscene& cutscene);
    /// The level locks for `lockTime` whenever the target raises that action.
    static void AddLockEvent(BaseComponent& target, ActionEventType actionType, float lockTime);
    /// The level's script becomes `levelScriptName` (for an id below 1000), and it is wired to the scene's camera, HUD
    /// and puzzles.
    static void SetLevel(std::string_view levelScriptName, int levelId);
    static const engine::ClassInfo* GetLevelType(std::string_view typeName);
    static void CinematicCreated(int id);

    /// Ids from here up keep the scene's own level component.
    static constexpr int firstKeptId = 1000;

private:
    friend class SceneTools;
    static inline engine::Ref<Level> level;
};

}  // namespace orvex
