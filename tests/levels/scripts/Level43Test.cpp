/*
 * Plays the script of level 43 in a small room, calling its handlers directly and judging it by
 * the actions it raises and by which robots and wall show. The fixture's constructor has already
 * entered the room, so the first robot and its first action precede a test's own lines. Actions()
 * empties its list as it returns it, so a bare call throws away what came before. Three of the
 * tests break the bazooka first, which ends the alternating aim and leaves the list to the step
 * under test.
 */
#include "ScriptTest.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "levels/drag/Rotator.h"
#include "levels/mechanisms/Gun.h"
#include "levels/props/Hover.h"
#include "levels/scripts/Level43.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* script = "{hydrant: Hydrant, swatRobotPrefab: SwatRobot, swatLaserWall: LaserWall}";

// A robot's rules wait for a copy; its head's listen wherever it is.
constexpr const char* room = R"(
  SwatRobot:
    active: false
    Animator: {parameters: {Aim: 0}, states: {Idle: {}}}
    Hover: {doHover: false}
    rules: [{when: root.Action == 2, call: StartHover, disabled: true}]
    objects:
      Head: {Hover: {doHover: false}, rules: [{when: root.Action == 2, call: StartHover}]}
  LaserWall: {active: false, BoxCollider: {size: [2, 2, .1]}, LaserWall: {}}
  Hydrant: {at: [2, 0, 0], shapes: [{box: .4}], Rotator: {}}
)";

class Level43Test : public support::ScriptTest {
protected:
    Level43Test() {
        Enter(43, script, room);
        swat = &Script<Level43>();
    }

    // The template shares its name with the copies and is inactive in the room. The search takes
    // in hidden objects, and IsShown then leaves the template out.
    std::vector<Object*> Robots() const {
        std::vector<Object*> shown;
        for (Object* robot : FindObjects("SwatRobot", Hidden::Include)) {
            if (robot->IsShown()) shown.push_back(robot);
        }
        return shown;
    }
    // The room starts the wall inactive, so true means that the script has raised it.
    bool WallUp() const { return Find("LaserWall").IsActive(); }

    Level43* swat = nullptr;
};

TEST_F(Level43Test, ARobotComesInBehindItsWallAndAimsAtTheTwoTargetsByTurnsUntilTheBazookaBreaks) {
    EXPECT_THAT(Actions(), ElementsAre("Action 1"));
    const std::vector<Object*> robots = Robots();
    ASSERT_EQ(robots.size(), 1u);
    EXPECT_EQ(swat->lastSpawnedRobot, robots.front()->Get<Animator>());
    EXPECT_TRUE(WallUp());

    Wait(5.1f);
    EXPECT_THAT(Actions(), ElementsAre("Action 2"));
    // The copy's own rules were switched on, and its head's listen too; the template's stay off.
    EXPECT_TRUE(robots.front()->Get<Hover>()->doHover);
    EXPECT_TRUE(robots.front()->FindChild("Head")->Get<Hover>()->doHover);
    EXPECT_FALSE(swat->swatRobotPrefab->GetObject().Get<Hover>()->doHover);
    Wait(5);
    EXPECT_THAT(Actions(), ElementsAre("Action 1"));

    // Ten seconds were enough above for both targets to come round, so eleven silent ones show
    // that the aiming has stopped.
    swat->BazookaBroken();
    Wait(11);
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(Level43Test, ABrokenRobotIsFollowedByAnotherAndTheMovedDumpsterSendsTheWeakShotOnce) {
    swat->BazookaBroken();
    Actions();
    Wait(2.5f);
    swat->RobotBroken();
    EXPECT_FALSE(WallUp());
    EXPECT_FALSE(swat->robotArrived);
    EXPECT_FALSE(swat->lastSpawnedRobot);
    // The broken robot is gone within 5.1 seconds and its successor is not there yet; that one
    // shows by 7.6.
    Wait(5.1f);
    EXPECT_TRUE(Robots().empty());
    Wait(2.5f);
    ASSERT_EQ(Robots().size(), 1u);
    EXPECT_TRUE(WallUp());

    // With no robot about, the dumpster calls one at once in place of the one that was due.
    swat->RobotBroken();
    swat->DumpsterMoved();
    EXPECT_TRUE(swat->lastSpawnedRobot);
    EXPECT_FALSE(WallUp());
    // The shot waits for the new robot: nothing at 1.9 seconds, "Action 3" by 2.1.
    Wait(1.9f);
    EXPECT_THAT(Actions(), IsEmpty());
    Wait(.2f);
    EXPECT_THAT(Actions(), ElementsAre("Action 3"));
    // This passes the 7.6 seconds at which the robot due after the break would have come. A second
    // robot here would mean that its call was left pending.
    Wait(6);
    EXPECT_EQ(Robots().size(), 1u);

    swat->RobotBroken();
    Wait(10);
    EXPECT_EQ(Robots().size(), 1u);
    EXPECT_TRUE(swat->robotArrived);
    EXPECT_FALSE(WallUp());
    swat->DumpsterMoved();
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(Level43Test, ARobotInPlaceTakesTheWeakShotAsSoonAsTheDumpsterMovesAndNoOtherIsCalled) {
    swat->BazookaBroken();
    Actions();
    Wait(2.1f);
    ASSERT_TRUE(swat->robotArrived);

    swat->DumpsterMoved();
    EXPECT_THAT(Actions(), ElementsAre("Action 3"));
    EXPECT_FALSE(WallUp());
    EXPECT_FALSE(swat->IsCallPending("SpawnSwatRobot"));
    Wait(3);
    EXPECT_EQ(Robots().size(), 1u);
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(Level43Test, TheBrokenHydrantSnapsRoundOnceWithinItsThresholdOfTheHalfTurn) {
    swat->BazookaBroken();
    Actions();
    Rotator& hydrant = Get<Rotator>("Hydrant");
    // Within reach of the rest angle, but HydrantBroken has not been called yet, so the update
    // must leave it alone.
    hydrant.targetAngle = 170;
    swat->OnHydrantUpdate();
    EXPECT_EQ(hydrant.targetAngle, 170);

    struct Case {
        float angle;
        float after;
        bool snaps;
    };
    // Whole turns before count for nothing, and one standing at the rest already snaps where it is.
    const Case cases[] = {
        {100, 100, false}, {160, 179, true},   {150, 150, false}, {204, 204, false},
        {203, 179, true},  {-190, -181, true}, {539, 539, true},  {-541, -541, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.angle);
        // A snap clears checkHydrant, so each case has to arm it again.
        swat->HydrantBroken();
        hydrant.targetAngle = test.angle;
        swat->OnHydrantUpdate();
        EXPECT_EQ(hydrant.targetAngle, test.after);
        // For 539 and -541 the angle stays the same, and the action and the cleared flag are what
        // show the snap.
        EXPECT_EQ(Actions(), test.snaps ? std::vector<std::string>{"Action 0"} : std::vector<std::string>{});
        EXPECT_EQ(swat->checkHydrant, !test.snaps);
    }
    hydrant.targetAngle = 170;
    swat->OnHydrantUpdate();
    EXPECT_EQ(hydrant.targetAngle, 170);
}

}  // namespace
}  // namespace orvex
