/*
 * Checks the hub's world behind the menus: where the camera stands, when the robot, the portal
 * sparks and the effects show, and how it all adapts to a tablet. Most tests raise the menu,
 * window and ad events by hand instead of going through the screens, which leaves the hub's own
 * reaction to be measured. Menu events carry the new screen first and the old one second, and the
 * old one matters, since it decides whether the camera glides or jumps. Waits are built from the
 * hub's own durations, so the checks follow if those change.
 */
#include "core/flow/StoryTest.h"
#include "core/save/Model.h"
#include "core/services/Quality.h"
#include "engine/base/Names.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "progression/crafting/Artefacts.h"
#include "progression/hub/MainWorld.h"
#include "progression/hub/RoomView.h"
#include "progression/robot/CharacterBlueprint.h"
#include "support/Near.h"
#include "support/game/RunningGameTest.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;
using enum UIMenuType;

using MainWorldTest = support::RunningGameTest;

// Lets a vector be passed whole to the shared matcher, which takes three numbers.
auto Near(Vec3 v) {
    return support::Near(v.x, v.y, v.z);
}

TEST(MainWorldViews, EachScreenHasItsViewAndItsWayIn) {
    struct Case {
        UIMenuType menu, oldMenu;
        int artefact;
        // The expected view id, and whether the camera gets there at once.
        MainWorld::ViewMove move;
    };
    // An id of -1 stands for no view, as in a level or at an empty craft table. Craft views are
    // counted on from the first one: artefact 0 gives 5 and artefact 6 gives 11.
    const Case cases[] = {
        {SHOP_ROOM, MAIN_MENU, -1, {MainWorld::shopView, false}},
        {ARCADE, SHOP_ROOM, -1, {MainWorld::arcadeView, false}},
        {CHARACTER, MAIN_MENU, -1, {MainWorld::characterView, false}},
        {QUESTS_ROOM, MAIN_MENU, -1, {MainWorld::questsView, false}},
        // Home glides back from a room, and jumps from anywhere else.
        {MAIN_MENU, ARCADE, -1, {MainWorld::mainMenuView, false}},
        {MAIN_MENU, QUESTS_ROOM, -1, {MainWorld::mainMenuView, false}},
        {MAIN_MENU, LEVEL_COMPLETE, -1, {MainWorld::mainMenuView, true}},
        {MAIN_MENU, LEVEL_SELECT, -1, {MainWorld::mainMenuView, true}},
        {MAIN_MENU, PUZZLE, -1, {MainWorld::mainMenuView, true}},
        // The craft table has a view for each artefact, and none while nothing lies on it.
        {CRAFT, MAIN_MENU, 0, {5, false}},
        {CRAFT, LEVEL_SELECT, 6, {11, true}},
        {CRAFT, MAIN_MENU, -1, {-1, true}},
        {LEVEL_SELECT, MAIN_MENU, -1, {MainWorld::levelSelectView, true}},
        {LEVEL_COMPLETE, LEVEL, -1, {MainWorld::levelCompleteView, true}},
        {LEVEL, LEVEL_SELECT, -1, {-1, true}},
    };
    for (const Case& c : cases) {
        // The two fields are compared apart, so a failure tells a wrong view from a wrong way of
        // moving.
        const MainWorld::ViewMove move = MainWorld::ViewOf(c.menu, c.oldMenu, c.artefact);
        EXPECT_EQ(move.id, c.move.id) << EnumName(c.menu) << " from " << EnumName(c.oldMenu);
        EXPECT_EQ(move.instant, c.move.instant) << EnumName(c.menu) << " from " << EnumName(c.oldMenu);
    }
}

class HubTest : public StoryTest {
protected:
    void StartHub() {
        StartInHub();
        EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), MAIN_MENU);
    }
    static MainWorld& Hub() { return *MainWorld::Instance(); }
    // The rig is the camera's parent and is compared with a view's pivot; the camera itself is
    // compared with the view's camera position.
    static Vec3 RigAt() { return Hub().mainCamera->GetObject().Parent()->Position(); }
    static Vec3 CameraAt() { return Hub().mainCamera->GetObject().Position(); }
    static const RoomView& View(int id) { return *Hub().roomViews[id]; }
};

