/*
 * Plays a finger on single draggable pieces, rotators that turn and sliders that follow a track,
 * together with the parts that snap, complete, wiggle or sound them. LoadPiece replaces the
 * current piece, and Circle and Pull make the usual gestures. Pieces move towards a target over
 * several frames, so tests wait settleSeconds before reading where a piece came to rest. Some
 * tests read targetAngle instead, which holds the goal before the piece gets there. Actions gives
 * the events recorded since its last call, so an earlier call also clears the record.
 */
#include <fmt/core.h>

#include "core/services/Sounds.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Slider.h"
#include "levels/drag/Snap.h"
#include "support/LogCapture.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr float settleSeconds = 0.8f;

class Drag : public support::PieceTest {
protected:
    /// At the origin, in place of the piece before it.
    template <class T>
    T& LoadPiece(std::string_view components) {
        // References to the old piece are invalid from here on. The step lets it go before another
        // object named It is loaded.
        if (controller) controller->GetObject().Destroy();
        Step();
        LoadPieces(fmt::format("It: {{BoxCollider: {{size: 3}}, {}}}", components));
        return Get<T>("It");
    }

    /// From the top, clockwise, through each of these angles; it keeps hold.
    void Circle(const std::vector<int>& stops) {
        // Stops must be multiples of this, or the loop below passes them and does not end. The
        // angle is carried from stop to stop, so 450 is a turn and a quarter.
        constexpr int degreesInAFrame = 5;
        Press({0, 1});
        int angle = 0;
        for (const int stop : stops) {
            while (angle != stop) {
                angle += stop > angle ? degreesInAFrame : -degreesInAFrame;
                MoveTo({std::sin(angle * pi / 180), std::cos(angle * pi / 180)});
            }
        }
    }

    /// From wherever the piece is, to the right; it lets go.
    void Pull(float metres) {
        // Starts from the piece's own place, so successive pulls add up. It waits once while
        // holding, for the piece to catch up, and again after letting go, for whatever the release
        // sets off.
        const Vec2 from = Find("It").Position();
        Press(from);
        MoveTo(from + Vec2(metres, 0));
        Wait(settleSeconds);
        Release();
        Wait(settleSeconds);
    }
};

TEST_F(Drag, ARotatorFollowsACirclingFingerWithinItsLimits) {
    // Without limits progress is the part of a full turn: 450 degrees leave 90, or 0.25, and -90
    // gives 0.75. A maxDelta of 2 cuts each 5 degree frame, so 18 frames give 36. Movement past a
    // limit is dropped: 200 stops at 100, and going back 30 gives 70 at once. With
    // limitDragDirection the way back is ignored. Starting from MaxAngle, progress counts
    // downwards from there, so -30 of -100 is 0.3.
    const struct {
        const char* fields;
        std::vector<int> stops;
        float angle, progress;
    } cases[] = {
        {"", {450}, 450, 0.25f},
        {"", {-90}, -90, 0.75f},
        {"reverse: true, sensitivity: .5", {-90}, 45, 0.125f},
        {"maxDelta: 2", {90}, 36, 0.1f},
        {"maxAngle: 100", {200, 170}, 70, 0.7f},
        {"maxAngle: 100, maxProgress: .5", {90}, 50, 0.5f},
        {"maxAngle: 100, limitDragDirection: true", {60, 0}, 60, 0.6f},
        {"minAngle: -100, startingPosition: MaxAngle, limitDragDirection: true", {-30, 0}, -30, 0.3f},
        {"minAngle: -100, startingPosition: MaxAngle, maxProgress: .2", {-90}, -20, 0.2f},
    };
    for (const auto& [fields, stops, angle, progress] : cases) {
        SCOPED_TRACE(fields);
        const Rotator& rotator = LoadPiece<Rotator>(fmt::format("Rotator: {{{}}}", fields));
        Circle(stops);
        Release();
        Wait(settleSeconds);
        EXPECT_NEAR(rotator.currentAngle, angle, 0.05f);
        EXPECT_NEAR(rotator.progress, progress, 0.001f);
        // The object itself must have turned as well, clockwise for a positive angle.
        EXPECT_NEAR(Find("It").Up().x, std::sin(glm::radians(angle)), 0.002f);
    }
}

