/*
 * Plays the classroom to check which hints are offered, in what order, and when a shown one ends.
 * Ranking rebuilds the static list in Hints and returns it as text, best first, while ShowHint
 * starts a hint and reports whether it did. The active hint is static too, so it has to be ended
 * by the piece, the view or the level it belongs to. Scores depend on the view the player is in,
 * which is why the tests move about between rankings.
 */
#include "ClassroomTest.h"
#include "core/guidance/Gesture.h"
#include "core/guidance/HintManager.h"
#include "core/guidance/HintPointer.h"
#include "core/guidance/Hints.h"
#include "core/inventory/InventoryItem.h"
#include "core/level/LogicObject.h"
#include "core/pieces/ThrowableGroup.h"
#include "engine/scene/Class.h"
#include "support/Near.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// A mechanism that remains hintable, so that the view it is placed in has something left to solve.
class UnsolvedMechanism : public LogicObject, public IHintable {
public:
    static void Describe(Class<UnsolvedMechanism>& c) { c.Base<LogicObject>(); }
    bool HintEnabled() const override { return true; }
};
// Registers the class by name, which lets the rooms below add it as a component.
ENGINE_CLASS(UnsolvedMechanism);

class HintsTest : public ClassroomTest {
protected:
    // Refreshes the list first, because the scores follow the player's place and the state of the
    // pieces.
    static std::vector<std::string> Ranking() {
        Hints::UpdateHintsList();
        std::vector<std::string> lines;
        for (const Hint& hint : Hints::availableHints) lines.push_back(hint.ToString());
        return lines;
    }

    // Leaves the player at the desk with the key in the tray; there is no step back at the end.
    void FetchKey() {
        Tap("DeskView/Opener");
        PullDrawer();
        Tap("Key");
    }
};

// Takes the casket's opener out of the ranking, so that exact lists can be expected.
constexpr const char* noCasket = "CasketView/Opener: {OpenView: {hintEnabled: false}}";

TEST_F(HintsTest, AreRankedByKindAndByWhereThePlayerIs) {
    Enter(fmt::format("{}\n  Gears: {{view: SafeView, UnsolvedMechanism: {{}}}}", noCasket));
    EXPECT_THAT(Ranking(), ElementsAre("Touch, name: Drawer, score: 9", "OpenView, name: SafeView, score: 8"));
    Tap("DeskView/Opener");
    // Being in the piece's view adds 10: the drawer goes from 9 to 19 here, and the keyhole from
    // 10 to 20 at the safe below.
    EXPECT_EQ(Ranking().front(), "Touch, name: Drawer, score: 19");
    PullDrawer();
    EXPECT_THAT(Ranking(), ElementsAre("Touch, name: Key, score: 9", "OpenView, name: SafeView, score: 8"));
    Tap("Key");
    EXPECT_EQ(Ranking().front(), "UseItem, name: Keyhole, score: 10");
    GoBack();
    Tap("SafeView/Opener");
    EXPECT_THAT(Ranking(), ElementsAre("UseItem, name: Keyhole, score: 20"));
}

TEST_F(HintsTest, NoneComeFromBehindADisabledViewAndThenNoneIsShown) {
    Enter("Catch: {Touchable: {isEnabled: true}}");
    EXPECT_THAT(Ranking(), testing::Contains("Touch, name: Catch, score: 9"));
    Get<View>("DeskView").Enable(false);
    EXPECT_THAT(Ranking(), IsEmpty());
    EXPECT_FALSE(Hints::ShowHint());
    // A request that finds nothing to show must not count as a hint used.
    EXPECT_FALSE(level->hintUsed);
}

TEST_F(HintsTest, TheArrowStaysOnAPieceUntilItIsPressed) {
    Enter(fmt::format("{}\n  Drawer: {{pointAt: [.2, 0, 0]}}", noCasket));
    EXPECT_TRUE(Hints::ShowHint());
    EXPECT_TRUE(level->hintUsed);
    // A second request is refused while the first hint is still active.
    EXPECT_FALSE(Hints::ShowHint());

    Tap("DeskView/Opener");
    EXPECT_TRUE(Find("Overlay/Arrow").IsShown());
    // Worked out after the tap, because the camera has moved to the desk by then. The point is
    // pointAt, taken in the drawer's own space.
    const Vec3 aim(PixelOf(Find("Drawer").ToWorld({0.2f, 0, 0})), 0);
    // Where a press on it begins: an arrow over a drag piece moves on from there.
    EXPECT_THAT(Vec3(Find("Overlay/Arrow").Get<HintPointer>()->Tip(), 0), support::IsWithin(1, aim));
    Tap("Drawer");
    EXPECT_FALSE(Hints::hasActiveHint);
    EXPECT_FALSE(Find("Overlay/Arrow").IsShown());
}

