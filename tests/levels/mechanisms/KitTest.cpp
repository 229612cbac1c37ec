/*
 * Loads ready-made mechanism templates by name and checks the promises that they share. A skipped
 * template must light its beacon, report exactly once and stop asking for hints, while one that
 * still waits for its start signal must ignore the skip. The helpers initialise and skip whatever
 * mechanisms a template's tree contains, so the tests need no knowledge of its insides. The
 * semaphore gets a test of its own, which compares the directions of its levers and arms in world
 * space.
 */
#include <fmt/core.h>

#include "core/level/LogicObject.h"
#include "core/pieces/IHintable.h"
#include "levels/drag/Snap.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;

using Kit = support::PieceTest;

/// The kit's templates whose mechanisms can solve themselves, and whether they have a beacon to light.
constexpr std::pair<const char*, bool> skippable[] = {
    {"Mechanisms/CombinationLock", true}, {"Mechanisms/WordLock", true},       {"Mechanisms/ChargeColumn", true},
    {"Mechanisms/LightsConsole", true},   {"Mechanisms/Switchboard", true},    {"Mechanisms/PipeBoard", true},
    {"Mechanisms/Totem", true},           {"Mechanisms/SquaresDisplay", true}, {"Mechanisms/LaneShooter", true},
    {"Mechanisms/DotBoard", true},        {"Mechanisms/Lockpick", true},       {"Mechanisms/Mixer", true},
    {"Mechanisms/Semaphore", true},       {"Mechanisms/Maze", false},          {"Pieces/Puck", false},
};

std::string NameOf(std::string_view kit) {
    // Keeps what follows the slash, so "Pieces/Puck" gives "Puck". Without a slash, find returns
    // npos, and adding 1 wraps it to 0, which keeps the whole string.
    return std::string(kit.substr(kit.find('/') + 1));
}

/// Its actions, with any data.
int Reports(const std::vector<std::string>& actions, const std::string& name) {
    const std::string action = name + ".Action";
    // The space keeps longer names out: for "Totem", both "Totem.Action" and "Totem.Action 2"
    // count, but "Totem.Actions" does not.
    return std::ranges::count_if(
        actions, [&](const std::string& line) { return line == action || line.starts_with(action + " "); });
}

void InitMechanisms(Object& board) {
    // Mechanisms on inactive objects are initialised too, and SkipAll reaches the same ones.
    for (LogicObject* mechanism : board.GetAllInTree<LogicObject>(Hidden::Include)) mechanism->Init();
}

void SkipAll(Object& board) {
    for (ISkippable* mechanism : board.GetAllInTree<ISkippable>(Hidden::Include)) mechanism->Skip();
}

TEST_F(Kit, ASkippedTemplateLightsItsBeaconAsPlayDoes) {
    for (const auto& [kit, hasBeacon] : skippable) {
        const std::string name = NameOf(kit);
        LoadPieces(fmt::format("{}: {{use: {}}}", name, kit));
        Object& board = Find(name);
        InitMechanisms(board);
        Wait(0.5f);
        if (hasBeacon) {
            // Checked before the skip as well, since a glow that was on from the start would
            // satisfy the later check by itself.
            EXPECT_FALSE(Find(fmt::format("{}/Beacon/Glow", name)).IsActive()) << kit;
        }
        // Reading the actions here also empties them, so the count after the skips holds nothing
        // from the start-up.
        EXPECT_EQ(Reports(Actions(), name), 0) << kit;
        // Twice, as a second skip must find nothing left to do.
        SkipAll(board);
        SkipAll(board);
        // Gives whatever the skips set moving time to finish before the beacon and the reports are
        // read.
        Wait(2);
        if (hasBeacon) {
            EXPECT_TRUE(Find(fmt::format("{}/Beacon/Glow", name)).IsActive()) << kit;
        }
        EXPECT_EQ(Reports(Actions(), name), 1) << kit;
        // Or the hints would lead back to it for ever.
        for (const IHintable* mechanism : board.GetAllInTree<IHintable>(Hidden::Include)) {
            // Other pieces in the tree may offer hints as well; the cast gives null for those that
            // are no LogicObject, and they are passed over.
            if (dynamic_cast<const LogicObject*>(mechanism)) {
                EXPECT_FALSE(mechanism->HintEnabled()) << kit;
            }
        }
    }
}