TEST_F(HubTest, TheCameraGlidesBetweenRoomsAndAChangeOfMindStartsFromWhereItIs) {
    StartHub();
    EXPECT_EQ(Hub().CurrentViewId(), MainWorld::mainMenuView);
    EXPECT_THAT(CameraAt(), Near(View(MainWorld::mainMenuView).CameraPosition()));
    const Vec3 home = View(MainWorld::mainMenuView).PivotPosition();
    const Vec3 arcade = View(MainWorld::arcadeView).PivotPosition();

    UIManager::OnMenuChange.Raise(ARCADE, MAIN_MENU);
    Wait(MainWorld::glideSeconds / 2);
    // Halfway the rig must be more than one unit clear of both ends, which rules out a jump as
    // well as a late start.
    const float halfway = RigAt().x;
    EXPECT_GT(halfway, home.x + 1);
    EXPECT_LT(halfway, arcade.x - 1);
    // The same screen again changes nothing: the glide goes on and ends on time.
    UIManager::OnMenuChange.Raise(ARCADE, ARCADE);
    // Together the two waits make one glide and a little more. Had the repeated event started the
    // glide afresh, the rig would still be on its way here.
    Wait(MainWorld::glideSeconds / 2 + .05f);
    EXPECT_THAT(RigAt(), Near(arcade));
    EXPECT_THAT(CameraAt(), Near(View(MainWorld::arcadeView).CameraPosition()));

    // Off to the shop, and home again halfway: home glides from where the camera was.
    UIManager::OnMenuChange.Raise(SHOP_ROOM, ARCADE);
    Wait(MainWorld::glideSeconds / 2);
    const float turnedAt = RigAt().x;
    UIManager::OnMenuChange.Raise(MAIN_MENU, SHOP_ROOM);
    // A single frame is enough to tell: the rig must still be near where it turned. A glide that
    // began from the shop's view would show as a leap.
    Step();
    EXPECT_NEAR(RigAt().x, turnedAt, 1.5f);
    Wait(MainWorld::glideSeconds + .05f);
    EXPECT_THAT(RigAt(), Near(home));

    // To the craft table of the lantern that stands on it, gliding from home.
    const int craft = MainWorld::firstCraftView + Artefacts::Instance()->ArtefactId();
    ASSERT_EQ(craft, MainWorld::firstCraftView);
    UIManager::OnMenuChange.Raise(CRAFT, MAIN_MENU);
    EXPECT_EQ(Hub().CurrentViewId(), craft);
    Wait(MainWorld::glideSeconds + .05f);
    EXPECT_THAT(RigAt(), Near(View(craft).PivotPosition()));
    // Goes home first, so that the jump to the map below starts from a settled camera.
    UIManager::OnMenuChange.Raise(MAIN_MENU, CRAFT);
    Wait(MainWorld::glideSeconds + .05f);

    // From the map it is there at once.
    UIManager::OnMenuChange.Raise(LEVEL_SELECT, MAIN_MENU);
    // Nothing is stepped between the event and this check, so the jump has to happen inside the
    // event's own handling.
    EXPECT_THAT(RigAt(), Near(View(MainWorld::levelSelectView).PivotPosition()));
    UIManager::OnMenuChange.Raise(MAIN_MENU, LEVEL_SELECT);
    EXPECT_THAT(RigAt(), Near(home));
}

TEST_F(HubTest, TheRobotRisesBesideTheHelpWindowAndTheLevelCompleteScreen) {
    StartHub();
    const Object& robot = Hub().menuCharacter->GetObject();
    EXPECT_FALSE(robot.IsActive());

    Windows::OnWindowOpened.Raise(WindowType::HELP, true);
    EXPECT_TRUE(Hub().IsMenuCharacterShown());
    // Place 1 belongs to the help window and place 0 to the level-complete screen.
    EXPECT_THAT(Hub().menuCharacterContainer->LocalPosition(), Near(Hub().CharacterPositions()[1]));
    Wait(.1f);
    // The robot rises from below: after a tenth of a second it is still more than one unit down,
    // and it ends at height 0 in its container.
    EXPECT_LT(robot.LocalPosition().y, -1);
    Wait(MainWorld::robotRiseSeconds);
    EXPECT_NEAR(robot.LocalPosition().y, 0, 1e-4f);

    Windows::OnWindowOpened.Raise(WindowType::HELP, false);
    Wait(MainWorld::robotDropSeconds / 2);
    // It has to stay active while it drops and is switched off at the end, or it would vanish in
    // mid-movement.
    EXPECT_TRUE(robot.IsActive());
    Wait(MainWorld::robotDropSeconds / 2 + .05f);
    EXPECT_FALSE(robot.IsActive());

    // Beside the level-complete screen it rises at a place of its own.
    UIManager::OnMenuChange.Raise(LEVEL_COMPLETE, LEVEL);
    Wait(MainWorld::robotRiseSeconds + .05f);
    EXPECT_THAT(Hub().menuCharacterContainer->LocalPosition(), Near(Hub().CharacterPositions()[0]));
    EXPECT_TRUE(robot.IsActive());
    // Leaving that screen takes it away at once.
    UIManager::OnMenuChange.Raise(MAIN_MENU, LEVEL_COMPLETE);
    EXPECT_FALSE(robot.IsActive());
}

TEST_F(HubTest, AnAdHidesTheHubCameraOnlyWhileTheHubIsShown) {
    StartHub();
    Object& eye = Hub().mainCamera->GetObject();
    // True marks the start of an ad and false its end.
    Game::OnAdStarted.Raise(true);
    EXPECT_FALSE(eye.IsActive());
    Game::OnAdStarted.Raise(false);
    EXPECT_TRUE(eye.IsActive());

    UIManager::OnMenuChange.Raise(LEVEL, LEVEL_SELECT);
    Game::OnAdStarted.Raise(true);
    // In a level the hub's root object is off, so its camera is hidden anyway and the ad leaves
    // the camera's own flag alone.
    EXPECT_TRUE(eye.IsActive());
    EXPECT_FALSE(Hub().GetObject().IsActive());
}

