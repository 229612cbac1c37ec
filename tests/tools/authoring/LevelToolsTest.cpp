/*
 * Puts the tools through turning a room into a level, registering cutscenes, building objects from
 * templates and swapping environment themes, and loads a scene order board to see that it stays
 * passive. The tools are static and act on the loaded scene, so a test first loads its room, or
 * lets CreateScene make one, and then looks at the objects, at the level's lists and at
 * AuthoringLog, where failed calls leave a line. Where something is replaced, a Step runs before
 * what remains is counted.
 */
#include "core/flow/Cinematic.h"
#include "core/level/Cutscene.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/rules/Reactor.h"
#include "core/settings/SceneSettings.h"
#include "core/settings/ThemeSettings.h"
#include "engine/canvas/Rectangle.h"
#include "levels/props/SceneUtilities.h"
#include "puzzles/framework/PuzzleManager.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/AuthoringTest.h"
#include "tools/authoring/EnvironmentTools.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/SceneOrder.h"
#include "tools/authoring/ViewTools.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class LevelToolsTest : public AuthoringTest {};

TEST_F(LevelToolsTest, ATemplateBecomesTheLevelOfItsIdAndKeepsWhatIsRegistered) {
    Object& room = LoadRoom("  Desk: {shapes: [{box: 1}]}");
    Object* view = ViewTools::Create({&Find("Desk")}, "desk", ViewType::View, nullptr);
    LevelTools::AddView(*view->Get<View>(), nullptr);
    // Cleared so that the check below shows SetLevel finding the camera in the room, not just
    // carrying over the old script's reference.
    level->gameCamera = nullptr;

    // 12 is below 1000, so the script is replaced by a new one. It gets the id, the room's camera
    // and puzzle manager, and the view that was registered with the old script.
    LevelTools::SetLevel("OtherQuietLevel", 12);
    Level* script = LevelTools::GetCachedLevel();
    ASSERT_NE(script, level);
    EXPECT_NE(dynamic_cast<OtherQuietLevel*>(script), nullptr);
    EXPECT_EQ(room.name, "OtherQuietLevel");
    EXPECT_EQ(script->id, 12);
    EXPECT_EQ(script->gameCamera, Find("Rig").Get<GameCamera>());
    EXPECT_EQ(script->puzzleManager, Find("Puzzles").Get<PuzzleManager>());
    EXPECT_THAT(script->views, ElementsAre(view->Get<View>()));
    // The old script is counted out only once a frame has run; before that the room may still hold
    // both.
    Step();
    EXPECT_THAT(room.GetAll<Level>(), ElementsAre(script));

    // From 1000 up a room keeps its script, and is only renamed and wired.
    const std::size_t components = room.Components().size();
    // The same script object stays, so the room is now named QuietLevel while its script is still
    // an OtherQuietLevel.
    LevelTools::SetLevel("QuietLevel", 1001);
    EXPECT_EQ(LevelTools::GetCachedLevel(), script);
    EXPECT_EQ(room.name, "QuietLevel");
    EXPECT_EQ(script->id, 1001);
    // An unknown script, or a class that is none, leaves the room as it is.
    for (const char* name : {"Level9999", "Touchable"}) {
        // Id 3 is below 1000, so each name takes the path that would replace the script. Level9999
        // names no class and Touchable names one that is no level; neither may add a component.
        LevelTools::SetLevel(name, 3);
        EXPECT_EQ(LevelTools::GetCachedLevel(), script);
        EXPECT_EQ(room.Components().size(), components) << name;
    }
}

TEST_F(LevelToolsTest, ANewCinematicIsNamedAfterItsId) {
    Object* made = SceneTools::CreateScene(SceneType::Cinematic, 7);
    // gtest evaluates the streamed message only when the assertion fails, so back() is not called
    // on the empty log of a successful run.
    ASSERT_NE(made, nullptr) << AuthoringLog::Lines().back();
    // The id is padded to two digits: 7 gives Cinematic07.
    EXPECT_EQ(made->name, "Cinematic07");
    EXPECT_EQ(made->Get<Cinematic>()->id, 7);
    EXPECT_FALSE(made->IsActive());
}

TEST_F(LevelToolsTest, ACutsceneIsRegisteredWithARuleThatWaitsForWhatStartsIt) {
    LoadRoom("  Desk: {shapes: [{box: 1}]}");
    Object* made = ViewTools::Create({&Find("Desk")}, "lamps", ViewType::Cutscene, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "LampsCutscene");
    EXPECT_EQ(made->Parent(), &Find("Cutscenes"));
    auto& cutscene = *made->Get<Cutscene>();
    LevelTools::AddCutscene(cutscene);
    // The second call must add neither a second list entry nor a second rule.
    LevelTools::AddCutscene(cutscene);
    EXPECT_THAT(level->cutscenes, ElementsAre(&cutscene));
    const auto& rules = level->GetObject().Get<Reactor>()->events;
    ASSERT_THAT(rules, SizeIs(1));
    // Without a dispatcher the rule has nothing to listen to, yet its action is already filled in:
    // StartCutscene with the cutscene and the number 1 as arguments.
    EXPECT_FALSE(rules[0]->condition.conditionDispatcher);
    EXPECT_EQ(rules[0]->condition.conditionActionType, ActionEventType::PointerUp);
    EXPECT_EQ(rules[0]->actionEvent.methodName, "StartCutscene");
    ASSERT_THAT(rules[0]->actionEvent.arguments, SizeIs(2));
    EXPECT_EQ(rules[0]->actionEvent.arguments[0].objectArgument, &cutscene);
    EXPECT_FLOAT_EQ(rules[0]->actionEvent.arguments[1].floatArgument, 1);
}

