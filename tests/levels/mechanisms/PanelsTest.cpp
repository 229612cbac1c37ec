/*
 * Plays the mechanisms that sit in a panel, such as locks, a charge column, a dot board, a lamp
 * console, a lockpick, a telegraph key and a mixer, through taps, dial positions and simulated
 * time. A test loads its objects from YAML, moves the pieces and reads back the symbols, colours,
 * sounds and reports that follow. Loading discards the actions that it raised, and each reading of
 * the reports starts a new count, so checks in a test depend on their order. Boards that several
 * tests need are built by helpers or kept as constants, and the last test covers settings that
 * must be refused.
 */
#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/level/GameCamera.h"
#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/text/Text.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Slider.h"
#include "levels/drag/Snap.h"
#include "levels/mechanisms/ChargeMechanism.h"
#include "levels/mechanisms/CombinationLock.h"
#include "levels/mechanisms/DotConnect.h"
#include "levels/mechanisms/LightsConsole.h"
#include "levels/mechanisms/Lockpick.h"
#include "levels/mechanisms/MixerMachine.h"
#include "levels/mechanisms/TelegraphKey.h"
#include "support/game/MechanismTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Locks, consoles and the other mechanisms that sit in a panel.
class Panels : public support::MechanismTest {
protected:
    void LoadBoard(std::string_view objects) {
        MechanismTest::LoadBoard(objects);
        // Drops the actions raised while loading, so the first Reports() of a test counts only
        // what the test did.
        Actions();
    }

    void Turn(std::string_view dial, int position) {
        // The position is the number of a stop, not a symbol: on dial B below, with symbols [5, 3,
        // 0, 1], stop 2 shows 0. The frames after it give the lock time to take in the change.
        Get<Snap>(dial).SetPosition(position, true);
        Step(2);
    }

    static bool IsHeard(std::string_view sound) { return Sounds::Instance()->IsPlaying(sound); }
};

/// Two dials and a wheel.
std::string Dials(std::string_view combination = "[2, 0, 1]") {
    // The combination holds symbol values for the dials and an index for the wheel: [2, 0, 1]
    // wants A on its 2, B on its 0 and C on its second letter, "B". Likewise B's initialSymbol 3
    // is a value, found at stop 1.
    return fmt::format(R"(Board: {{CombinationLock: {{combination: {}, components: [A, B, C], hintSeen: true}}}}
  A: {{Rotator: {{}}, Snap: {{}}, RotatorSymbol: {{symbols: [0, 1, 2]}}, BoxCollider: {{}}}}
  B: {{at: [2, 0, 0], Rotator: {{}}, Snap: {{}}, RotatorSymbol: {{symbols: [5, 3, 0, 1], initialSymbol: 3}}, BoxCollider: {{}}}}
  C: {{at: [4, 0, 0], Touchable: {{disableOnTouch: false}}, BoxCollider: {{}}, TextSymbol: {{text: Label, symbols: [A, B, C]}}}}
  Label: {{WorldText: {{}}}})",
                       combination);
}

TEST_F(Panels, ALockOfDialsAndWheelsOpensOnItsCodeOnceAndLocksItsPieces) {
    LoadBoard(Dials());
    auto& lock = Get<CombinationLock>("Board");
    // HintPiece() gives null once no piece is wrong, which shows here as "none".
    const auto hinted = [&] { return lock.HintPiece() ? lock.HintPiece()->GetObject().name : "none"; };
    EXPECT_EQ(Get<Snap>("B").snapPosition, 1);
    // Four symbols share a full turn, so stop 1 stands at 360 / 4 = 90 degrees.
    EXPECT_NEAR(Get<Rotator>("B").currentAngle, 90, 0.01f) << "it starts on its symbol";
    EXPECT_EQ(lock.components[1]->GetObject().Get<CombinationSymbolBase>()->Symbol(), 3);
    EXPECT_TRUE(lock.HintEnabled());
    EXPECT_FALSE(Get<Rotator>("A").HintEnabled()) << "the lock offers the hint";
    EXPECT_EQ(hinted(), "A") << "in its view, a hint points at the first piece that is wrong";

    Turn("A", 2);
    EXPECT_EQ(hinted(), "B");
    Turn("B", 2);
    EXPECT_EQ(hinted(), "C");
    EXPECT_EQ(Reports(), 0);
    // The lock moves a wheel on when it is told that it has changed.
    lock.SymbolChanged(2);
    // A and B are right already, so the wheel's step from its first letter to its second completes
    // the code.
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(Get<Text>("Label").text, "B");
    EXPECT_FALSE(Get<Rotator>("A").isEnabled);
    EXPECT_FALSE(lock.HintEnabled());
    EXPECT_EQ(hinted(), "none");
    // An open lock has nothing left to skip, so no second report may come.
    lock.Skip();
    EXPECT_EQ(Reports(), 0);
}

TEST_F(Panels, SkippingALockOfDialsAndWheelsSetsThemAndReportsOnce) {
    LoadBoard(Dials());
    auto& lock = Get<CombinationLock>("Board");
    lock.Skip();
    // The skip moves the dials through their snaps, and the lock hears of those in the frames that
    // follow, so its state is read only after them.
    Step(3);
    EXPECT_TRUE(lock.unlocked) << "the snaps that the skip caused find the code whole";
    EXPECT_EQ(Get<Snap>("A").snapPosition, 2);
    EXPECT_EQ(Get<Text>("Label").text, "B");
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(Get<Touchable>("C").isEnabled);
}

