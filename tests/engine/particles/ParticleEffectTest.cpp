/*
 * Runs particle effects as components in a scene, through their start, stop, hiding, cloning,
 * collisions, attraction and drawing. Tests load an effect from YAML, advance it with Step or
 * Wait, then look at its live particles or at the triangles it adds to a draw list. Effects in the
 * world are drawn for a temporary camera, and those on a canvas through the canvas's own overlay
 * drawing. Play has to come before the steps wherever autoPlay is off.
 */
#include "engine/canvas/Canvas.h"
#include "engine/input/Screen.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/WorldParticles.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class ParticleEffectTest : public support::WorldTest {
protected:
    WorldParticles& Effect(std::string_view name) { return *Find(name).Get<WorldParticles>(); }
    WorldParticles& LoadEffect(const std::string& fields) {
        return *Load("WorldParticles: " + fields).Get<WorldParticles>();
    }

    /// As a camera sees it that looks along +x.
    static DrawList Draw(WorldParticles& effect) {
        // Seen along x, particles facing the camera lie in the y-z plane, so their bounds have no
        // depth in x.
        Object& eye = Object::Create("Eye");
        eye.SetEuler({0, 90, 0});
        DrawList list;
        effect.AddTriangles(list, eye.Add<Camera>());
        return list;
    }

    static Bounds BoundsOf(const DrawList& list) {
        Bounds bounds;
        for (const DrawList::Vertex& vertex : list.Vertices()) bounds.Add(vertex.position);
        return bounds;
    }
};

TEST_F(ParticleEffectTest, PlaysWithItsChildrenAndIsDoneOnlyWhenTheyAre) {
    Load(R"(
objects:
  Pop: {WorldParticles: {autoPlay: false, loop: false, duration: 0.1, bursts: 5, life: 0.2, whenDone: Destroy}}
  Smoke: {under: Pop, WorldParticles: {autoPlay: false, rate: 20, life: 1}}
)");
    // A Ref turns false once its target is destroyed, which lets the test ask after the effect has
    // gone.
    const Ref<WorldParticles> pop = &Effect("Pop");
    Wait(1);
    ASSERT_TRUE(pop);
    // An effect that has not played yet is not done, so whenDone must not destroy it during this
    // second.
    EXPECT_FALSE(pop->IsAlive());
    pop->Play();
    Step();
    EXPECT_EQ(pop->Particles().size(), 5u);
    Wait(1);
    // Playing and stopping Pop carries over to Smoke. Its last particles live 1 second after the
    // stop, so Pop is still there after 0.8 and gone after 1.1.
    EXPECT_TRUE(Effect("Smoke").IsEmitting());
    pop->Stop();
    Wait(0.8f);
    EXPECT_TRUE(pop);
    Wait(0.3f);
    EXPECT_FALSE(pop);
}

