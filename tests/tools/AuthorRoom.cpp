// Puts a small room together with nothing but the level-authoring tools, as a designer would in the editor, and saves
// it as level 2 of a story of its own in a content folder, for tests/walkthroughs/authoring/AuthoredRoom.walk to play.
//
//     author-room FOLDER

#include <cstdio>
#include <exception>
#include <fstream>

#include <fmt/core.h>

#include "core/level/Cutscene.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/OpenView.h"
#include "core/rules/Reactor.h"
#include "engine/assets/Assets.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/LevelWriter.h"
#include "tools/authoring/SceneTools.h"
#include "tools/authoring/ViewTools.h"

using namespace engine;
using namespace orvex;

namespace {

constexpr int levelId = 2;
constexpr const char* story = R"(class: SceneSettings
chapters:
  - name: Ember
    levels: [Settings/Levels/Level60, Settings/Levels/Level02]
cinametics: [Settings/Cinematics/Cinematic01]
)";
constexpr const char* setting = "class: LevelSceneSetting\nid: 2\nambientMusic: [tinkering]\n";

Object& Need(Object* made, std::string_view what) {
    if (!made) {
        const auto& log = AuthoringLog::Lines();
        throw std::runtime_error(fmt::format("the tools made no {}: {}", what, log.empty() ? "" : log.back()));
    }
    return *made;
}

Object& Place(std::string_view templateName, Object& under, Vec3 at, float heading = 0) {
    Object& made = Need(SceneTools::CreateLevelObject(templateName, &under), templateName);
    made.SetLocalPosition(at);
    made.SetLocalEuler({0, heading, 0});
    return made;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void Author(const std::filesystem::path& folder) {
    Object& room = Need(SceneTools::CreateScene(SceneType::Level, levelId), "room");
    LevelTools::SetLevel("Level02", levelId);

    // A bench with a keyhole, a key on the floor, and the three batteries that every room hides.
    Object& bench = Place("Props/Workbench", room, {-1.2f, 0, -.8f}, 90);
    Object& key = Place("Items/Key", room, {1.3f, .03f, -1.9f}, 30);
    Place("Pieces/Battery", room, {.9f, .02f, -2.7f}, -45);
    Place("Pieces/Battery", room, {-2.4f, .02f, 1.6f}, 20);
    Place("Pieces/Battery", room, {2.6f, .02f, -.4f}, 70);

    Object& benchView = Need(ViewTools::Create({&bench}, "bench", ViewType::View, nullptr), "view");
    auto& view = *benchView.Get<View>();
    LevelTools::AddView(view, benchView.FindChild("Opener")->Get<OpenView>());

    ItemTarget& target =
        *ComponentTools::CreateItemTarget(*key.Get<Item>(), bench, true, false, false, view.Controller().Get(), .5f);

    // The key wakes the portal, which the room then shows.
    Object& portal = *room.FindChild("Portal");
    Object& portalShot = Need(ViewTools::Create({&portal}, "portal", ViewType::Cutscene, nullptr), "cutscene");
    auto& cutscene = *portalShot.Get<Cutscene>();
    LevelTools::AddCutscene(cutscene);
    // In the editor, the designer now picks what starts the cutscene in its rule.
    EventData& start = *room.Get<Reactor>()->events.back();
    start.condition.conditionDispatcher = target.GetDispatcher();
    start.condition.conditionActionType = ActionEventType::ItemUsed;
    start.actionDelay = .6f;

    EventData wake(target.GetDispatcher(), ActionEventType::ItemUsed, "Enable");
    wake.actionEvent.arguments = {{.boolArgument = true}};
    wake.actionDelay = .6f + cutscene.duration;
    portal.FindChild("PortalView")->GetOrAdd<Reactor>().AddEvent(std::move(wake));

    LevelWriter::Save(room, folder / "Scenes/Level02.yaml");
    WriteFile(folder / "Settings/Story.yaml", story);
    WriteFile(folder / "Settings/Levels/Level02.yaml", setting);
    for (const std::string& line : AuthoringLog::Lines()) fmt::print("{}\n", line);
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 2) {
        fmt::print(stderr, "usage: author-room FOLDER\n");
        return 2;
    }
    World world;
    Author(arguments[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
