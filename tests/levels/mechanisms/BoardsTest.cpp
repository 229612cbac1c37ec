/*
 * Builds small boards from inline YAML, plays them, and checks what they report, where their
 * pieces come to rest and when they offer a hint. A test loads its board, drives it with taps at
 * world positions or with direct calls on a component, lets time pass, and then compares component
 * fields and transforms with worked-out values. Reports() covers what has happened since it was
 * last read, so the place of each reading matters as much as its value. The closing test loads
 * settings that must be refused and looks for a telling phrase in the message.
 */
#include "core/MaterialStyle.h"
#include "core/level/GameCamera.h"
#include "engine/render/Camera.h"
#include "levels/mechanisms/LaneShooterGame.h"
#include "levels/mechanisms/Pipes.h"
#include "levels/mechanisms/SquaresDisplay.h"
#include "levels/mechanisms/ToggleMechanism.h"
#include "levels/mechanisms/Totem.h"
#include "support/game/MechanismTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Boards = support::MechanismTest;

TEST_F(Boards, APipeAlwaysTurnsOnwardsAndIgnoresTapsWhileItDoes) {
    LoadBoard("{Board: {Pipes: {correctPipes: [Bar]}}, Bar: {Pipe: {maxRotations: 2}, BoxCollider: {}}}");
    // Read after loading, as the pipe may start in either of its two rotations; the check below is
    // relative to this direction.
    const Vec3 start = Find("Bar").Right();
    Tap();
    Play({{0, 0}, {0, 0}});
    // Both are unit vectors, so a pipe that had not moved would be 2 away and one a quarter turn
    // on about 1.41; the tolerance only absorbs rounding.
    EXPECT_LT(glm::distance(Find("Bar").Right(), -start), 0.001f);
    EXPECT_EQ(Reports(), 1);
}

TEST_F(Boards, OnlyAPipeAwayFromHomeIsHinted) {
    LoadBoard("{Board: {Pipes: {correctPipes: [Bar]}}, Bar: {Pipe: {maxRotations: 2}, BoxCollider: {}}}");
    const auto& pipe = Get<Pipe>("Bar");
    const auto& board = Get<Pipes>("Board");
    // With two rotations a single tap brings a pipe that starts away from 0 back to it, so both
    // starts meet at the same state.
    if (pipe.rotation != 0) Play({{0, 0}});
    ASSERT_EQ(pipe.rotation, 0);
    EXPECT_FALSE(pipe.HintEnabled());
    EXPECT_FALSE(board.HintEnabled());
    Play({{0, 0}});
    EXPECT_TRUE(pipe.HintEnabled());
    EXPECT_TRUE(board.HintEnabled());
}

TEST_F(Boards, ABoardWaitingForItsStartIsNotHintedUntilItsPipesAreLive) {
    LoadBoard("{Board: {Pipes: {correctPipes: [Bar]}}, Bar: {Pipe: {maxRotations: 2}, BoxCollider: {}}}");
    auto& pipe = Get<Pipe>("Bar");
    const auto& board = Get<Pipes>("Board");
    // The pipe must be away from 0 here, or the missing hint below would prove nothing about the
    // pipe being disabled.
    if (pipe.rotation == 0) Play({{0, 0}});
    ASSERT_NE(pipe.rotation, 0);
    // No tap falls between the two checks, so the change of hint can come from Enable alone.
    pipe.Enable(false);
    EXPECT_FALSE(board.HintEnabled());
    pipe.Enable(true);
    EXPECT_TRUE(board.HintEnabled());
}