TEST_F(ParticleEffectTest, HidingClearsItAndShowingPlaysItAgain) {
    WorldParticles& effect = LoadEffect("{loop: false, duration: 0.1, bursts: 3, life: 0.5, whenDone: Hide}");
    Object& object = effect.GetObject();
    Step();
    object.SetActive(false);
    EXPECT_TRUE(effect.Particles().empty());
    object.SetActive(true);
    Step();
    EXPECT_EQ(effect.Particles().size(), 3u);
    // The burst's particles live 0.5 seconds and emission ends at 0.1, so by now the effect is
    // done and hides its object.
    Wait(0.6f);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(ParticleEffectTest, PlayingAgainRepeatsAOneShotButNotALoop) {
    for (const bool loop : {false, true}) {
        WorldParticles& effect = LoadEffect("{bursts: 3}");
        effect.loop = loop;
        Step();
        effect.Play();
        Step();
        // A one-shot adds a second burst to the three live particles, while a loop that is already
        // running carries on as it was.
        EXPECT_EQ(effect.Particles().size(), loop ? 3u : 6u);
    }
}

TEST_F(ParticleEffectTest, CopiesDifferAndLeaveTheGamesRandomSequenceAlone) {
    // This copy of the shared generator is taken before the effects exist. If they drew from the
    // shared one, the two next numbers would differ.
    Random untouched = The<Random>();
    WorldParticles& effect = LoadEffect("{bursts: 1, shape: Sphere}");
    const auto* copy = effect.GetObject().Clone().Get<WorldParticles>();
    Step();
    ASSERT_EQ(copy->Particles().size(), 1u);
    EXPECT_NE(copy->Particles()[0].position, effect.Particles()[0].position);
    EXPECT_EQ(The<Random>().Next(), untouched.Next());
}

TEST_F(ParticleEffectTest, ReportsArrivalsToTheAttractorThatWasShownLast) {
    Load(R"(
objects:
  Coins: {WorldParticles: {loop: false, bursts: 4, life: [0.4, 0.6], attractTo: Purse}}
  Bar: {ParticleAttractor: {name: Purse}}
  Window: {active: false, ParticleAttractor: {name: Purse}}
  Other: {ParticleAttractor: {name: Jar}}
)");
    std::string arrivals;
    for (const char* name : {"Bar", "Window", "Other"}) {
        Find(name).Get<ParticleAttractor>()->OnArrival.Add(nullptr, [&, name] { arrivals += name[0]; });
    }
    // While Window is open it was shown last and gets the four coins; once hidden, the purse in
    // Bar takes over. The longest life is 0.6, so each round lands within its second.
    for (const bool open : {true, false}) {
        Find("Window").SetActive(open);
        Effect("Coins").Play();
        Wait(1);
    }
    EXPECT_EQ(arrivals, "WWWWBBBB");
}

TEST_F(ParticleEffectTest, FacesTheCameraInItsSizeAndColourOverLife) {
    WorldParticles& effect = LoadEffect(R"({bursts: 1, life: 1, size: 2, color: [1, 1, 0], tints: [[0, 1, 1]],
        sizeOverLife: [0, 1, 3], alphaOverLife: {0.25: 1, 0.75: 0}})");
    effect.GetObject().SetLocalScale(Vec3(2));
    // The first step gives birth and 30 more bring the particle to half its life. There the size
    // curve gives 1, for 2 * 2 * 1 = 4 across, and alpha is halfway between 1 and 0.
    Step(31);
    // A live particle keeps the colour of its birth, [1, 1, 0] times the tint [0, 1, 1], which is
    // green.
    effect.color = colors::black;
    const DrawList list = Draw(effect);
    EXPECT_LT(glm::distance(BoundsOf(list).Size(), Vec3(0, 4, 4)), 0.01f);
    EXPECT_LT(glm::distance(Vec4(list.Vertices()[0].color), Vec4(0, 255, 0, 127.5f)), 1);
}

TEST_F(ParticleEffectTest, ParticlesStayBehindUnlessTheyFollow) {
    for (const bool follow : {false, true}) {
        WorldParticles& effect = LoadEffect("{bursts: 1}");
        effect.follow = follow;
        Step();
        effect.GetObject().SetPosition({0, 5, 0});
        Step();
        // Without follow, the particle stays at the height where it was born.
        EXPECT_NEAR(BoundsOf(Draw(effect)).Center().y, follow ? 5 : 0, 1e-4f);
    }
}

TEST_F(ParticleEffectTest, BouncesOffSolidCollidersAndPassesThroughTriggers) {
    Load(R"(
objects:
  Gate: {at: [0, -1, 0], BoxCollider: {size: [9, 0.2, 9], isTrigger: true}}
  Slope: {at: [0, -2, 0], turn: [0, 0, -45], BoxCollider: {size: [9, 0.01, 9]}}
)");
    for (const bool follow : {false, true}) {
        WorldParticles& effect = LoadEffect("{bursts: 1, direction: [0, -1, 0], speed: 8, collide: true, bounce: 0.8}");
        effect.follow = follow;
        effect.GetObject().SetLocalPose({.rotation = AngleAxis(70, axis::up), .scale = Vec3(2)});
        Wait(0.3f);
        const Vec3 center = BoundsOf(Draw(effect)).Center();
        // The slope turns a straight fall into a flight along +x, so the height stays at -2. The
        // emitter's scale doubles the speed: at 8 it would cover just 2.4 in 0.3 seconds, 2 of
        // that downwards, and could not pass x = 1.
        EXPECT_NEAR(center.y, -2, 0.05f);
        EXPECT_GT(center.x, 1);
    }
}

