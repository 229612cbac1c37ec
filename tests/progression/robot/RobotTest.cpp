/*
 * Puts the robot and a copy of it into a small scene, drives the robot through its public calls,
 * and checks what both show and what the model keeps. The constructor only builds the scene; a
 * test then runs Init, mostly through Start or StartFrom, before it touches the look. Parts load
 * over the following frames, so the tests step between choosing a part and looking at it. The
 * robot shows a choice before it is saved, while the copy follows on a save.
 */
#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/save/Model.h"
#include "core/settings/CharacterSettings.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "progression/robot/CharacterBlueprint.h"
#include "progression/robot/CustomizableCharacter.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;

class RobotTest : public support::GameTest {
protected:
    RobotTest() {
        Object& scene = Load(R"(
objects:
  Sounds: {use: Services/Sounds}
  Own: {use: Robot/Customizable}
  Copy: {use: Robot/Blueprint, CharacterBlueprint: {layerName: UI3D}})");
        robot = scene.GetInTree<CustomizableCharacter>();
        copy = scene.GetInTree<CharacterBlueprint>();
        // Both listeners are in place before a test can call Init, so the first load is counted
        // too. The saves list keeps the flag of each save in order.
        CustomizableCharacter::OnCharacterLoaded.Add(&scene, [this] { ++loads; });
        CustomizableCharacter::OnCharacterSaved.Add(&scene, [this](bool changed) { saves.push_back(changed); });
    }

    void Start() {
        robot->Init();
        Step(2);
    }

    // The model must hold the look before Init runs, because the robot takes it from there. A
    // preset of -1 stands for a look that matches no preset.
    void StartFrom(CharacterState saved, int preset) {
        Model::SetData(Model::FIRST_RUN, false, false);
        Model::SetData(Model::CHARACTER_STATE, saved, false);
        Model::SetData(Model::CHARACTER_PRESET, preset, false);
        Start();
    }

    static Object& HeadSlot(const Component& owner) { return Named(owner.GetObject(), "Head"); }
    // Returns the first match of the walk. It throws when there is none, so a test fails right
    // there and not on a null object.
    static Object& Named(const Object& top, std::string_view name) {
        for (Object* object : top.Tree()) {
            if (object->name == name) return *object;
        }
        throw std::runtime_error(fmt::format("no {} is shown", name));
    }
    static Color ColorOf(const Component& owner, std::string_view name) {
        return Named(owner.GetObject(), name).Get<MeshRenderer>()->GetColor(MaterialStyle::colorId);
    }
    /// Heads differ in the height of their eyes.
    static float EyeHeight(const Component& owner) { return Named(owner.GetObject(), "Eyes").LocalPosition().y; }

    // Eye heights of head 0, which a new player wears, and of head 6. They are compared exactly,
    // so moving the eyes in either template means changing them here.
    static constexpr float wickEyes = 0.45f;
    static constexpr float toadstoolEyes = 0.33f;
    // Used both as a head id and as a preset index, which works because preset 6 wears head 6.
    static constexpr int toadstool = 6;

    const Asset<CharacterSettings> settings = The<Assets>().Load<CharacterSettings>("Settings/Character");
    Ref<CustomizableCharacter> robot;
    Ref<CharacterBlueprint> copy;
    int loads = 0;
    std::vector<bool> saves;
};

TEST_F(RobotTest, ANewPlayerGetsTheFirstPresetOnceItHasLoaded) {
    robot->Init();
    EXPECT_FALSE(robot->IsLoaded());
    EXPECT_TRUE(HeadSlot(*copy).Children().empty());

    Step(2);
    EXPECT_EQ(Model::GetData(Model::CHARACTER_STATE), settings->presets[0]);
    EXPECT_EQ(robot->GetMeshId(BodyPart::Preset), 0);
    EXPECT_FALSE(robot->IsStateChanged());
    EXPECT_EQ(ColorOf(*robot, "ArmLeft"), settings->colors[0]);
    EXPECT_EQ(ColorOf(*copy, "Secondary"), settings->colors[1]);
    EXPECT_EQ(Named(copy->GetObject(), "Eyes").layer, 28);

    // A preset that is put on without equipping is not saved, and its parts do not raise the
    // loaded event a second time.
    robot->SetCharacterPreset(2, false);
    Step(2);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(saves.empty());
}

TEST_F(RobotTest, SavedIdsThatDoNotExistFallBackToTheFirstPreset) {
    // Each bad id is replaced by the first preset's value for the same field, not simply by 0:
    // head 99 becomes 0, body 3 stays, lower body -1 becomes 0, colour 8 becomes 0 and colour -5
    // becomes 1. Preset 40 becomes -1.
    StartFrom({99, 3, -1, 8, -5}, 40);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(robot->GetCharacterState(), (CharacterState{0, 3, 0, 0, 1}));
    EXPECT_EQ(robot->GetMeshId(BodyPart::Preset), -1);
}

