/*
 * Hangs ropes between named objects and checks their points, their length and the mesh drawn for
 * them. The simulated strands are read through the rope, while the source of the mesh tells
 * whether the rope is asleep, since it is replaced only while the rope moves. Several helpers look
 * at the first strand alone, which matters once a rope is torn.
 */
#include "engine/physics/Body.h"
#include "engine/physics/rope/Rope.h"
#include "engine/render/MeshRenderer.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;
using support::IsWithin;

class RopeTest : public support::WorldTest {
protected:
    Rope& TheRope() { return *Find("Line").Get<Rope>(); }
    const std::shared_ptr<const MeshSource>& Drawn() { return Find("Line").Get<MeshRenderer>()->Source(); }
    const std::vector<Vec3>& Points() { return TheRope().Strands().front().Points(); }
    float Lowest() { return TheRope().Strands().front().WorldBounds().min.y; }
    // Adds up the gaps between neighbouring points, so it shows stretching that the rope's nominal
    // length does not.
    float MeasuredLength() {
        float length = 0;
        for (std::size_t i = 1; i < Points().size(); ++i) length += glm::distance(Points()[i - 1], Points()[i]);
        return length;
    }

    // The hook sits on the crate's top at height 2, so a rope from 4 that is given no length
    // starts taut at 2.
    void LoadCrane() {
        Load(R"(
objects:
  Floor: {at: [0, -.5, 0], BoxCollider: {size: [20, 1, 20]}}
  Line: {at: [0, 4, 0], Rope: {to: Hook}}
  Crate: {at: [0, 1.5, 0], Body: {mass: 500}, BoxCollider: {}, objects: {Hook: {at: [0, .5, 0]}}}
)");
    }
};

TEST_F(RopeTest, HangsInItsCurveFromTheFirstFrameAndThenSleeps) {
    Load("objects: {Line: {at: [0, 3, 0], Rope: {to: Nail, length: 3}}, Nail: {at: [2, 3, 0]}}");
    Step();
    // A catenary of that length and span dips by 1.005.
    EXPECT_NEAR(Lowest(), 2, 0.05);
    Wait(4);
    // Holds a copy of the pointer, which keeps the old source alive; a new one cannot reuse its
    // address and pass for the same.
    const auto resting = Drawn();
    Step();
    EXPECT_EQ(Drawn(), resting);

    Find("Nail").SetPosition({2.9, 3, 0});
    Wait(2);
    // With a span of 2.9 for a length of 3 the rope is nearly taut and sags far less than before.
    EXPECT_GT(Lowest(), 2.55);
    EXPECT_NE(Drawn(), resting);
}

TEST_F(RopeTest, KeepsItsLengthAndStaysOnTheTableWhileAnEndIsThrownAbout) {
    Load(R"(
objects:
  Table: {at: [0, -.1, 0], BoxCollider: {size: [9, .2, 9]}}
  Line: {at: [0, .5, 0], Rope: {to: Plug, length: 3}}
  Plug: {at: [1, .1, 0]}
)");
    for (int frame = 0; frame < 300; ++frame) {
        const float time = frame * frameSeconds;
        // The plug stays less than 3 from the rope's fixed end, so the rope can keep its length at
        // every moment.
        const Vec3 place{2 * std::cos(time * 3), 0.6f + 0.5f * std::sin(time * 7), 1.5f * std::sin(time * 4)};
        Find("Plug").SetPosition(place);
        Step();
        // The end must follow within the same frame, without lagging behind the plug.
        ASSERT_THAT(Points().back(), IsWithin(1e-4f, place));
        ASSERT_NEAR(MeasuredLength(), 3, 0.15) << frame;
        ASSERT_GT(Lowest(), 0.02) << frame;
    }

    // More than ten times the rope's length away; once back in reach, the rope must recover its
    // length and fall asleep.
    Find("Plug").SetPosition({40, 0.5, 0});
    Wait(1);
    Find("Plug").SetPosition({1, 0.1, 0});
    Wait(5);
    const auto resting = Drawn();
    Step();
    EXPECT_EQ(Drawn(), resting);
    EXPECT_NEAR(MeasuredLength(), 3, 0.05);
}