TEST_F(Boards, TogglesRefusePressesWhileLinkedOnesMoveAndSkipReportsOnce) {
    LoadBoard(R"(Board: {ToggleMechanism: {toggles: [A, B], hintSeen: true}}
  A: {ToggleBase: {statesCount: 3, enabledState: -1, connectedToggles: [B]}, Touchable: {disableOnTouch: false}, BoxCollider: {}}
  B: {at: [2, 0, 0], ToggleMove: {statePositions: [[2, 0, 0], [2, 1, 0]], currentState: 1}, Touchable: {disableOnTouch: false}, BoxCollider: {}})");
    const auto states = [&] { return std::pair(Get<ToggleBase>("A").currentState, Get<ToggleBase>("B").currentState); };
    Play({{2, 0}});
    EXPECT_EQ(states(), std::pair(0, 1)) << "B is not in its enabled state";
    // The first press moves both toggles, A from 0 to 1 and B from 1 to 0; the one that follows it
    // straight away must change nothing.
    Tap();
    Play({{0, 0}});
    EXPECT_EQ(states(), std::pair(1, 0)) << "B was still moving";
    // Both presses count now: A goes 1, 2 and round to 0 of its three states, while B goes 0, 1, 0
    // of its two.
    Play({{0, 0}, {0, 0}});
    EXPECT_EQ(states(), std::pair(0, 0));
    EXPECT_EQ(Reports(), 0);

    auto& board = Get<ToggleMechanism>("Board");
    EXPECT_TRUE(board.HintEnabled());
    // Two skips and a further press may move each toggle on by one state in all, and the count
    // below covers the three together.
    board.Skip();
    board.Skip();
    Play({{0, 0}});
    EXPECT_EQ(states(), std::pair(1, 1));
    EXPECT_EQ(Find("B").Position(), Vec3(2, 1, 0));
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(board.HintEnabled());
}