TEST_F(Drag, ABriskTurnInLongFramesWindsADialOnByEveryClick) {
    // A mouse on a slow machine: few frames to a turn, and the button let go in the frame of the last move.
    const struct {
        float frameSeconds;
        int degreesInAFrame;
        std::vector<int> turns;
        std::vector<int> clicks;
    } cases[] = {
        {1 / 60.f, 5, {90, 90}, {1, 2}},
        {1 / 12.f, 45, {90, 90, 90}, {1, 2, 3}},
        {1 / 12.f, 45, {270}, {3}},
        {1 / 10.f, 60, {180, 180}, {2, 0}},
    };
    // The long frames test maxDelta: 270 degrees take six frames of 45, and if 30 of each counted
    // the dial would stop at 180, click 2 and not 3. In the last case the second half turn ends at
    // 360, which is click 0 again although currentAngle keeps the full 360. A turn must be a
    // multiple of degreesInAFrame, or the inner loop does not end.
    for (const auto& [frameSeconds, degreesInAFrame, turns, clicks] : cases) {
        SCOPED_TRACE(testing::Message() << degreesInAFrame << " degrees in " << frameSeconds << " s");
        const Rotator& rotator = LoadPiece<Rotator>("Rotator: {maxDelta: 30}, Snap: {values: [0, 90, 180, 270]}");
        // Events go straight to the input, as a move and a release have to share one frame. The
        // finger is on a circle of one metre round the middle of the screen, in pixels.
        const auto feed = [&](InputEvent::Type type, int angle) {
            const float radians = glm::radians(static_cast<float>(angle));
            The<Input>().Feed(
                {type, Vec2(std::sin(radians), std::cos(radians)) * pixelsPerMetre + Vec2(The<Screen>().size) / 2.f});
        };
        int angle = 0;
        std::vector<int> reached;
        for (const int turn : turns) {
            feed(InputEvent::Type::Press, angle);
            world.Step(frameSeconds);
            for (const int end = angle + turn; angle != end;) {
                angle += degreesInAFrame;
                feed(InputEvent::Type::Move, angle);
                // No step comes between the last move and the release, so the final movement must
                // still count.
                if (angle == end) feed(InputEvent::Type::Release, angle);
                world.Step(frameSeconds);
            }
            Wait(settleSeconds);
            reached.push_back(Get<Snap>("It").snapPosition);
            EXPECT_NEAR(rotator.currentAngle, angle, 0.05f);
        }
        EXPECT_EQ(reached, clicks);
    }
}

TEST_F(Drag, ARotatorCanBePushedInAStraightLine) {
    // With xToY at 0.25, x weighs 0.75 and y 0.25. A metre is 100 pixels, so moving 1 right and 2
    // up gives 75 - 50 = 25 pixels, or 63.3 canvas units on a screen of 1000 pixels. No time
    // passes for the piece to turn, hence targetAngle.
    const Rotator& rotator =
        LoadPiece<Rotator>("Rotator: {gesture: Drag, dragInputDirection: [1, -1], xToY: .25, maxDelta: 0}");
    Press({0, 0});
    MoveTo({1, 2});
    // The push is measured in canvas units, of which the square test screen is 2532 across.
    EXPECT_FLOAT_EQ(rotator.targetAngle, (75 - 50) * 2532 / 1000.f);
}

TEST_F(Drag, ASliderKeepsToItsTrackAndFinishesOnceForEachArrival) {
    LoadPieces(R"(Desk: {turn: [0, 90, 0], scale: 2}
  It: {under: Desk, BoxCollider: {}, Slider: {travel: [0, 0, 1], maxProgress: .8}})");
    Slider& slider = Get<Slider>("It");
    Press({0.3f, 0.2f});
    // The desk turns the track from z to x and doubles its length to 2, so 1 m to the right is
    // half of it. The upward part of the move lies across the track and is ignored.
    MoveTo({1.3f, 3});
    Wait(settleSeconds);
    EXPECT_NEAR(slider.progress, 0.5f, 0.011f);
    EXPECT_NEAR(Find("It").Position().y, 0, 1e-4f);
    MoveTo({4.5f, 0});
    Wait(settleSeconds);
    EXPECT_NEAR(slider.progress, 0.8f, 0.011f);
    // One Finish for coming to rest at 0.5 and one for 0.8, both while the finger is still down.
    EXPECT_THAT(Actions(), ElementsAre("It.PointerDown", "It.Finish", "It.Finish"));

    Release();
    // Clamped to 1 and not to 0.8: maxProgress limits dragging but not this call.
    slider.SetProgress(2);
    Wait(settleSeconds);
    EXPECT_NEAR(slider.progress, 1, 0.011f);
}

TEST_F(Drag, ASliderWithoutATrackIsAMistake) {
    EXPECT_THAT(MistakeIn("Slider: {}"), HasSubstr("needs a travel"));
}

TEST_F(Drag, APieceSwitchedOffUnderTheFingerDoesNotFollowLaterTouches) {
    const Slider& slider = LoadPiece<Slider>("Slider: {travel: [2, 0, 0]}");
    Press({0, 0});
    controller->ActivateComponents(false);
    // The release comes while the piece is switched off, so switching off must itself drop the
    // hold. The next press, at 4, 4, misses the collider, which reaches 1.5 from the centre.
    Release();
    controller->ActivateComponents(true);
    Press({4, 4});
    Wait(settleSeconds);
    EXPECT_EQ(slider.progress, 0);
    EXPECT_FALSE(BaseComponent::current);
    EXPECT_THAT(Actions(), ElementsAre("It.PointerDown"));
}