TEST_F(RopeTest, WindsAHeavyLoadUpAndDown) {
    LoadCrane();
    EXPECT_FLOAT_EQ(TheRope().Length(), 2);
    // Length 0.6 puts the hook at 3.4 and the crate's centre at 2.9, and length 2 brings it back
    // to 1.5. At length 4 the crate stands on the floor at 0.5 and the rope is slack.
    for (const auto& [change, height] : {std::pair(-1.4f, 2.9f), {1.4f, 1.5f}, {2.f, 0.5f}}) {
        for (int i = 0; i < 60; ++i) {
            TheRope().ChangeLength(change / 60);
            Step();
        }
        Wait(1);
        EXPECT_NEAR(Find("Crate").Position().y, height, 0.02);
        EXPECT_NEAR(MeasuredLength(), TheRope().Length(), 0.1);
    }
    EXPECT_NEAR(TheRope().Length(), 4, 1e-3);

    // Far more than is left: the length stops at 0 and the hook is drawn up to the rope's start.
    TheRope().ChangeLength(-100);
    Wait(3);
    EXPECT_NEAR(TheRope().Length(), 0, 0.01);
    EXPECT_THAT(Find("Hook").Position(), IsWithin(0.05f, Vec3(0, 4, 0)));
}

TEST_F(RopeTest, TearingDropsTheLoadAndLeavesEachPieceOnItsEnd) {
    LoadCrane();
    Wait(3);
    const int elements = TheRope().ElementCount();
    // Elements count from 0, so the count itself is already out of range.
    EXPECT_THROW(TheRope().Tear(elements), std::out_of_range);
    TheRope().Tear(5);
    // Tearing the same element again must change nothing, hence two strands below and not three.
    TheRope().Tear(5);
    Wait(3);
    EXPECT_NEAR(Find("Crate").Position().y, 0.5, 0.01);
    ASSERT_THAT(TheRope().Strands(), SizeIs(2));
    EXPECT_EQ(TheRope().ElementCount(), elements);
    // Five elements of length 2 / elements each are left above the tear and hang straight down
    // from 4.
    EXPECT_THAT(Points().back(), IsWithin(0.05f, Vec3(0, 4 - 2.f * 5 / elements, 0)));
    EXPECT_THAT(TheRope().Strands().back().Points().back(), IsWithin(1e-3f, Find("Hook").Position()));

    for (const Vec3 point : TheRope().Strands().back().Points()) {
        // The largest offset from the crate's centre is at least 0.5 outside the cube; 0.49 allows
        // for slight sinking in.
        EXPECT_GT(std::max({std::abs(point.x), std::abs(point.y - 0.5f), std::abs(point.z)}), 0.49) << "in the crate";
    }

    // Element 0 holds the upper piece to its start, and the crate takes the hook with it, so both
    // pieces lose their hold.
    TheRope().Tear(0);
    Find("Crate").Destroy();
    Wait(4);
    for (const Strand& strand : TheRope().Strands()) EXPECT_LT(strand.WorldBounds().max.y, 0.3);
}

TEST_F(RopeTest, IsDrawnAsATubeThatFacesOutwardsWhateverItsObjectsPose) {
    Load(R"(
objects:
  Line: {at: [1, 3, 0], turn: [20, 70, 0], scale: 2, Rope: {to: Nail, radius: .05, twisted: false}}
  Nail: {at: [1, 1, 0]}
)");
    Step();
    const std::shared_ptr<const Mesh> mesh = Drawn()->MeshAt(2);
    ASSERT_THAT(mesh->indices, Not(IsEmpty()));
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        Vec3 corners[3];
        for (int k = 0; k < 3; ++k) corners[k] = Find("Line").ToWorld(mesh->vertices[mesh->indices[i + k]].position);
        const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
        // The rope hangs straight at x = 1 from 3 down to 1, so clamping the height gives the
        // nearest point on its axis.
        const Vec3 outwards = middle - Vec3(1, glm::clamp(middle.y, 1.f, 3.f), 0);
        // The limit also shows that the object's scale of 2 does not thicken the rope, whose
        // radius would then be 0.1.
        ASSERT_LT(glm::length(outwards), 0.06);
        // The cross product gives the side that the triangle's winding faces; the tolerance is for
        // rounding.
        ASSERT_GT(glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), outwards), -1e-7);
    }

    // With scale 0 no world point can be expressed in the object's space, so there must be nothing
    // to draw.
    Find("Line").SetLocalScale(Vec3(0));
    Step();
    EXPECT_EQ(Drawn(), nullptr);
}

}  // namespace
}  // namespace engine