TEST_F(ParticleEffectTest, ARibbonJoinsItsParticlesButNotAcrossAStop) {
    WorldParticles& effect = LoadEffect("{look: Ribbon, ratePerDistance: 1, size: 0.5}");
    for (const float height : {0, 10}) {
        effect.GetObject().SetPosition({0, height, 0});
        effect.Play();
        // This step settles the starting point, so the jump in height between the two runs leaves
        // no particles.
        Step();
        effect.GetObject().SetPosition({0, height, 4});
        Step();
        effect.Stop();
    }
    const DrawList list = Draw(effect);
    // Each run of 4 units leaves four particles, joined by three pieces of four vertices. The
    // particles span 3 in length, and the height is 10 plus the ribbon's width of 0.5.
    EXPECT_EQ(list.Vertices().size(), 2 * 3 * 4u);
    EXPECT_LT(glm::distance(BoundsOf(list).Size(), Vec3(0, 10.5f, 3)), 0.01f);
}

TEST_F(ParticleEffectTest, OnTheCanvasTheyAreScaledFadedMaskedAndFlyToAnotherCanvas) {
    The<Screen>().size = Screen::referenceSize / 2;
    Load(R"(
objects:
  Camera: {at: [5, 6, 7], turn: [20, 30, 0], Camera: {main: true}}
  Far: {Canvas: {space: camera}}
  Purse: {under: Far, rect: {anchor: bottomLeft, size: 10, offset: [400, 200]}, ParticleAttractor: {name: Purse}}
  Near: {Canvas: {}, CanvasGroup: {alpha: 0.5}}
  Panel: {under: Near, scale: 3, rect: {size: 100}, Mask: {}}
  Coin: {under: Panel, CanvasParticles: {autoPlay: false, loop: false, bursts: 1, size: 20, attractTo: Purse}}
)");
    const auto draw = [&] {
        DrawList list;
        Find("Near").Get<Canvas>()->DrawOverlay(list);
        return list;
    };
    CanvasParticles& coin = *Find("Coin").Get<CanvasParticles>();
    // Just over a second, so that 60 steps after birth the coin is still drawn, close to the
    // purse, and one more step ends it before the next round.
    coin.life = {1.001f};
    for (const bool follow : {true, false}) {
        coin.follow = follow;
        coin.Play();
        Step();
        const DrawList born = draw();
        ASSERT_EQ(born.Vertices().size(), 4u);
        // A size of 20 times the panel's 3 and the canvas scale of .5 gives 30 pixels.
        EXPECT_LT(glm::distance(BoundsOf(born).Size(), Vec3(30, 30, 0)), 0.01f);
        EXPECT_LT(glm::distance(Vec2(BoundsOf(born).Center()), Vec2(The<Screen>().size) / 2.f), 0.01f);
        EXPECT_NEAR(born.Vertices()[0].color.a, 128, 1);
        EXPECT_TRUE(born.Batches()[0].style.clip);
        Step(60);
        // The purse's offset of (400, 200) is halved to pixels, although it sits on a canvas in
        // camera space.
        EXPECT_LT(glm::distance(BoundsOf(draw()).Center(), Vec3(200, 100, 0)), 4);
        Step();
    }
}

TEST_F(ParticleEffectTest, MistakesInRangesAndCurvesAreExplained) {
    EXPECT_THAT(MistakeIn("WorldParticles: {life: [2, 1]}"), HasSubstr("smaller number first"));
    EXPECT_THAT(MistakeIn("WorldParticles: {sizeOverLife: {0.5: 1, 0.2: 0}}"), HasSubstr("rise from 0 to 1"));
    EXPECT_THAT(MistakeIn("WorldParticles: {sizeOverLife: []}"), HasSubstr("at least one"));
}

}  // namespace
}  // namespace engine