TEST_F(HubTest, OnATabletTheCameraBacksOffAndTheRobotsPlacesFollowTheScreen) {
    StartHub();
    const RoomView& home = View(MainWorld::mainMenuView);
    // The pivot and the distance are taken before the screen changes, because the view's getters
    // answer for the current ratio.
    const Vec3 pivot = home.PivotPosition();
    const float distance = glm::distance(home.CameraPosition(), pivot);
    const std::vector<Vec3> authored = Hub().menuCharacterPositions;
    EXPECT_THAT(Hub().CharacterPositions()[0], Near(authored[0]));

    // 1024 by 768 is 4:3. The new size takes effect for the views once CheckRatio has run.
    The<Screen>().size = {1024, 768};
    ResolutionManager::CheckRatio();
    ASSERT_EQ(ResolutionManager::ScreenRatio(), ResolutionManager::RatioType::Tablet);
    EXPECT_THAT(home.PivotPosition(), Near(pivot + home.tabletAdjustPosition));
    // The adjustment is a fraction of the phone distance: 0.2, for example, would put the camera
    // 1.2 times as far away.
    EXPECT_NEAR(glm::distance(home.CameraPosition(), home.PivotPosition()),
                distance * (1 + home.tabletCameraAdjustPercentage), .05f);
    // The camera is where the view now has it, and still looks along the same line.
    EXPECT_THAT(CameraAt(), Near(home.CameraPosition()));
    // About 2.47, the factor by which both places move in depth on a screen 1024 wide.
    const float narrow = 2532.f / 1024;
    const std::vector<Vec3>& places = Hub().CharacterPositions();
    EXPECT_THAT(places[0], support::Near(authored[0].x + .88f, authored[0].y, authored[0].z * narrow));
    // Place 1 scales sideways with the screen's ratio, 1.33 over the base ratio, whereas place 0
    // above moves by a fixed .88. Heights stay as authored.
    EXPECT_THAT(places[1], support::Near(authored[1].x * (1024.f / 768) / ResolutionManager::baseRatio, authored[1].y,
                                         authored[1].z * narrow));
}

TEST_F(HubTest, ThePortalSparksWhileTheMainMenuIsUpAndStopsOnceItIsLeft) {
    StartHub();
    const ParticleEffect& sparks = *Hub().portalElectricity;
    // Counts the discharges that begin within so many seconds.
    const auto discharges = [&](float seconds) {
        int count = 0;
        bool was = sparks.IsAlive();
        for (float t = 0; t < seconds; t += 1.f / 60) {
            Step();
            // Counts the change from quiet to alive, so a discharge that lasts many frames counts
            // once and one already under way at the start not at all.
            count += sparks.IsAlive() && !was;
            was = sparks.IsAlive();
        }
        return count;
    };
    const Vec2 every = Hub().portalElectricityFrequency;
    // The time holds two of the longest gaps and a shortest one to spare, so two discharges must
    // begin however the gaps fall.
    EXPECT_GE(discharges(every.x + 2 * every.y), 2);

    UIManager::OnMenuChange.Raise(SHOP_ROOM, MAIN_MENU);
    // Gives the change of screen a second to take effect before the counting starts.
    Wait(1);
    EXPECT_EQ(discharges(2 * every.y), 0);
}

TEST_F(MainWorldTest, TheHubAndItsRobotShowOnlyBehindMenus) {
    Start();
    AwaitUncovered();
    // The eyes sit deep inside the robot, so their being shown depends on each object above them,
    // the hub included.
    const Object& eyes = Find("MainWorld/Workshop/Wick/Rig/Feet/Hips/Neck/Head/HeadMesh/Eyes");
    UIManager::OnMenuChange.Raise(CINEMATIC, MAIN_MENU);
    EXPECT_FALSE(eyes.IsShown());

    UIManager::OnMenuChange.Raise(MAIN_MENU, NONE);
    EXPECT_TRUE(eyes.IsShown());
    EXPECT_EQ(The<Scenes>().Active().Name(), "MainWorld");

    UIManager::OnMenuChange.Raise(CINEMATIC, MAIN_MENU);
    EXPECT_FALSE(MainWorld::Instance()->GetObject().IsShown());
}

TEST_F(MainWorldTest, ThePlainestQualityShowsTheHubWithoutEffects) {
    Start();
    AwaitUncovered();
    UIManager::OnMenuChange.Raise(MAIN_MENU, NONE);
    Camera& eye = *MainWorld::Instance()->mainCamera;
    // The order goes up from 0 and back down to it, so the effects must also be switched off again
    // after having been on.
    for (const int quality : {0, 2, 1, 0}) {
        Model::SetData(Model::QUALITY_LEVEL, quality, false);
        // The new level is applied by this call, on the hub that is already up.
        Quality::Instance()->UpdateQuality();
        EXPECT_EQ(eye.postProcessing, quality > 0) << quality;
    }
}

}  // namespace
}  // namespace orvex