TEST_F(Boards, ATotemSwapsAtAFullRodAndTakesObjectsDuringPlay) {
    // Three rings are made but two are listed in totemObjects, which leaves Ring2 to be added by
    // hand later. Short holds a single ring and starts full.
    LoadBoard(R"(Board: {Totem: {rods: [Tall, Short], totemObjects: [Ring0, Ring1], correctOrder: [0, 1, 2]}}
  Tall: {TotemRod: {initialObjectIds: [0]}, Touchable: {disableOnTouch: false}, BoxCollider: {}}
  Short: {at: [2, 0, 0], TotemRod: {capacity: 1, initialObjectIds: [1]}, Touchable: {disableOnTouch: false}, BoxCollider: {}}
  Ring: {copies: 3, TotemObject: {}})");
    // The three taps lift Ring0, put it back and lift it again.
    Play({{0, 0}, {0, 0}, {0, 0}});
    EXPECT_FLOAT_EQ(Find("Ring0").Position().y, 3.35f) << "put back, it can be lifted again";
    // Short has no room for the lifted Ring0, so Ring0 returns to Tall and Ring1 comes up from
    // Short in its place.
    Tap({2, 0});
    Play({{0, 0}});
    EXPECT_EQ(Find("Ring0").Position(), Vec3(0));
    EXPECT_FLOAT_EQ(Find("Ring1").Position().y, 1.35f) << "the second tap came too soon";
    Play({{0, 0}, {0, 0}});
    EXPECT_EQ(Reports(), 0);

    // The order names three rings, so the two in play until now could not complete it.
    Get<Totem>("Board").AddObject(&Get<TotemObject>("Ring2"), 0);
    Play({{0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(Find("Ring1").Position(), Vec3(0, 1, 0));
    EXPECT_EQ(Find("Ring2").Position(), Vec3(0, 2, 0));
    EXPECT_EQ(Reports(), 1);
}

TEST_F(Boards, TheBossTurnsAtThePlayerAndTheEdgesUntilItsFifthHit) {
    LoadBoard("{Board: {LaneShooterGame: {player: Ship, boss: Boss}}, Ship: {}, Boss: {}}");
    auto& game = Get<LaneShooterGame>("Board");
    game.GoRight();
    Wait(0.5f);
    std::vector<int> lanes;
    for (int step = 0; step < 4; ++step) {
        // The readings fall about 0.5, 1.5, 2.5 and 3.5 seconds after GoRight, and the boss is in
        // another lane at each.
        Wait(step == 0 ? 0 : 1);
        lanes.push_back(game.bossPosition);
    }
    EXPECT_THAT(lanes, ElementsAre(1, 0, 1, 0));

    game.StartGame();
    game.GoLeft();
    game.GoLeft();
    Wait(0.9f);
    EXPECT_FLOAT_EQ(Find("Ship").Position().x, 0.07f);
    EXPECT_EQ(game.bossPosition, 1) << "cornered, it has to cross the player's lane";

    for (int hit = 0; hit < 5; ++hit) game.BossHit();
    Wait(1);
    // At this same spacing the boss changed lane on every reading before, so three equal ones show
    // that it has stopped.
    for (int second = 0; second < 3; ++second) {
        Wait(1);
        EXPECT_EQ(game.bossPosition, 2);
    }
}

TEST_F(Boards, ADisplayIgnoresItsFrameAndASquareThatIsStillFading) {
    LoadBoard(R"(Fill: {active: false, MaterialStyle: {}}
  Board:
    turn: [0, 50, 0]
    SquaresDisplay: {squareFill: Fill, solvedSquares: [[1, 1]]}
    Touchable: {disableOnTouch: false}
    BoxCollider: {size: [6, 5, .1]}
    rules: [{when: PointerDown, call: DisplayPressed, repeat: true}])");
    // The board is turned 50 degrees, so a spot given in its own plane has to be carried into the
    // world before it can be tapped: x 1.52 lands near 0.98.
    const auto spot = [&](float x, float y) { return Vec2(Find("Board").ToWorld({x, y, 0})); };
    // Columns lie 0.76 apart, with column 1 at -0.76 and column 4 at 1.52. So x -2.28 and 2.28 are
    // where columns -1 and 5 would be: inside the collider, but on the frame.
    Play({spot(-2.28f, 0), spot(-0.76f, 1.54f), spot(2.28f, 0)});
    EXPECT_EQ(Reports(), 0);
    Tap(spot(-0.76f, 0));
    // This second press lands on the same square while it fades in; if it counted, the square
    // would be cleared again.
    Play({spot(-0.76f, 0)});
    EXPECT_EQ(Get<MaterialStyle>("Square11").color.a, 1);
    // Empties the recorded actions, so that the counts below start from the solved board.
    Actions();

    Play({spot(1.52f, -0.74f)});
    EXPECT_EQ(Get<MaterialStyle>("Square24").color.a, 1);
    EXPECT_EQ(Reports(), 0);
    // Pressing the extra square again clears it, which leaves just the solved one and brings a new
    // report.
    Play({spot(1.52f, -0.74f)});
    EXPECT_EQ(Reports(), 1);
}

TEST_F(Boards, ValuesOutOfRangeAreMistakes) {
    // Each entry pairs a faulty setting with words that its message must contain. An object that
    // names itself as its own rod or toggle keeps a case to one line; with one rod, for instance,
    // correctPole 1 is already past the end.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Pipe: {maxRotations: 0}", "maxRotations"},
        {"ToggleBase: {statesCount: 0}", "statesCount"},
        {"ToggleMove: {statePositions: [0]}", "statePositions"},
        {"{ToggleMechanism: {toggles: [self]}, ToggleBase: {}}", "needs a Touchable"},
        {"{ToggleMechanism: {toggles: [self]}, ToggleBase: {}, Touchable: {}}", "disableOnTouch: false"},
        {"{Totem: {rods: [self]}, TotemRod: {}, Touchable: {}}", "disableOnTouch: false"},
        {"{Totem: {rods: [self], correctPole: 1}, TotemRod: {}}", "correctPole"},
        {"{Totem: {rods: [self]}, TotemRod: {initialObjectIds: [0]}}", "no object 0"},
        {"LaneShooterGame: {positionLanes: 1}", "two lanes"},
        {"SquaresDisplay: {solvedSquares: [[3, 0]]}", "row 0 to 2"},
    };
    for (const auto& [yaml, words] : mistakes) EXPECT_THAT(MistakeIn(yaml), HasSubstr(words));
}

}  // namespace
}  // namespace orvex
