/*
 * Saves a room built with the authoring tools as scene text, checks the entries that matter, then
 * stores the text as a scene file and builds a scene from it. The round trip shows that changes
 * made after a template was used come back too: an added piece and its place in a view's
 * controller, a removed collider, a cutscene. The writer accepts a room made by the tools and
 * throws for one loaded from plain YAML.
 */
#include <fstream>

#include "core/level/Cutscene.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Touchable.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/AuthoringTest.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/LevelWriter.h"
#include "tools/authoring/ViewTools.h"

namespace orvex {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class LevelWriterTest : public AuthoringTest {};

TEST_F(LevelWriterTest, ASavedRoomLoadsAsTheToolsLeftIt) {
    Write("Settings/Story.yaml", "{class: SceneSettings, chapters: [{name: Only, levels: [{id: 2}]}]}");
    Object& room = *SceneTools::CreateScene(SceneType::Level, 2);
    for (float x : {-1.f, 0.f, 1.f})
        SceneTools::CreateLevelObject("Pieces/Battery", &room)->SetLocalPosition({x, 0, 2});
    Object& crate = *SceneTools::CreateLevelObject("Props/Crate", &room);
    crate.SetLocalPosition({-2, 0, 1});
    Object& view = *ViewTools::Create({&crate}, "crate", ViewType::View, nullptr);
    // Passing the view's controller connects the new piece to it. The writer stores that link with
    // the piece, as `view: CrateView`, and the loaded controller must list the crate's Touchable
    // again.
    ComponentTools::CreateComponent(crate, BaseComponentType::Touchable, view.Get<View>()->Controller().Get());
    Object& key = *SceneTools::CreateLevelObject("Items/Key", &room);
    // The key's template brings this collider, so leaving it out of the text would let it return
    // on loading. The writer has to record the removal itself, as `BoxCollider: none`.
    ComponentTools::SafeDestroyComponentOfType(key, ClassOf<BoxCollider>());
    LevelTools::AddCutscene(*ViewTools::Create({&crate}, "crate", ViewType::Cutscene, nullptr)->Get<Cutscene>());

    const std::string text = LevelWriter::Write(room);
    EXPECT_THAT(text, HasSubstr("use: Authoring/Level\nwith: {id: 2}\n"));
    EXPECT_THAT(text,
                HasSubstr("  Crate: {use: Props/Crate, at: [-2, 0, 1], Touchable: {}, BoxCollider: {isTrigger: true"));
    EXPECT_THAT(text, HasSubstr("view: CrateView}"));
    EXPECT_THAT(text, HasSubstr("  Key: {use: Items/Key, at: [0, 0, 0], BoxCollider: none}"));
    // The cutscene's rule waits for the designer to say what starts it.
    EXPECT_THAT(text, Not(HasSubstr("StartCutscene")));
    EXPECT_THAT(AuthoringLog::Lines(), Contains(HasSubstr("calling StartCutscene waits for what starts it")));

    Write("Scenes/Level02.yaml", text);
    const std::unique_ptr<Object> loaded = BuildScene("Level02");
    const auto& pieces = loaded->FindChild("Views/CrateView")->Get<ComponentController>()->components;
    EXPECT_THAT(pieces, Contains(loaded->FindChild("Crate")->Get<Touchable>()));
    EXPECT_EQ(loaded->FindChild("Key")->Get<BoxCollider>(), nullptr);
    // Only the unfinished rule was left out of the text; the cutscene itself is saved and built.
    EXPECT_NE(loaded->FindChild("Cutscenes/CrateCutscene")->Get<Cutscene>(), nullptr);
}

TEST_F(LevelWriterTest, OnlyARoomThatTheToolsMadeCanBeWritten) {
    EXPECT_THROW(LevelWriter::Write(LoadRoom()), std::runtime_error);
}

}  // namespace
}  // namespace orvex