TEST_F(Panels, AWheelLockWhoseWheelsStayUsableClosesAgain) {
    LoadBoard(
        R"(Board: {CombinationLock: {combination: [1, 2], components: [A, B], componentAction: PointerUp, disableOnComplete: false}}
  A: {Touchable: {disableOnTouch: false}, BoxCollider: {}, TextSymbol: {symbols: [X, Y, Z]}}
  B: {at: [2, 0, 0], Touchable: {disableOnTouch: false}, BoxCollider: {}, TextSymbol: {symbols: [X, Y, Z], initialSymbol: 2}})");
    auto& lock = Get<CombinationLock>("Board");
    // Unlike the lock of dials above, this board does not set hintSeen.
    EXPECT_FALSE(lock.HintEnabled()) << "no clue seen yet";
    const auto tap = [&](Vec2 at) {
        Tap(at);
        Step();
    };
    // B starts on index 2 and is right from the beginning, so A decides alone. Its four taps take
    // it through 1, 2, 0 and 1: open, closed, still closed, open again.
    tap({0, 0});
    EXPECT_TRUE(IsHeard("beep1"));
    EXPECT_TRUE(lock.unlocked);
    tap({0, 0});
    EXPECT_FALSE(lock.unlocked);
    tap({0, 0});
    tap({0, 0});
    EXPECT_TRUE(lock.unlocked);
    // One report for each change of state: opened, closed and opened.
    EXPECT_EQ(Reports(), 3);
}

TEST_F(Panels, AnEndlessDialReadsTheFaceThatItHasSnappedTo) {
    LoadBoard(R"(Board: {CombinationLock: {combination: [5], components: [Drum]}}
  Drum:
    Rotator: {}
    Snap: {}
    RotatorSymbolDynamic: {symbols: [4, 5, 6], symbolObjects: [Four, Five, Six]}
    objects: {Four: {}, Five: {}, Six: {}})");
    auto& drum = Get<RotatorSymbolDynamic>("Drum");
    auto& rotator = Get<Rotator>("Drum");
    const auto shown = [&] {
        std::vector<bool> faces;
        for (const char* face : {"Four", "Five", "Six"}) faces.push_back(Find(face).IsActive());
        return faces;
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    // Turns the dial in steps of ten degrees up to 170, with a frame for each, so the faces can
    // follow it as they would under a finger.
    for (float angle = 10; angle < 180; angle += 10) {
        rotator.SetRotation(angle);
        Step();
    }
    EXPECT_THAT(shown(), ElementsAre(true, true, false)) << "past 75 degrees the next face comes round";
    // Where a snap leaves it, a hair short of the half turn.
    rotator.SetRotation(179.99998f);
    // The faces are half a turn apart, and 179.99998 / 180 is just under 1. Cutting that off would
    // give index 0 and the symbol 4; it has to be rounded to index 1, the symbol 5.
    Get<CombinationLock>("Board").SymbolChanged(0);
    EXPECT_EQ(drum.Symbol(), 5);
    EXPECT_EQ(Reports(), 1);

    // Half a turn backwards is index -1, which has to wrap round to the last of the three symbols.
    rotator.SetRotation(-180);
    drum.OnUpdate();
    EXPECT_EQ(drum.Symbol(), 6) << "back from the first symbol to the last";
}

TEST_F(Panels, TheChargeClimbsOnlyInItsZoneAndOverChargingDrainsEverything) {
    // The three rates belong to the stretches below, inside and above the charge zone. The drain
    // is switched off, so the bars stay where the taps put them and the counter can be watched by
    // itself.
    LoadBoard(R"(Bar: {copies: 10, at: [0, $i * .2, 0], MaterialStyle: {color: black}}
  Tap: {at: [3, 0, 0], Touchable: {disableOnTouch: false}, BoxCollider: {}}
  Readout: {WorldText: {}}
  Dome: {MaterialStyle: {color: black}}
  Board:
    ChargeMechanism:
      bars: Bar
      zoneColors: [plum, moss, coral]
      activator: Tap
      percentageText: Readout
      progressLamp: Dome
      depleteBarsSpeed: 0
      chargeRates: [-10, 100, 0])");
    auto& charge = Get<ChargeMechanism>("Board");
    const auto dome = [&] { return Get<MaterialStyle>("Dome").color; };
    const auto tapTimes = [&](int taps) {
        for (int tap = 0; tap < taps; ++tap) Tap({3, 0});
        Step();
    };
    tapTimes(1);
    Wait(0.3f);
    // The rate down here is -10, yet the counter stays at 0 and does not go negative.
    EXPECT_EQ(charge.chargePercent, 0) << "three bars are below the zone";
    // A press adds three bars, so the second makes six, which is inside the zone.
    tapTimes(1);
    Wait(0.5f);
    EXPECT_GT(charge.chargePercent, 25);
    EXPECT_EQ(Get<MaterialStyle>("Bar4").color, Color::FromHex(0x6FA05A));
    EXPECT_GT(dome().g, 0.1f) << "the dome fills with the counter";
    EXPECT_LT(dome().g, Color::FromHex(0x6FA05A).g) << "but is not yet lit in full";

    tapTimes(3);
    // Six bars and three more presses would make 15, but the target stops at 9.
    EXPECT_EQ(charge.targetBarProgress, 9) << "capped below the top";
    Wait(0.7f);
    // The button is locked while everything drains and comes back once the column is empty, as
    // checked below.
    EXPECT_FALSE(Get<Touchable>("Tap").isEnabled);
    EXPECT_EQ(Get<MaterialStyle>("Bar0").color, Color::FromHex(0xE8674A)) << "the reset colour";
    Wait(0.6f);
    EXPECT_EQ(Get<Text>("Readout").text, "0%");
    EXPECT_EQ(dome(), Color::FromHex(0)) << "emptied with it";
    EXPECT_TRUE(Get<Touchable>("Tap").isEnabled);
    EXPECT_EQ(Reports(), 0);

    // Two presses put six bars in the zone again, and with no drain they stay there while the
    // counter runs to the end.
    tapTimes(2);
    Wait(1.5f);
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(Get<Text>("Readout").text, "100%");
    EXPECT_EQ(dome(), Color::FromHex(0x6FA05A));
    EXPECT_FALSE(Get<Touchable>("Tap").isEnabled);
    // The charge is complete, so skipping it must not report again.
    charge.Skip();
    EXPECT_EQ(Reports(), 0);
}

/// A column of ten bars, three in the green and three in the red, with one bar a press and a bar a second of drain.
constexpr std::string_view beatingColumn = R"(Bar: {copies: 10, at: [0, $i * .2, 0], MaterialStyle: {color: black}}
  Zone: {copies: 10, MaterialStyle: {color: black}}
  Tap: {at: [3, 0, 0], Touchable: {disableOnTouch: false}, BoxCollider: {}}
  Lamp: {MaterialStyle: {color: black}}
  Readout: {WorldText: {}}
  Band: {WorldText: {}}
  Overload: {}
  Board:
    ChargeMechanism:
      bars: Bar
      zones: Zone
      zoneColors: [plum, moss, coral]
      activator: Tap
      percentageText: Readout
      chargeZoneText: Band
      readyLamp: Lamp
      overloadSign: Overload
      barPerCharge: 1
      depleteBarsSpeed: 1
      soundOnBeat: beep1
      soundOnCharging: chime)";