TEST_F(HintsTest, AnItemPulsesUntilItIsUsedEvenAfterAMiss) {
    Enter(noCasket);
    FetchKey();
    Hints::ShowHint();
    // The keyhole is not in the desk's view, so showing the hint takes the player out of it.
    EXPECT_EQ(Where(), "orbit");
    EXPECT_TRUE(Get<InventoryItem>("KeyCopy").active);

    // Lets the way back finish, since the pixel of the safe's opener depends on where the camera
    // stands.
    Wait(2);
    Tap("SafeView/Opener");
    // Drops the key 120 pixels beside its slot, which is a miss and leaves the hint running.
    Stroke(KeyInTray(), KeyInTray() - Vec2(120, 0));
    EXPECT_TRUE(Hints::hasActiveHint);
    EXPECT_TRUE(Get<InventoryItem>("KeyCopy").active);

    Stroke(KeyInTray(), PixelOf("Keyhole"));
    EXPECT_FALSE(Hints::hasActiveHint);
    EXPECT_THAT(Ranking(), ElementsAre("Touch, name: Crank, score: 19"));
}

TEST_F(HintsTest, OneForAViewWithinKeepsThePlayerThereAndEndsWhenItOpens) {
    // The drawer would lead with 19 and the casket's opener has its own hint off, so the unsolved
    // mechanism in CasketView is what brings up the hint.
    Enter(
        fmt::format("{}\n  Drawer: {{Slider: {{hintEnabled: false}}}}\n"
                    "  Gears: {{view: CasketView, UnsolvedMechanism: {{}}}}",
                    noCasket));
    Tap("DeskView/Opener");
    EXPECT_TRUE(Hints::ShowHint());
    EXPECT_EQ(Where(), "DeskView");
    Tap("CasketView/Opener");
    EXPECT_FALSE(Hints::hasActiveHint);
}

TEST_F(HintsTest, ARunningHintEndsWithItsPieceOrItsLevel) {
    Enter(noCasket);
    Hints::ShowHint();
    // The running hint is for the drawer, the best ranked piece, so interrupting the crank leaves
    // it alone.
    level->GetHintManager()->InterruptHint(&Get<BaseComponent>("Crank"));
    EXPECT_TRUE(Hints::hasActiveHint);
    level->GetHintManager()->InterruptHint(&Get<BaseComponent>("Drawer"));
    EXPECT_FALSE(Hints::hasActiveHint);

    EXPECT_TRUE(Hints::ShowHint());
    GoTo("Level60");
    EXPECT_FALSE(level);
    // Would be refused, like any second request, if the hint of the unloaded level still counted
    // as active.
    EXPECT_TRUE(Hints::ShowHint());
}

TEST_F(HintsTest, AThrowThatKnowsWhereItLandsIsActedOutAsAFlickThere) {
    // Seed has a landing for each of its two parts and Pebbles has none. The colliders also give
    // PixelOf a centre to aim at.
    Enter(
        R"(Seed: {under: Safe, view: SafeView, at: [-.2, 1.3, 0], ThrowableGroup: {parts: [A, B], landings: [LandA, LandB]},
          BoxCollider: {isTrigger: true, size: .3}}
  Pebbles: {under: Safe, view: SafeView, at: [.5, 1.3, 0], ThrowableGroup: {parts: [C]}, BoxCollider: {isTrigger: true, size: .3}}
  A: {GameObjectBehaviour: {}, rules: [{when: Seed.Action, call: SetActive, args: [false]}]}
  B: {GameObjectBehaviour: {}, rules: [{when: Seed.Action, call: SetActive, args: [false]}]}
  C: {GameObjectBehaviour: {}, rules: [{when: Pebbles.Action, call: SetActive, args: [false]}]}
  LandA: {at: [1.2, 0, -1.5]}
  LandB: {at: [2.6, 0, -1.2]})");
    // Asks anew at each call, because the gesture's end moves on with the next landing.
    const auto flick = [&] { return Gesture::For(Get<ThrowableGroup>("Seed"), nullptr); };
    EXPECT_EQ(flick().type, TutorialPointer::PointerType::Slide);
    EXPECT_EQ(flick().end, Find("LandA").Position());
    // Without landings a throw stays a tap.
    EXPECT_EQ(Gesture::For(Get<ThrowableGroup>("Pebbles"), nullptr).type, TutorialPointer::PointerType::Tap);

    // The flick throws, wherever the finger lifts, and the next one goes to the next landing.
    Tap("SafeView/Opener");
    Stroke(PixelOf("Seed"), PixelOf(Find("LandA").Position()));
    EXPECT_FALSE(Find("A").IsActive());
    EXPECT_TRUE(Find("B").IsActive());
    EXPECT_EQ(flick().end, Find("LandB").Position());
    Tap("Seed");
    EXPECT_FALSE(Find("B").IsActive());
    // Both parts are thrown, so no landing is left.
    EXPECT_FALSE(Get<ThrowableGroup>("Seed").NextLanding());
}

}  // namespace
}  // namespace orvex