TEST_F(Drag, SnapTakesTheNearestValueTheShortWay) {
    // The target becomes the equivalent of the value nearest to the present angle: 350 goes on to
    // 360 rather than back to 0, and -460 to -450, which is 270 less two turns. A tie takes the
    // earlier value. With useLongAngle the index is chosen without wrapping, so 400 is nearer to
    // 720 than to 0, yet the turn still goes the short way, to 360. An empty list leaves the
    // target alone.
    const struct {
        const char* fields;
        float target;
        int index;
        float settled;
    } cases[] = {
        {"values: [0, 90, 180, 270]", 350, 0, 360},
        {"values: [0, 90, 180, 270]", -460, 3, -450},
        {"values: [0, 90]", 45, 0, 0},
        {"values: [0, 720], useLongAngle: true", 300, 0, 360},
        {"values: [0, 720], useLongAngle: true", 400, 1, 360},
        {"values: []", 33, 0, 33},
    };
    for (const auto& [fields, target, index, settled] : cases) {
        SCOPED_TRACE(fields);
        Rotator& rotator = LoadPiece<Rotator>(fmt::format("Rotator: {{}}, Snap: {{{}}}", fields));
        rotator.targetAngle = target;
        Get<Snap>("It").OnSnap();
        EXPECT_EQ(Get<Snap>("It").snapPosition, index);
        EXPECT_FLOAT_EQ(rotator.targetAngle, settled);
    }
}

TEST_F(Drag, SnapReportsOnlyANewPosition) {
    const Slider& slider = LoadPiece<Slider>("Slider: {travel: [2, 0, 0]}, Snap: {values: [0, .5, 1]}");
    // 1.4 of 2 is 0.7, closer to 0.5 than to 1, so position 1 is taken.
    Pull(1.4f);
    EXPECT_THAT(Actions(), Contains("It.Snap 1"));
    EXPECT_NEAR(slider.progress, 0.5f, 0.01f);

    Snap& snap = Get<Snap>("It");
    snap.SetPosition(2, false);
    Wait(settleSeconds);
    // From 1 this goes to 0.9 and snaps back to the same position, which is not reported. The
    // quiet SetPosition before it falls in the same record and must not show either.
    Pull(-0.2f);
    EXPECT_THAT(Actions(), Not(Contains(HasSubstr("Snap"))));

    support::LogCapture log;
    // Three values make 0 to 2 valid. A wrong position at run time is logged and the old one kept.
    snap.SetPosition(3, true);
    EXPECT_EQ(snap.snapPosition, 2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("has no snap position 3")));
}

TEST_F(Drag, ARuleThatSendsASnapToAValueThatItLacksIsAMistake) {
    // Doubled braces come out of fmt as single ones; the lone pair takes the position. Unlike the
    // call at run time, a wrong position in a rule already fails the loading, on either side of 0
    // to 2.
    constexpr const char* piece = R"(
Slider: {{travel: [1, 0, 0]}}
Snap: {{values: [0, .5, 1]}}
rules: [{{when: PointerUp, call: SetPosition, args: [{}, true]}}])";
    EXPECT_THAT(MistakeIn(fmt::format(piece, 3)), HasSubstr("snap position 3, which it lacks"));
    EXPECT_THAT(MistakeIn(fmt::format(piece, -1)), HasSubstr("snap position -1"));
    EXPECT_EQ(MistakeIn(fmt::format(piece, 2)), "(it loaded)");
}

TEST_F(Drag, AutoCompleteTakesOverPastItsThreshold) {
    const Slider& slider = LoadPiece<Slider>("Slider: {travel: [2, 0, 0]}, AutoComplete: {}");
    // Reaches 0.63, just short of completing. The next pull adds 0.05, and 0.68 is enough.
    Pull(1.26f);
    EXPECT_TRUE(slider.isEnabled);
    // Called to clear the record, so that the list below holds the second pull alone.
    Actions();
    Pull(0.1f);
    EXPECT_THAT(Actions(), ElementsAre("It.PointerDown", "It.AutoComplete 1", "It.Finish", "It.AutoCompleteFinish"));
    EXPECT_EQ(slider.progress, 1);
    // Once complete, the slider can no longer be dragged.
    EXPECT_FALSE(slider.isEnabled || slider.doUpdate);
}