TEST_F(Panels, PressingOnlyWhenTheChargesLampLightsFillsItOnOneSteadyBeat) {
    LoadBoard(beatingColumn);
    const Color moss = Color::FromHex(0x6FA05A), coral = Color::FromHex(0xE8674A), dark = Color::FromHex(0);
    auto& charge = Get<ChargeMechanism>("Board");
    const auto lamp = [&] { return Get<MaterialStyle>("Lamp").color; };
    // The lamp has three looks: dark, coral for a wrong press, and anything else, which counts as
    // lit, whether it is the white flash, the green or a blend of them.
    const auto lit = [&] { return lamp() != dark && lamp() != coral; };
    EXPECT_TRUE(lamp().r > .9f && lamp().b > .9f) << "it flashes white as it lights";
    Wait(0.3f);
    EXPECT_EQ(lamp(), moss) << "and holds the green until it is pressed";
    // Dimming multiplies the colour by 0.35, after which alpha is set back to 1 so that the band
    // stays opaque.
    EXPECT_EQ(Get<Text>("Band").color, (moss * .35f).WithAlpha(1)) << "the band is dim while the bars are below it";

    // A slow player, who presses 0.4 s after each lighting, and never while it is dark: each press falls just before
    // the next beat, which lights the ring again all the same.
    constexpr float reaction = 0.4f;
    std::vector<float> lightings;
    std::vector<int> barsAtLighting;
    // The simulated clock starts at 0, and a negative pressAt means that no press is pending.
    float seconds = 0, pressAt = -1;
    bool wasLit = false;
    // The thirty seconds are a limit, so a column that cannot be filled ends the loop and fails
    // the check after it.
    for (; seconds < 30 && !charge.isComplete; seconds += 1 / 60.f) {
        const bool isLit = lit();
        // Only the change from unlit to lit counts as a lighting; the frames that follow it do not
        // plan the press anew.
        if (isLit && !wasLit) {
            lightings.push_back(seconds);
            barsAtLighting.push_back(charge.currentBar);
            pressAt = seconds + reaction;
        }
        wasLit = isLit;
        if (pressAt >= 0 && seconds >= pressAt) {
            // Cleared before the tap, so that one lighting leads to one press.
            pressAt = -1;
            Tap({3, 0});
            // A tap is reckoned as two frames, this one and the one that the loop adds, while Step
            // is one. Without it the clock would lag a little with every press, and the lightings
            // would seem to fall off the beat.
            seconds += 1 / 60.f;
            EXPECT_NE(lamp(), coral) << "pressed while lit, at " << seconds;
        } else {
            Step();
        }
        ASSERT_FALSE(Find("Overload").IsActive()) << "the beat never leads into the red, at " << seconds;
    }
    EXPECT_TRUE(charge.isComplete) << "filled by the beat alone";
    EXPECT_LT(seconds, 20) << "in about ten seconds in the green, after the climb to it";
    // Below the green it lights on every beat, in it on every other: the same beat of half a second.
    ASSERT_GT(lightings.size(), 12u);
    int skippedBeats = 0;
    // The first was lit before the player began watching.
    for (std::size_t i = 2; i < lightings.size(); ++i) {
        // The gap counted in beats of half a second: lightings 1.0 s apart give 2. The tolerance
        // of 0.1 beats is 0.05 s, or three frames.
        const float beats = (lightings[i] - lightings[i - 1]) / 0.5f;
        EXPECT_NEAR(beats, std::round(beats), 0.1f) << "lighting " << i << " falls off the beat";
        EXPECT_LE(std::round(beats), 2) << "lighting " << i;
        // The gap follows from where the bars stood when it began, so the earlier lighting's count
        // is the one that matters. The green starts at bar 4.
        if (barsAtLighting[i - 1] < 4) {
            EXPECT_EQ(std::round(beats), 1) << "below the green, lighting " << i;
        }
        // A gap of two beats means that the lamp stayed dark on the beat between them.
        if (std::round(beats) == 2) ++skippedBeats;
    }
    EXPECT_GE(skippedBeats, 8) << "in the green, a press a second";
    EXPECT_EQ(Get<Text>("Band").color, moss) << "the band lit up as the bars reached it";
    EXPECT_EQ(Get<MaterialStyle>("Zone5").color, moss);
    // The bars have passed Zone0 and stand in the green, so it shows its plum dimmed while Zone5
    // is fully lit.
    EXPECT_EQ(Get<MaterialStyle>("Zone0").color, (Color::FromHex(0x6B4C7A) * .35f).WithAlpha(1));
}