TEST_F(RobotTest, APartThatFailsToLoadDoesNotHoldUpTheGame) {
    support::LogCapture log;
    // The template must be broken before the start, since the head is loaded then. Head ids count
    // from 0 and file names from 1, so preset 2 needs this one.
    Write("Templates/Robot/Heads/Head03.yaml", "objects: [");
    StartFrom(settings->presets[2], 2);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(HeadSlot(*robot).Children().empty());
}

TEST_F(RobotTest, QuickChoicesShowOnlyTheLastAndRevertOutlivesTheCache) {
    Start();
    robot->SetCharacterStateBodyPart(BodyPart::Head, 2);
    robot->SetCharacterStateBodyPart(BodyPart::Head, toadstool);
    // The old head stays on until the new one has loaded, so the robot is never without a face.
    EXPECT_EQ(EyeHeight(*robot), wickEyes);
    Step(2);
    EXPECT_EQ(EyeHeight(*robot), toadstoolEyes);
    // The slot holds the first head and the last choice; head 2, overtaken while it loaded, never
    // joins them.
    EXPECT_EQ(HeadSlot(*robot).Children().size(), 2u);
    EXPECT_EQ(robot->GetMeshId(BodyPart::Preset), -1);
    EXPECT_TRUE(robot->IsStateChanged());

    // With the cache emptied first, Revert cannot rely on a head that was kept there.
    robot->ClearCache();
    robot->Revert();
    Step();
    EXPECT_EQ(EyeHeight(*robot), wickEyes);
    EXPECT_FALSE(robot->IsStateChanged());
    robot->ClearCache();
    Step();
    EXPECT_EQ(HeadSlot(*robot).Children().size(), 1u);
}

TEST_F(RobotTest, AColourShowsAtOnceAndReachesCopiesWhenSaved) {
    Start();
    // Held across the save to show that a change of colour paints the copy's head and does not
    // build it anew.
    const Ref<Object> copiedHead = &Named(copy->GetObject(), "HeadMesh");
    robot->SetCharacterStateColor(primaryColorTag, 4, true);
    EXPECT_EQ(ColorOf(*robot, "ArmRight"), settings->colors[4]);
    EXPECT_EQ(ColorOf(*robot, "Secondary"), settings->colors[1]);
    EXPECT_EQ(ColorOf(*copy, "ArmRight"), settings->colors[0]);

    robot->Save();
    // Nothing has changed since the first save, so the second one reports false.
    robot->Save();
    Step();
    EXPECT_THAT(saves, ElementsAre(true, false));
    EXPECT_EQ(ColorOf(*copy, "ArmRight"), settings->colors[4]);
    EXPECT_TRUE(copiedHead);
    EXPECT_EQ(robot->GetObject().GetInTree<Animator>()->Current().state, "Selected");

    // Reopening the model proves that the look was written out and not just held in memory.
    Model::Close();
    Model::Init("English", {});
    EXPECT_EQ(Model::GetData(Model::CHARACTER_STATE).primaryColorId, 4);
    EXPECT_EQ(Model::GetData(Model::CHARACTER_PRESET), -1);
}

TEST_F(RobotTest, EquippingAPresetSavesItOnceWhetherOrNotItsPartsAreWorn) {
    // The parts are those of preset 0 and only the colours differ, so equipping has nothing to
    // load and saves within the call.
    StartFrom({0, 0, 0, 5, 5}, -1);
    robot->SetCharacterPreset(0, true);
    EXPECT_THAT(saves, ElementsAre(true));
    EXPECT_EQ(Model::GetData(Model::CHARACTER_PRESET), 0);

    robot->SetCharacterStateBodyPart(BodyPart::Head, 1);
    Step(2);
    robot->SetCharacterPreset(toadstool, true);
    // This preset's head is not worn yet, so the save waits until it has loaded.
    EXPECT_EQ(saves.size(), 1u);
    Step(2);
    EXPECT_EQ(saves.size(), 2u);
    EXPECT_EQ(Model::GetData(Model::CHARACTER_STATE), settings->presets[toadstool]);
    EXPECT_EQ(Model::GetData(Model::CHARACTER_PRESET), toadstool);
}

