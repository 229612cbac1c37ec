/*
 * Builds a throwaway game around one level's script and records what the script raises. Enter
 * writes the story and two scenes, starts the game, hooks Note to the level's dispatcher as the
 * scene loads, and only then returns to the test; Note appends to the list that Actions hands out.
 */
#include "ScriptTest.h"

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/rules/Dispatcher.h"
#include "engine/base/Names.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace support {

using namespace engine;
using namespace orvex;

void ScriptTest::Enter(int levelId, std::string_view script, std::string_view objects) {
    const std::string name = OrvexUtils::GetGameSceneName(levelId, false);
    // Doubled braces come out of fmt::format as single ones. The script and objects are arguments,
    // not format text, so their own braces stay single.
    Write("Settings/Story.yaml",
          fmt::format("class: SceneSettings\nchapters: [{{name: Only, levels: [{{id: 60}}, {{id: {}}}]}}]", levelId));
    Write("Scenes/Level60.yaml", "{use: Rooms/Room, with: {id: 60}, RoomCheck: none, objects: {Theme: {if: false}}}");
    Write("Scenes/" + name + ".yaml", fmt::format("use: Rooms/Room\nwith: {{id: {}}}\nRoomCheck: none\n{}: {}\n"
                                                  "objects:\n  Theme: {{if: false}}\n{}",
                                                  levelId, name, script, objects));
    Start();
    // Before the script starts, so that what its start raises is heard too.
    The<Scenes>().OnLoaded.Add(this, [this, name](Scene&) {
        const std::vector<Object*> found = FindObjects(name, Hidden::Include);
        // A scene without the named object is passed over, and once the level is found a later
        // load adds no second listener.
        if (found.size() != 1 || level) return;
        level = found.front()->Get<Level>();
        level->GetDispatcher()->AddListener(this, &ScriptTest::Note);
    });
    GoTo(name);
    // Stops here with a clear message, before a test goes through an empty level.
    if (!level) throw std::runtime_error("the room's script was not found as it loaded");
}

std::vector<std::string> ScriptTest::Actions() {
    return std::exchange(actions, {});
}

void ScriptTest::Note(Dispatcher&, ActionEventType type, const ActionData& data) {
    if (type != ActionEventType::Action && type != ActionEventType::Finish) return;
    std::string& line = actions.emplace_back(EnumName(type));
    // The number or flag goes after the event's name, so 3 gives "Action 3"; data of another kind
    // leaves the bare name.
    if (const int* number = std::get_if<int>(&data)) line += fmt::format(" {}", *number);
    if (const bool* flag = std::get_if<bool>(&data)) line += *flag ? " true" : " false";
}

}  // namespace support