TEST_F(Panels, TheChargesLampOwnsUpToAPressWhileDarkAndGoesDarkWhileItDrains) {
    LoadBoard(beatingColumn);
    const Color plum = Color::FromHex(0x6B4C7A), moss = Color::FromHex(0x6FA05A), coral = Color::FromHex(0xE8674A);
    const Color dark = Color::FromHex(0);
    auto& charge = Get<ChargeMechanism>("Board");
    const auto lamp = [&] { return Get<MaterialStyle>("Lamp").color; };
    const auto readout = [&] { return Get<Text>("Readout").color; };
    // Red alone would not tell white from coral, whose red is 232 / 255, about 0.91. Its blue is
    // only about 0.29, so both are asked for.
    const auto flashing = [&] { return lamp().r > .9f && lamp().b > .9f; };
    Wait(0.1f);
    Tap({3, 0});
    EXPECT_EQ(lamp(), dark) << "pressed, it goes dark until the next beat";
    while (lamp() == dark) Step();
    EXPECT_TRUE(flashing()) << "below the green, the next beat lights it again";
    EXPECT_TRUE(IsHeard("beep1"));
    Wait(0.3f);
    EXPECT_EQ(lamp(), moss);
    Wait(0.2f);
    EXPECT_TRUE(flashing()) << "left unpressed, it flashes again on the beat";
    EXPECT_EQ(readout(), plum) << "nothing counts below the green";

    // The first of these presses answers the lit lamp and puts it out; the second then falls in
    // the dark.
    Tap({3, 0});
    Tap({3, 0});
    EXPECT_EQ(lamp(), coral) << "pressed while dark, it owns up";
    const float before = charge.targetBarProgress;
    Tap({3, 0});
    // A press adds a whole bar, but the column drains a bar a second even during the tap, so
    // slightly less than 1 has to be enough.
    EXPECT_GT(charge.targetBarProgress, before + .9f) << "and the press counts all the same";
    // With the three presses just before, these make six, less what has drained meanwhile, which
    // brings the bars into the green.
    for (int tap = 0; tap < 3; ++tap) Tap({3, 0});
    Wait(0.4f);
    EXPECT_EQ(readout(), moss) << "counting, in the green";
    EXPECT_TRUE(IsHeard("chime")) << "which it marks as the bars arrive";

    // Four more bars carry the column out of the green and into the red, which starts at bar 7.
    for (int tap = 0; tap < 4; ++tap) Tap({3, 0});
    Wait(0.2f);
    EXPECT_EQ(readout(), coral) << "over-charged";
    EXPECT_TRUE(Find("Overload").IsActive()) << "and it says so";
    EXPECT_EQ(lamp(), dark) << "no press is taken while it drains";
    EXPECT_EQ(Get<Text>("Band").color, (moss * .35f).WithAlpha(1));
    Wait(1.2f);
    EXPECT_FALSE(Find("Overload").IsActive());
    // One beat is half a second, so the lamp has had the chance to light again by now.
    Wait(0.5f);
    EXPECT_EQ(lamp(), moss) << "it takes presses again, on the beat";
    EXPECT_EQ(readout(), plum);
}

TEST_F(Panels, SkippingTheChargeReportsAtOnceButNotWhileItIsDead) {
    LoadBoard(R"(Bar: {copies: 7, MaterialStyle: {}}
  Tap: {Touchable: {disableOnTouch: false}, BoxCollider: {}}
  Board: {ChargeMechanism: {bars: Bar, zoneColors: [plum, moss, coral], activator: Tap, isActive: false}})");
    auto& charge = Get<ChargeMechanism>("Board");
    // A charge that is not active ignores the skip altogether, so the later one, after Activate,
    // still has its report to give.
    charge.Skip();
    EXPECT_EQ(Reports(), 0) << "not started yet";
    charge.Activate();
    charge.Skip();
    // No time passes between the skip and this reading, so the report must come from the skip
    // itself.
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(charge.HintEnabled());
}

/// Three dots in each of two rows, from the bottom left.
std::string DotGrid(std::string_view order = "[0, 4, 2]") {
    // Ids run along the bottom row first, so a dot's id is x + 3 * y: (1, 1) is dot 4 and (0, 1)
    // is dot 3. The default order 0, 4, 2 therefore climbs to the middle of the upper row and
    // comes down again, by two diagonal steps. Line is an inactive template for the links.
    return fmt::format(R"(Line: {{active: false, LineRenderer: {{points: [[0, 0, -.05], [0, 0, 1]]}}}}
  Dot:
    grid: {{count: [3, 2, 1], step: [1, 1, 0]}}
    Dot: {{gridPos: [$ix, $iy]}}
    MaterialStyle: {{}}
    Touchable: {{disableOnTouch: false}}
    BoxCollider: {{size: .5}}
  Board: {{DotConnect: {{connectionPrefab: Line, dots: Dot, correctOrder: {}, dotOnColor: coral, soundOnClick: click}}}})",
                       order);
}