TEST_F(LevelToolsTest, TheSceneOrderBoardIsContentThatDoesNothingInTheGame) {
    const Object& board = Load(R"(
objects:
  Board:
    rect: {}
    SceneOrder:
      levelThumbnails: LevelThumbnails
      contentContainer: Board/Content
      settingsAsset: Settings/Story
      spacing: 12
  Content: {under: Board, rect: {}, SceneOrderSlot: {}}
  Card: {under: Content, SceneOrderCard: {}}
)");
    // Gives the board time in which it could lay itself out; without it the empty lists below
    // would prove little.
    Wait(0.5f);
    const Ref<SceneOrder> order = SceneOrder::Instance();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->levelThumbnails, "LevelThumbnails");
    EXPECT_EQ(order->contentContainer->GetObject().name, "Content");
    EXPECT_FALSE(order->settingsAsset->storyLevels.empty());
    EXPECT_EQ(order->spacing, 12);
    // It lays nothing out by itself.
    EXPECT_THAT(board.FindChild("Board")->Children(), SizeIs(1));
    // The scene does hold a card and a slot, but the board does not gather them into its lists.
    EXPECT_TRUE(order->cards.empty());
    EXPECT_TRUE(order->slots.empty());
}

TEST_F(LevelToolsTest, ATemplateThatCannotBeBuiltIsReported) {
    LoadRoom();
    // Each failed build returns null and adds one line to the log, so the two lines stand in the
    // order of the calls.
    EXPECT_EQ(SceneTools::CreateLevelObject("Props/NoSuchThing", nullptr), nullptr);
    EXPECT_EQ(SceneTools::CreateLevelObject("Rooms/View", nullptr), nullptr);
    ASSERT_THAT(AuthoringLog::Lines(), SizeIs(2));
    EXPECT_THAT(AuthoringLog::Lines()[0], HasSubstr("Props/NoSuchThing"));
    EXPECT_THAT(AuthoringLog::Lines()[1], HasSubstr("of"));
    EXPECT_EQ(SceneTools::FindTransform("Nowhere"), nullptr);
    EXPECT_EQ(AuthoringLog::Lines().back(), "Object Nowhere not found");

    Object* made = SceneTools::CreateLevelObject("Items/Key", &Find("Components"), "{paint: teal}");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), &Find("Components"));
    // The object remembers the template address and the override text it was built from, word for
    // word.
    const SceneTools::Origin* origin = SceneTools::OriginOf(*made);
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->address, "Items/Key");
    EXPECT_EQ(origin->with, "{paint: teal}");
}

TEST_F(LevelToolsTest, AThemeSwapsTheBaseThatItsTaggedObjectHolds) {
    // Theme ids are places in this list, counted from 0: Plain is 0 and Moss is 1.
    Write("Settings/Labels.yaml", "Themes: [Settings/Themes/Plain.yaml, Settings/Themes/Moss.yaml]");
    Write("Templates/Flat.yaml", "shapes: [{box: [7, .2, 7]}]");
    Write("Templates/Round.yaml", "shapes: [{cylinder: [3.5, .2]}]");
    Write("Templates/Hills.yaml", "objects: {}");
    Write("Settings/Themes/Plain.yaml",
          "{class: ThemeSettings, skybox: {top: white}, backgrounds: [Hills], bases: [Flat]}");
    // Flat is in both themes, at place 0 in Plain and at place 1 in Moss. The last part of the
    // test depends on that shared name.
    Write("Settings/Themes/Moss.yaml",
          "{class: ThemeSettings, skybox: {top: moss}, backgrounds: [Hills], bases: [Round, Flat]}");
    LoadRoom(R"(
  Base: {tag: Base, EnvironmentHolder: {currentObject: Base/Flat}, objects: {Flat: {use: Flat}}}
  Background: {tag: Background, EnvironmentHolder: {currentObject: Background/Hills}, objects: {Hills: {use: Hills}}})");

    // Nothing happens while the themes are not loaded.
    EnvironmentTools::SetBaseTheme(1);
    EXPECT_EQ(EnvironmentTools::baseThemeId, 0);

    EnvironmentTools::LoadThemes();
    ASSERT_THAT(EnvironmentTools::Themes(), SizeIs(2));
    // Works the ids out from the scene: the holder's object is called Flat, which is base 0 of
    // theme 0.
    EnvironmentTools::GetEnvironmentIds();
    EXPECT_EQ(EnvironmentTools::currentBase, &Find("Base/Flat"));
    EXPECT_EQ(EnvironmentTools::baseThemeId, 0);
    EXPECT_EQ(EnvironmentTools::baseId, 0);

    // baseId is 0 here, so changing to Moss brings in its first base, Round, under the same parent
    // and as the holder's current object.
    EnvironmentTools::SetBaseTheme(1);
    auto& holder = Get<EnvironmentHolder>("Base");
    ASSERT_TRUE(holder.currentObject);
    EXPECT_EQ(holder.currentObject->name, "Round");
    EXPECT_EQ(holder.currentObject->Parent(), &Find("Base"));
    // The replaced Flat is counted out only after a frame.
    Step();
    EXPECT_THAT(Find("Base").Children(), SizeIs(1));

    // Base 1 of Moss is Flat again. Reading the ids back from the scene then gives theme 0 and
    // base 0 rather than the 1 and 1 just used, because the search goes by name and meets Plain
    // first.
    EnvironmentTools::baseId = 1;
    EnvironmentTools::UpdateBase();
    EnvironmentTools::GetEnvironmentIds();
    // The first theme that has a base of that name wins.
    EXPECT_EQ(EnvironmentTools::baseThemeId, 0);
    EXPECT_EQ(EnvironmentTools::baseId, 0);
    EXPECT_EQ(EnvironmentTools::backgroundThemeId, 0);
}

}  // namespace
}  // namespace orvex