TEST_F(Kit, ADeadTemplateDoesNotSolveItself) {
    for (const char* kit : {"PipeBoard", "Totem", "SquaresDisplay", "LaneShooter", "Lockpick", "Mixer"}) {
        // Doubled braces come out as single ones, and {0} puts the template's name in twice. The
        // board waits for Power.Action, which nothing here fires, so it stays dead throughout.
        LoadPieces(fmt::format(
            "{{{0}: {{use: Mechanisms/{0}, with: {{start: Power.Action}}}}, Power: {{GameObjectBehaviour: {{}}}}}}",
            kit));
        Object& board = Find(kit);
        InitMechanisms(board);
        Wait(0.5f);
        SkipAll(board);
        Wait(2);
        EXPECT_FALSE(Find(fmt::format("{}/Beacon/Glow", kit)).IsActive()) << kit;
        EXPECT_EQ(Reports(Actions(), kit), 0) << kit;
    }
}

TEST_F(Kit, TheSemaphoresArmsPointAsItsLeversDoAndItOpensOnlyAtItsCode) {
    LoadPieces("Semaphore: {use: Mechanisms/Semaphore, with: {code: [1, 5]}}");
    InitMechanisms(Find("Semaphore"));
    Wait(0.5f);
    // Down the arm, from its pivot, in the world: the frame and the mast face the same way.
    const auto pointing = [&](std::string_view part, int i) {
        // An arm hangs down from its pivot at rest, so the way it points is the reverse of its up
        // direction.
        return Find(fmt::format("Semaphore/{}{}", part, i)).Up() * -1.f;
    };
    const auto apart = [](Vec3 a, Vec3 b) { return glm::length(a - b); };
    const auto set = [&](int left, int right) {
        Get<Snap>("Semaphore/Lever0").SetPosition(left, true);
        Get<Snap>("Semaphore/Lever1").SetPosition(right, true);
        // The levers jump to their stops at once; the arms get a second to follow.
        Wait(1);
    };
    struct Case {
        int left, right;
        Vec3 leftPoints, rightPoints;
        bool opens;
    };
    // Stops count clockwise from hanging down, as the front sees them, and x runs right from the front.
    const Vec3 down{0, -1, 0}, up{0, 1, 0}, left{-1, 0, 0}, right{1, 0, 0};
    // The square root of a half, about 0.707, gives the slanting directions length 1, like the
    // vectors that they are compared with.
    const float diagonal = std::sqrt(.5f);
    const Vec3 lowLeft{-diagonal, -diagonal, 0}, highRight{diagonal, diagonal, 0};
    // A stop is 45 degrees, so 2 points left, 4 up and 5 to the upper right. The code's own
    // numbers the wrong way round, 5 and 1, must not open it, nor must a right left arm alone. The
    // code comes last, so the beacon can be checked after the loop.
    const Case cases[] = {
        {0, 0, down, down, false},         {2, 6, left, right, false}, {4, 4, up, up, false},
        {5, 1, highRight, lowLeft, false}, {1, 4, lowLeft, up, false}, {1, 5, lowLeft, highRight, true},
    };
    EXPECT_NEAR(apart(pointing("Mast/Arm", 0), down), 0, 1e-3f) << "both arms hang at rest";
    for (const Case& c : cases) {
        set(c.left, c.right);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(apart(pointing("Mast/Arm", i), pointing("Lever", i)), 0, 1e-3f) << c.left << c.right << i;
        }
        EXPECT_NEAR(apart(pointing("Mast/Arm", 0), c.leftPoints), 0, 1e-3f) << c.left;
        EXPECT_NEAR(apart(pointing("Mast/Arm", 1), c.rightPoints), 0, 1e-3f) << c.right;
        // Each reading covers the current case alone, because the one before it emptied the
        // actions.
        EXPECT_EQ(Reports(Actions(), "Semaphore") > 0, c.opens) << c.left << c.right;
    }
    EXPECT_TRUE(Find("Semaphore/Beacon/Glow").IsActive());
}

}  // namespace
}  // namespace orvex