TEST_F(Panels, DotsChainOnlyToNeighboursAndATapOnTheChainCutsItBack) {
    LoadBoard(DotGrid());
    auto& board = Get<DotConnect>("Board");
    const auto chain = [&] {
        std::vector<int> ids;
        for (const Ref<Dot>& dot : board.clickedDotsOrder) ids.push_back(dot->id);
        return ids;
    };
    const auto tap = [&](Vec2 at) {
        Tap(at);
        Step();
    };
    tap({0, 0});
    // Dot 2 is two cells from dot 0, so this tap adds nothing to the chain.
    tap({2, 0});
    EXPECT_THAT(chain(), ElementsAre(0));
    EXPECT_TRUE(IsHeard("click"));
    // Lets the click of the first dot die away; otherwise it could be taken for one from the next
    // tap.
    Wait(0.5f);
    tap({2, 0});
    EXPECT_FALSE(IsHeard("click")) << "two cells away";
    tap({1, 1});
    tap({0, 1});
    EXPECT_THAT(chain(), ElementsAre(0, 4, 3));
    // Three dots make two links, and the inactive template is not among the lines found.
    EXPECT_EQ(std::ssize(FindAll<LineRenderer>()), 2);
    // The link found last is the one from dot 4 to dot 3. Its points are in its own space, which
    // is why the dot's position is converted before it is compared.
    const LineRenderer& step = *FindAll<LineRenderer>().back();
    EXPECT_THAT(step.points, ElementsAre(Vec3(0, 0, -.05f), step.GetObject().ToLocal(Find("Dot3").Position())))
        << "it starts where its template does, and ends at the dot";
    Wait(0.3f);
    EXPECT_EQ(Get<MaterialStyle>("Dot3").color, Color::FromHex(0xE8674A));

    // Dot 0 begins the chain, so cutting back at it removes everything, the tapped dot included.
    tap({0, 0});
    EXPECT_TRUE(chain().empty());
    Wait(0.3f);
    EXPECT_EQ(Get<MaterialStyle>("Dot3").color, colors::white);
    EXPECT_EQ(Reports(), 0);
    for (const Vec2 at : {Vec2(2, 0), Vec2(1, 1), Vec2(0, 0)}) tap(at);
    EXPECT_EQ(Reports(), 1) << "backwards counts";
    // Dot 1 is no part of the solution, but solving the board locks it with the rest.
    EXPECT_FALSE(Get<Touchable>("Dot1").isEnabled);
}

TEST_F(Panels, TheHintLeadsOnAlongTheOrderAndCutsAWrongChainBackToItsFirstWrongDot) {
    LoadBoard(DotGrid());
    auto& board = Get<DotConnect>("Board");
    // Marks the clue as seen, as the closing loop below runs only while the hint is enabled.
    board.HintSeen();
    const auto hinted = [&] { return board.HintPiece() ? board.HintPiece()->GetObject().name : "none"; };
    const auto tap = [&](Vec2 at) {
        Tap(at);
        Step();
    };
    // The order is 0, 4, 2; dots count along the bottom row first.
    struct Case {
        std::vector<Vec2> taps;
        const char* hint;
        const char* why;
    };
    const Case cases[] = {
        {{}, "Dot0", "an empty board starts at the beginning"},
        {{{0, 0}}, "Dot4", "on from a right start"},
        {{{0, 0}, {1, 1}}, "Dot2", "on to the end"},
        {{{2, 0}}, "Dot4", "a chain begun at the end goes on backwards"},
        {{{2, 0}, {1, 0}}, "Dot1", "the first wrong dot, whose tap cuts the chain back"},
        {{{0, 1}, {1, 1}}, "Dot3", "a right middle on a wrong start is cut back whole"},
        {{{0, 0}, {1, 1}, {0, 1}}, "Dot3", "one too many after a right start"},
    };
    // The cases share one board. Tapping the first dot of the chain empties it, so each case
    // starts afresh.
    for (const Case& c : cases) {
        while (!board.clickedDotsOrder.empty()) tap(Vec2(board.clickedDotsOrder.front()->gridPos));
        for (const Vec2 at : c.taps) tap(at);
        EXPECT_EQ(hinted(), c.hint) << c.why;
    }
    // Following the hint from a wrong chain solves the board.
    for (int steps = 0; board.HintEnabled() && steps < 6; ++steps) {
        // The last case leaves the chain 0, 4, 3. The first hint cuts off dot 3 and the next adds
        // dot 2, so two taps are enough; the limit of six stops a hint that leads in circles.
        tap(Vec2(board.HintPiece()->GetObject().Get<Dot>()->gridPos));
    }
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(board.HintEnabled());
    EXPECT_EQ(hinted(), "none");
}