TEST_F(Drag, AutoCompleteCanWorkBothWays) {
    for (const bool samePoint : {false, true}) {
        const Slider& slider = LoadPiece<Slider>(fmt::format(
            "Slider: {{travel: [2, 0, 0]}}, AutoComplete: {{reverseOnFinish: true, reverseThreshold: {}}}", samePoint));
        // 1.5 of 2 is 0.75, which completes to 1, and the pull back then leaves 0.5. With
        // reverseThreshold set, that is far enough to be sent on to 0; without it, the slider
        // stays where it was let go.
        Pull(1.5f);
        Pull(-1);
        EXPECT_NEAR(slider.progress, samePoint ? 0 : 0.5f, 0.01f);
        EXPECT_TRUE(slider.isEnabled);
    }
}

TEST_F(Drag, ATapWigglesAPieceWhereItCanGo) {
    // The swing is 20 degrees, turned round when the piece already stands at its maximum, and
    // absent when the piece does not update.
    const std::pair<const char*, float> cases[] = {
        {"", 20}, {"maxAngle: 90", 20}, {"maxAngle: 90, currentAngle: 90", -20}, {"doUpdate: false", 0}};
    for (const auto& [fields, swing] : cases) {
        SCOPED_TRACE(fields);
        const Rotator& rotator = LoadPiece<Rotator>(fmt::format("Rotator: {{{}}}, TapReact: {{}}", fields));
        const float rest = rotator.currentAngle;
        Tap({0, 1});
        Wait(0.19f);
        EXPECT_NEAR(rotator.currentAngle - rest, swing, 2);
        // This tap falls in the middle of the wiggle. It must not take the swung angle for the
        // resting one, or the piece would end up displaced.
        Tap({0, 1});
        Wait(0.25f);
        EXPECT_NEAR(rotator.currentAngle, rest, 0.01f);
    }
}

TEST_F(Drag, ATapNudgesASliderTooLittleToCompleteIt) {
    const Slider& slider = LoadPiece<Slider>("Slider: {travel: [2, 0, 0]}, TapReact: {}, AutoComplete: {}");
    Sounds::Instance()->Init();
    Sounds::Instance()->OnMenuChange(UIMenuType::LEVEL, UIMenuType::NONE);
    Tap();
    // Most of the way out early, and heard.
    Wait(0.1f);
    EXPECT_GT(slider.progress, 0.25f);
    EXPECT_TRUE(Sounds::Instance()->IsPlaying("nudge"));
    Wait(0.09f);
    EXPECT_NEAR(slider.progress, 0.3f, 0.02f);
    Wait(settleSeconds);
    // The nudge peaks at 0.3, below where AutoComplete takes over, and returns exactly to 0.
    EXPECT_EQ(slider.progress, 0);
}

TEST_F(Drag, ASlowDragIsNoTapEither) {
    const Slider& slider = LoadPiece<Slider>("Slider: {travel: [2, 0, 0]}, TapReact: {}, AutoComplete: {}");
    // Over 600 frames the finger moves little more than a millimetre a frame, so the drag cannot
    // be told from a tap by the movement within one frame. It ends at 0.4, from where a nudge of
    // 0.3 would reach 0.7 and set off AutoComplete.
    constexpr int frames = 600;
    Press({0, 0});
    for (int frame = 1; frame <= frames; ++frame) MoveTo({0.8f * frame / frames, 0});
    Release();
    // A nudge from there would carry it past where it completes.
    Wait(0.15f);
    EXPECT_NEAR(slider.progress, 0.4f, 0.02f);
    Wait(settleSeconds);
    EXPECT_NEAR(slider.progress, 0.4f, 0.02f);
}

TEST_F(Drag, ADragIsNoTap) {
    const Rotator& rotator = LoadPiece<Rotator>("Rotator: {}, TapReact: {}");
    Circle({40});
    Release();
    Wait(0.2f);
    // The target stays where the finger left it; a wiggle would have shifted it by now.
    EXPECT_NEAR(rotator.targetAngle, 40, 0.01f);
}

TEST_F(Drag, TheMoveSoundEndsWhenAMovingPieceIsFrozen) {
    Rotator& rotator = LoadPiece<Rotator>("Rotator: {maxAngle: 180}, DraggableSoundController: {moveSound: ratchet}");
    Sounds::Instance()->Init();
    Sounds::Instance()->OnMenuChange(UIMenuType::LEVEL, UIMenuType::NONE);
    Circle({90});
    EXPECT_TRUE(Sounds::Instance()->IsPlaying("ratchet"));
    // The finger is still down, as Circle keeps hold, so the sound has to end through the freezing
    // and not through a release.
    rotator.SetDoUpdate(false);
    Wait(0.4f);
    EXPECT_FALSE(Sounds::Instance()->IsPlaying("ratchet"));
}

}  // namespace
}  // namespace orvex
