/*
 * Edits the level component of the scene: adds and removes views, openers and cutscenes in its
 * lists, adds rules to its Reactor, and exchanges the component itself for another script. The
 * methods that register things go through a shared cached reference, while SetLevel searches the
 * scene afresh and then renews that reference. Without a level in the scene, they return and
 * change nothing.
 */
#include "tools/authoring/LevelTools.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/OrvexUtils.h"
#include "core/flow/Cinematic.h"
#include "core/level/Cutscene.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/OpenView.h"
#include "core/rules/Reactor.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"
#include "puzzles/framework/PuzzleManager.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/SceneTools.h"
#include "ui/hud/LevelUI.h"

namespace orvex {

using namespace engine;

namespace {

/// Where the level's camera and its puzzles are, in the rooms that `Rooms/Room` makes.
constexpr std::string_view gameCameraRoot = "Rig";
constexpr std::string_view puzzleRoot = "Puzzles";

Object* FindQuietly(std::string_view name) {
    const std::vector<Object*> found = FindObjects(name, Hidden::Include);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Level* LevelTools::GetCachedLevel() {
    if (!level) level = GetLevel();
    return level.Get();
}

Level* LevelTools::GetLevel() {
    return FindFirst<Level>(Hidden::Include);
}

void LevelTools::AddView(View& view, OpenView* openView) {
    Level* found = GetCachedLevel();
    if (!found) return;
    ListExtensions::AddUnique(found->views, &view);
    if (openView) ListExtensions::AddUnique(found->interactables, openView);
}

void LevelTools::DeleteView(View& targetView) {
    Level* found = GetCachedLevel();
    if (!found) return;
    std::erase(found->views, Ref<View>(&targetView));
    std::vector<OpenView*> openers = FindAll<OpenView>(Hidden::Include);
    // What stays in the local list are the openers that do lead into the target view.
    std::erase_if(openers, [&](const OpenView* opener) { return opener->view != &targetView; });
    for (auto opener = openers.rbegin(); opener != openers.rend(); ++opener) {
        // The level's entry is erased before the opener is destroyed, while the pointer to compare
        // with is still valid.
        std::erase(found->interactables, Ref<OpenView>(*opener));
        ComponentTools::DestroyComponent(**opener, true, true);
    }
    SceneTools::DestroyNow(targetView.GetObject());
}

void LevelTools::AddCutscene(Cutscene& cutscene) {
    Level* found = GetCachedLevel();
    if (!found) return;
    ListExtensions::AddUnique(found->cutscenes, &cutscene);
    // The designer then says what starts it: the rule waits for its dispatcher.
    EventData rule(nullptr, ActionEventType::PointerUp, "StartCutscene");
    // Arguments are matched to the method's parameters by position: the cutscene first, the number
    // second. While the rule has no dispatcher, LevelWriter logs it and leaves it out of the file.
    rule.actionEvent.arguments = {{.objectArgument = &cutscene}, {.floatArgument = 1}};
    found->GetObject().GetOrAdd<Reactor>().AddEvent(std::move(rule));
}

void LevelTools::AddLockEvent(BaseComponent& target, ActionEventType actionType, float lockTime) {
    Level* found = GetCachedLevel();
    if (!found) return;
    EventData rule(target.GetDispatcher(), actionType, "Lock");
    rule.actionEvent.arguments = {{.floatArgument = lockTime}};
    found->GetObject().GetOrAdd<Reactor>().AddEvent(std::move(rule));
}

void LevelTools::SetLevel(std::string_view levelScriptName, int levelId) {
    Level* current = GetLevel();
    if (!current) return;
    Object& object = current->GetObject();
    // An id of 12 exchanges the script, while 1000 or more keeps the component that is there.
    if (levelId < firstKeptId) {
        const ClassInfo* type = GetLevelType(levelScriptName);
        // An unknown name, a class that cannot be made or one that is not a Level also keeps the
        // present component.
        if (type && type->makeComponent && type->IsA(ClassOf<Level>())) {
            auto& script = dynamic_cast<Level&>(object.Add(type->makeComponent()));
            // What the tools have registered so far stays registered.
            script.views = current->views;
            script.interactables = current->interactables;
            script.cutscenes = current->cutscenes;
            // The old component goes only after its lists are copied. The object outlives it, so
            // the reference taken above still holds.
            SceneTools::DestroyNow(*static_cast<Component*>(current));
            current = &script;
        }
    }
    // The cache would otherwise still refer to the component just destroyed.
    level = current;
    object.name = levelScriptName;
    Object* cameraRoot = FindQuietly(gameCameraRoot);
    GameCamera* camera = cameraRoot ? cameraRoot->Get<GameCamera>() : nullptr;
    // Without a camera on the rig the method ends here, with script, name and cache already
    // changed but the id, HUD, inventory and puzzles not yet set.
    if (!camera) return;
    current->gameCamera = camera;
    current->levelUi = FindFirst<LevelUI>(Hidden::Include);
    current->inventory = current->levelUi ? current->levelUi->inventory : nullptr;
    if (const Object* puzzles = FindQuietly(puzzleRoot)) current->puzzleManager = puzzles->Get<PuzzleManager>();
    current->id = levelId;
}

const ClassInfo* LevelTools::GetLevelType(std::string_view typeName) {
    const ClassInfo* type = FindClass(typeName);
    if (type) log::Info(" TYPE : {}", type->name);
    return type;
}

void LevelTools::CinematicCreated(int id) {
    Cinematic* cinematic = FindFirst<Cinematic>(Hidden::Include);
    if (!cinematic) return;
    cinematic->id = id;
    cinematic->GetObject().name = "Cinematic" + OrvexUtils::GetFormatedId(id);
}

}  // namespace orvex