TEST_F(Panels, TheConsoleIsRightOnlyOnceEveryRowShowsItsLamp) {
    // The right lamps are 1, 0 and 2 from the bottom row up, and the lamps of a row stand at x 0,
    // 1 and 2.
    LoadBoard(R"(Line: {active: false, LineRenderer: {}}
  Next: {at: [-2, -2, 0], ButtonComponent: {}, BoxCollider: {}}
  Back: {at: [0, -2, 0], ButtonComponent: {}, BoxCollider: {}}
  Toggle: {at: [2, -2, 0], ButtonComponent: {}, BoxCollider: {}}
  Row0: {at: [0, 0, 0], LightsConsoleRow: {correctLight: 1, indicator: Light0, lights: Lamp0, lightOffColor: night, lightOnColor: glow, indicatorStates: [plum, coral, moss]}}
  Light0: {under: Row0, at: [-1, 0, 0], MaterialStyle: {}, ColorBlink: {}}
  Lamp0: {under: Row0, row: {count: 3, step: [1, 0, 0]}, MaterialStyle: {}, LightsConsoleLamp: {lampStyles: self}}
  Row1: {at: [0, 1, 0], LightsConsoleRow: {correctLight: 0, indicator: Light1, lights: Lamp1, lightOffColor: night, lightOnColor: glow, indicatorStates: [plum, coral, moss]}}
  Light1: {under: Row1, at: [-1, 0, 0], MaterialStyle: {}, ColorBlink: {}}
  Lamp1: {under: Row1, row: {count: 3, step: [1, 0, 0]}, MaterialStyle: {}, LightsConsoleLamp: {lampStyles: self}}
  Row2: {at: [0, 2, 0], LightsConsoleRow: {correctLight: 2, indicator: Light2, lights: Lamp2, lightOffColor: night, lightOnColor: glow, indicatorStates: [plum, coral, moss]}}
  Light2: {under: Row2, at: [-1, 0, 0], MaterialStyle: {}, ColorBlink: {}}
  Lamp2: {under: Row2, row: {count: 3, step: [1, 0, 0]}, MaterialStyle: {}, LightsConsoleLamp: {lampStyles: self}}
  Board: {LightsConsole: {rows: [Row0, Row1, Row2], nextRow: Next, previousRow: Back, toggleLight: Toggle, line: Line}})");
    auto& console = Get<LightsConsole>("Board");
    const auto lit = [&] {
        std::vector<int> lamps;
        for (const Ref<LightsConsoleRow>& row : console.rows) lamps.push_back(row->currentLight);
        return lamps;
    };
    // Going back from the first row wraps to the last, and three steps forward come round to the
    // same row.
    console.PreviousRow();
    EXPECT_EQ(console.currentRow, 2);
    for (int i = 0; i < 3; ++i) console.NextRow();
    EXPECT_EQ(console.currentRow, 2);
    // Two toggles take this row's lamp from 0 to 2, which is right. The three on the next row come
    // back round to 0, where 1 is wanted, so that row stays wrong on purpose.
    console.ToggleLight();
    console.ToggleLight();
    console.NextRow();
    for (int i = 0; i < 3; ++i) console.ToggleLight();
    console.NextRow();
    EXPECT_FALSE(console.rows[1]->isCorrect) << "it has not been set yet";
    // This row wants lamp 0, where it already stood. The presses go through 1 and 2 back to 0, and
    // only then does it count as set.
    for (int i = 0; i < 3; ++i) console.ToggleLight();
    console.PreviousRow();
    EXPECT_THAT(lit(), ElementsAre(0, 0, 2));
    EXPECT_TRUE(console.rows[1]->isCorrect) << "once it has gone round";
    EXPECT_EQ(Get<MaterialStyle>("Lamp21").color, Color::FromHex(0x1B1F3B));
    EXPECT_EQ(Reports(), 0);

    // Row0 is selected and shows lamp 0, so a single press on the real button sets lamp 1 and
    // solves the console.
    Tap({2, -2});
    Wait(0.5f);
    EXPECT_THAT(lit(), ElementsAre(1, 0, 2));
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(console.HintEnabled());
    const std::vector<Vec3> line = FindAll<LineRenderer>().back()->points;
    // The last link runs from lamp 0 of Row1 to lamp 2 of Row2, in world positions.
    EXPECT_THAT(line, ElementsAre(Vec3(0, 1, 0), Vec3(2, 2, 0)));
    Tap({2, -2});
    Wait(0.5f);
    EXPECT_THAT(lit(), ElementsAre(1, 0, 2)) << "its buttons are locked";
}

TEST_F(Panels, APickSwingsToAndFroAndOnlyItsPlaceOpensTheLock) {
    LoadBoard(R"(Pick: {Touchable: {}, BoxCollider: {}}
  Trigger: {at: [2, 0, 0], Touchable: {}, BoxCollider: {}}
  Lock: {}
  Board: {Lockpick: {pickTouch: Pick, triggerTouch: Trigger, rotatingLock: Lock, rotationAxis: [0, 1, 0], unlockPosition: 3, unlockTime: .5}})");
    auto& pick = Get<Lockpick>("Board");
    // The angle is read back in the range from 0 to 360, so -90 appears as 270.
    EXPECT_NEAR(Find("Pick").Euler().y, 270, 0.01f) << "at -90 degrees";
    std::vector<int> places;
    for (int step = 0; step < 9; ++step) {
        Tap({0, 0});
        // Each step of the pick needs time to finish, as taps made during one are ignored; the
        // trigger shows this further down.
        Wait(0.3f);
        places.push_back(pick.currentPosition);
    }
    // The places run from 0 to 4, and the pick turns round at both ends without staying there for
    // an extra tap.
    EXPECT_THAT(places, ElementsAre(1, 2, 3, 4, 3, 2, 1, 0, 1));

    // The pick is at place 1 and the lock opens at 3, so this is a wrong try, and it shakes.
    Tap({2, 0});
    Wait(0.2f);
    Tap({0, 0});
    Tap({2, 0});
    Step();
    EXPECT_EQ(pick.currentPosition, 1) << "both wait for the shake";
    Wait(0.6f);
    EXPECT_EQ(Find("Lock").Euler(), Vec3(0));
    // Two steps on from place 1 bring the pick to 3, where the hint passes from the pick to the
    // trigger.
    for (int step = 0; step < 2; ++step) {
        Tap({0, 0});
        Wait(0.3f);
    }
    EXPECT_TRUE(Get<Touchable>("Trigger").HintEnabled());
    EXPECT_FALSE(Get<Touchable>("Pick").HintEnabled());
    // Moves the pick off its place again. The trigger is pressed while that step is under way, and
    // the press must be lost.
    Tap({0, 0});
    Step();
    Tap({2, 0});
    Step();
    EXPECT_EQ(pick.currentPosition, 4) << "the trigger waits for the step";
    Wait(0.3f);
    // From the end at 4 the pick swings back, so this one tap returns it to 3.
    Tap({0, 0});
    Wait(0.3f);
    Tap({2, 0});
    // Opening takes 0.5 s: after 0.4 s nothing is reported yet, and 0.2 s later the report is
    // there.
    Wait(0.4f);
    EXPECT_EQ(Reports(), 0);
    Wait(0.2f);
    EXPECT_EQ(Reports(), 1);
    EXPECT_NEAR(Find("Lock").Euler().y, 90, 0.01f);
}