TEST_F(RobotTest, RandomLooksUseEveryOwnedPartAndNoOther) {
    Start();
    Model::GetData(Model::UNLOCKED_CHARACTER_PARTS).push_back({{BodyPart::Head, 7}});
    // Head 99 does not exist, so owning it must not bring it into the draw.
    Model::GetData(Model::UNLOCKED_CHARACTER_PARTS).push_back({{BodyPart::Head, 99}});
    std::set<int> heads, bodies, colors;
    // Enough draws to make a miss unlikely: if eight colours were equally likely, a given one
    // would stay out with a chance of (7/8)^80, about 0.00002.
    for (int i = 0; i < 80; ++i) {
        robot->Randomize();
        heads.insert(robot->GetMeshId(BodyPart::Head));
        bodies.insert(robot->GetMeshId(BodyPart::UpperBody));
        colors.insert(robot->GetColorId(secondaryColorTag));
    }
    EXPECT_THAT(heads, ElementsAre(0, 7));
    EXPECT_THAT(bodies, ElementsAre(0));
    EXPECT_EQ(colors.size(), settings->colors.size());
}

TEST_F(RobotTest, SwipesTurnItOnlyOnTheCharacterScreen) {
    Start();
    const auto angleAfterSwipe = [&](UIMenuType screen) {
        UIManager::OnMenuChange.Raise(screen, UIMenuType::NONE);
        TouchControls::OnTouch.Raise(TouchControls::TouchType::Swipe, Vec2(200, 0));
        // A pinch carries a float where a swipe carries a vector, so the listener has to check the
        // kind of touch before reading its value.
        TouchControls::OnTouch.Raise(TouchControls::TouchType::Pinch, 2.f);
        Wait(2);
        // Gives a signed angle, so that 330 degrees reads as -30.
        return DeltaAngle(0, Named(robot->GetObject(), "Rig").Euler().y);
    };
    EXPECT_LT(angleAfterSwipe(UIMenuType::CHARACTER), -20);
    // The robot is still turned from the first swipe, so an angle of 0 shows that he turns back as
    // well as that the new swipe is ignored.
    EXPECT_NEAR(angleAfterSwipe(UIMenuType::MAIN_MENU), 0, 0.1f);
}

TEST_F(RobotTest, AHiddenCopyCatchesUpWhenShownAndMovesItsNewParts) {
    Start();
    copy->GetObject().SetActive(false);
    // The save happens while the copy is hidden, so it has to pick up the new look on being shown.
    robot->SetCharacterPreset(toadstool, true);
    Step(2);
    copy->GetObject().SetActive(true);
    copy->ActivateHover();
    Wait(0.5f);
    EXPECT_EQ(EyeHeight(*copy), toadstoolEyes);
    EXPECT_EQ(HeadSlot(*copy).Children().size(), 1u);
    const Object& arm = Named(copy->GetObject(), "ArmRight");
    EXPECT_GT(arm.LocalEuler().z, 20);

    copy->ActivateIdle();
    copy->ActivateStatic();
    // No frame passes after the switch, so the arm must be back at rest within the call itself.
    EXPECT_NEAR(DeltaAngle(0, arm.LocalEuler().z), 0, 0.01f);
    Wait(0.5f);
    EXPECT_EQ(copy->GetObject().Get<Animator>()->Current().state, "Static");
}

TEST_F(RobotTest, EveryPresetHasAWholeFaceAndIsCheapToDraw) {
    constexpr int mostMeshes = 13;
    constexpr std::size_t mostTriangles = 4500;
    constexpr int lowestQuality = 0;
    Start();
    for (int preset = 0; preset < std::ssize(settings->presets); ++preset) {
        SCOPED_TRACE(preset);
        // Equipping saves the preset, which is what carries it over to the copy that is measured
        // below.
        robot->SetCharacterPreset(preset, true);
        Step(3);
        copy->ActivateStatic();

        std::set<std::string> tags;
        // Hidden pieces count here, as a face need not show all its signs at once; the drawing
        // cost below takes only what is shown.
        for (const MeshRenderer* renderer : copy->GetObject().GetAllInTree<MeshRenderer>(Hidden::Include)) {
            if (renderer->Source()) tags.insert(renderer->GetObject().tag);
        }
        EXPECT_THAT(tags, testing::IsSupersetOf({"PrimaryColor", "SecondaryColor", "CharacterMonitor", "CharacterWifi",
                                                 "CharacterCheck"}));
        int meshes = 0;
        std::size_t triangles = 0;
        for (const MeshRenderer* renderer : copy->GetObject().GetAllInTree<MeshRenderer>()) {
            if (!renderer->Source()) continue;
            ++meshes;
            // Three indices make one triangle, so the limit of 4500 allows 13500 indices over all
            // shown meshes.
            triangles += renderer->MeshAt(lowestQuality)->indices.size() / 3;
        }
        EXPECT_LE(meshes, mostMeshes);
        EXPECT_LE(triangles, mostTriangles);
    }
}

}  // namespace
}  // namespace orvex
