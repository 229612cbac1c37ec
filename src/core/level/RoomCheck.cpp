/*
 * Checks a room while it is being assembled, and throws a `ContentError` at the first rule that is
 * broken. The names, batteries and corners are checked within the room itself; the puzzles and the
 * fragment are held against the level's setting in the story. The order matters, since later
 * checks use what earlier ones have found.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/pieces/Battery.h"
#include "core/pieces/Fragment.h"
#include "core/pieces/OpenView.h"
#include "core/pieces/PuzzleConnector.h"
#include "core/settings/SceneSettings.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

/// Holds a room to what the game expects of it, so that a slip is a mistake in its file and not a player's dead end.
class RoomCheck : public Component {
public:
    static void Describe(Class<RoomCheck>& c) { c.Field("story", &RoomCheck::story).Required(); }

private:
    static constexpr int batteriesInARoom = 3;

    template <class T>
    std::vector<T*> All() const {
        // Pieces that are hidden at the start count too.
        return GetObject().GetAllInTree<T>(Hidden::Include);
    }

    template <class... Args>
    void Need(bool holds, fmt::format_string<Args...> mistake, Args&&... args) const {
        // The arguments are evaluated even when the rule holds, so they must not depend on the
        // condition beside them.
        if (!holds) throw ContentError(GetObject().name + ": " + fmt::format(mistake, std::forward<Args>(args)...));
    }

    void Assemble(const Value&) override {
        const Level* level = GetObject().Get<Level>();
        // Has to pass first: the lines below read the level's id and class name.
        Need(level, "a room's top object is its Level");
        const std::string name = OrvexUtils::GetGameSceneName(level->id, false);
        Need(GetObject().name == name && level->ClassName() == name,
             "the scene and the script of level {} are named {}", level->id, name);
        Need(All<Battery>().size() == batteriesInARoom, "a room hides {} batteries, not {}", batteriesInARoom,
             All<Battery>().size());
        for (const OpenView* opener : All<OpenView>()) {
            // An opener without disabled corners passes.
            Need(std::ranges::all_of(opener->disabledSnapPositions, GameCamera::IsSnapPosition),
                 "the corners of {} are 0 to 3", opener->GetObject().Path());
        }

        const Asset<LevelSceneSetting> setting = story->GetSceneSettingById<LevelSceneSetting>(level->id);
        // The checks below read the setting, so a level that the story lacks must stop here.
        Need(setting != nullptr, "level {} is not in the story", level->id);
        for (const PuzzleConnector* terminal : All<PuzzleConnector>()) {
            // Ids are places in the list: with two puzzles, 0 and 1 pass and 2 fails.
            Need(terminal->id >= 0 && terminal->id < std::ssize(setting->puzzleSettings),
                 "its setting has no puzzle {} for {}", terminal->id, terminal->GetObject().name);
        }
        const auto isItsFragment = [&](const Fragment* fragment) {
            return fragment->GetObject().name == setting->fragmentId;
        };
        // A setting that names no fragment asks for none.
        Need(setting->fragmentId.empty() || std::ranges::any_of(All<Fragment>(), isItsFragment),
             "it lacks its fragment, {}", setting->fragmentId);
    }

    Asset<SceneSettings> story;
};

ENGINE_CLASS(RoomCheck);

}  // namespace orvex