/// A telegraph key that sends "A N", dot dash, dash dot: the dot paddle at x 0, the dash paddle at x 2.
constexpr std::string_view telegraphKey = R"(Dot: {Touchable: {disableOnTouch: false}, BoxCollider: {}}
  Dash: {at: [2, 0, 0], Touchable: {disableOnTouch: false}, BoxCollider: {}}
  Lamp: {MaterialStyle: {color: black}}
  Tape: {WorldText: {}}
  Board:
    TelegraphKey: {dotTouch: Dot, dashTouch: Dash, code: ".- -.", lamp: Lamp, lampOnColor: white, lampOffColor: black, sentText: Tape, soundOnWrong: locked, hintSeen: true})";

TEST_F(Panels, AKeySendsItsWordStrokeByStrokeAndAWrongStrokeStartsItAgain) {
    LoadBoard(telegraphKey);
    auto& key = Get<TelegraphKey>("Board");
    const auto tape = [&] { return Get<Text>("Tape").text; };
    const auto hinted = [&] { return key.HintPiece() ? key.HintPiece()->GetObject().name : "none"; };
    const auto lamp = [&] { return Get<MaterialStyle>("Lamp").GetColor(MaterialStyle::colorId); };
    constexpr Vec2 dot{0, 0};
    constexpr Vec2 dash{2, 0};
    EXPECT_TRUE(key.HintEnabled());
    EXPECT_FALSE(Get<Touchable>("Dot").HintEnabled()) << "the key offers the hint";
    EXPECT_EQ(hinted(), "Dot");

    Tap(dot);
    Step();
    EXPECT_EQ(lamp(), colors::white) << "the lamp flashes the stroke";
    // The tape writes a dot as a bullet (U+2022) and a dash as a long dash (U+2014) until the
    // letter is whole.
    EXPECT_EQ(tape(), "\u2022") << "a letter under way shows its strokes";
    EXPECT_EQ(hinted(), "Dash");
    Wait(0.5f);
    EXPECT_EQ(lamp(), colors::black) << "and goes out after a dot";
    Tap(dash);
    Step();
    EXPECT_EQ(tape(), "A") << "a whole letter shows as the letter";
    EXPECT_EQ(hinted(), "Dash");

    // A dot where the N's dash should be: the word starts again, and says so.
    Tap(dot);
    Step();
    EXPECT_TRUE(IsHeard("locked"));
    // A wrong stroke throws away the finished A too, not just the letter under way.
    EXPECT_EQ(key.sent, 0);
    EXPECT_EQ(tape(), "");
    EXPECT_EQ(hinted(), "Dot");
    EXPECT_EQ(Reports(), 0);

    // Dot and dash make the A again, and the second dash opens the N, so the tape shows one letter
    // and one loose stroke.
    for (const Vec2 at : {dot, dash, dash}) {
        Tap(at);
        Wait(0.5f);
    }
    EXPECT_EQ(tape(), "A\u2014");
    EXPECT_EQ(Reports(), 0);
    Tap(dot);
    Step();
    EXPECT_EQ(tape(), "AN");
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(Get<Touchable>("Dot").isEnabled);
    EXPECT_FALSE(Get<Touchable>("Dash").isEnabled);
    EXPECT_FALSE(key.HintEnabled());
    EXPECT_EQ(hinted(), "none");
    // The word has gone out already, so this skip must add no report.
    key.Skip();
    EXPECT_EQ(Reports(), 0) << "the word goes out once";
}

TEST_F(Panels, SkippingAKeySendsTheRestOfItsWordOnceButNotWhileItIsDead) {
    LoadBoard(telegraphKey);
    auto& key = Get<TelegraphKey>("Board");
    // One disabled paddle is enough to make the key dead, though the other still works.
    Get<Touchable>("Dash").Enable(false);
    key.Skip();
    Step();
    EXPECT_EQ(Reports(), 0);
    EXPECT_FALSE(key.HintEnabled());

    Get<Touchable>("Dash").Enable(true);
    // One stroke is sent by hand first, so the skip has to go on from the middle of the A and not
    // from the beginning.
    Tap({0, 0});
    Step();
    key.Skip();
    Step();
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(Get<Text>("Tape").text, "AN");
    key.Skip();
    EXPECT_EQ(Reports(), 0);
}

TEST(MorseToLetters, ReadsEachLetterAndKeepsTheStrokesOfOneThatMorseLacks) {
    EXPECT_EQ(MorseToLetters("-.. .-. --- .--."), "DROP");
    EXPECT_EQ(MorseToLetters("...--  .----"), "31") << "a double gap is one";
    // Nine strokes in a row match no letter and come out as they are, but the lone dot after them
    // is still read as E.
    EXPECT_EQ(MorseToLetters("...---... ."), "\u2022\u2022\u2022\u2014\u2014\u2014\u2022\u2022\u2022E");
    EXPECT_EQ(MorseToLetters(""), "");
}

TEST_F(Panels, MixerSlidersKeepABarApartAndColourTheLayers) {
    LoadBoard(R"(Bar: {copies: 5, MaterialStyle: {}, StyleBehaviour: {}}
  Low: {Slider: {travel: [0, 1, 0]}, Snap: {}, BoxCollider: {}}
  High: {at: [1, 0, 0], Slider: {travel: [0, 1, 0]}, Snap: {}, BoxCollider: {}}
  Board: {MixerMachine: {mixerSnaps: [Low, High], mixerBars: Bar, mixerColors: [plum, moss, coral], mixerCombination: [1, 3]}})");
    auto& mixer = Get<MixerMachine>("Board");
    // Five bars give six stops, from no bar to all five, so neighbouring stops are 0.2 apart.
    EXPECT_THAT(Get<Snap>("Low").values, ElementsAre(0, 0.2f, 0.4f, 0.6f, 0.8f, 1));
    Turn("Low", 1);
    Turn("High", 3);
    mixer.UpdateMixerSliders();
    // Low stands at 0.2 and High at 0.6. Each is held one bar of 0.2 away from the other, so High
    // may go down to 0.4 and Low up to 0.4.
    EXPECT_FLOAT_EQ(Get<Slider>("High").minProgress, 0.4f);
    EXPECT_FLOAT_EQ(Get<Slider>("Low").maxProgress, 0.4f);
    Wait(1.2f);
    std::vector<Color> layers;
    for (int bar = 0; bar < 5; ++bar) layers.push_back(Get<MaterialStyle>(fmt::format("Bar{}", bar)).color);
    const Color plum = Color::FromHex(0x6B4C7A), moss = Color::FromHex(0x6FA05A), coral = Color::FromHex(0xE8674A);
    // The stops are the borders between layers: one bar below stop 1, two from there to stop 3 and
    // two above it.
    EXPECT_THAT(layers, ElementsAre(plum, moss, moss, coral, coral));

    Turn("High", 4);
    mixer.MixLiquid();
    // A wrong mix leaves the machine usable, so both tries report.
    mixer.MixLiquid();
    EXPECT_EQ(Reports(), 2);
    EXPECT_FALSE(mixer.isComplete);
    Turn("High", 3);
    Wait(0.5f);
    mixer.MixLiquid();
    // The right mix completes the machine, so this second call adds nothing to the one report.
    mixer.MixLiquid();
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(Get<Slider>("Low").isEnabled);
}

TEST_F(Panels, MixerBarsTakeTheirLayerColourAtOnceEvenWhenItIsWhite) {
    LoadBoard(R"(Bar: {copies: 2, MaterialStyle: {color: night}, StyleBehaviour: {}}
  Low: {Slider: {travel: [0, 1, 0]}, Snap: {}, BoxCollider: {}}
  Board: {MixerMachine: {mixerSnaps: [Low], mixerBars: Bar, mixerColors: [moss, white], mixerCombination: [1]}})");
    // Low rests at 0, so the moss layer holds no bars and both belong to the white one. They are
    // loaded in another colour, so white can only have come from the mixer, and the short wait
    // leaves no room for a slow fade.
    Wait(0.2f);
    EXPECT_EQ(Get<MaterialStyle>("Bar0").color, colors::white);
    EXPECT_EQ(Get<MaterialStyle>("Bar1").color, colors::white);
}

TEST_F(Panels, ValuesThatCannotWorkAreContentErrors) {
    // The settings are held as strings, not as pointers, because some are put together by Dials
    // and DotGrid while the table is built.
    const std::pair<std::string, const char*> mistakes[] = {
        {"{CombinationLock: {combination: [1], components: []}}", "one symbol for each"},
        {Dials("[2, 0, 7]"), "can never show 7"},
        {"{Rotator: {}, RotatorSymbol: {symbols: [1, 2]}}", "initialSymbol 0 is none"},
        {"{Rotator: {maxAngle: 90}, RotatorSymbolDynamic: {symbols: [1]}}", "without end"},
        {R"(Board: {CombinationLock: {combination: [1, 1], components: [A, B]}}
  A: {Rotator: {}, RotatorSymbolDynamic: {symbols: [1]}}
  B: {Rotator: {}, RotatorSymbol: {symbols: [1], initialSymbol: 1}})",
         "cannot be skipped"},
        {"{Touchable: {}, MaterialStyle: {}, ChargeMechanism: {bars: [self], zoneColors: [plum, moss], activator: "
         "self}}",
         "zoneColors"},
        {"{Touchable: {}, MaterialStyle: {}, ChargeMechanism: {bars: [self], zoneColors: [plum, moss, coral], "
         "activator: self}}",
         "chargeZone"},
        {DotGrid() + "\n  Dot1: {Touchable: {disableOnTouch: true}}", "disableOnTouch: false"},
        {DotGrid("[0, 6]"), "6, which is no dot"},
        {"{MaterialStyle: {}, LightsConsoleRow: {indicator: self, lights: [], indicatorStates: [plum, moss, coral]}}",
         "needs lights"},
        {"{Touchable: {}, Lockpick: {pickTouch: self, triggerTouch: self, rotatingLock: self, unlockPosition: 5}}",
         "unlockPosition"},
        {"{Slider: {travel: [1, 0, 0]}, Snap: {}, StyleBehaviour: {}, MixerMachine: {mixerSnaps: [self], mixerBars: "
         "[self], mixerColors: [plum], mixerCombination: [0]}}",
         "one of its mixerColors more"},
    };
    for (const auto& [yaml, words] : mistakes) {
        // An entry that starts with a brace describes one object and is loaded as it is. The
        // others name several objects and go under an objects key; the two spaces bring the first
        // name level with the lines after it.
        const bool isObjects = yaml.front() != '{';
        EXPECT_THAT(MistakeIn(isObjects ? "objects:\n  " + yaml : yaml), HasSubstr(words)) << yaml;
    }
}

}  // namespace
}  // namespace orvex
