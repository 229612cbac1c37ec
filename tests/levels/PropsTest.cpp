/*
 * Checks small scenery parts, each loaded from a short description and then run for a known time.
 * LoadPieces builds the named objects, Get finds a component by its object's name, and stepping
 * the world moves them on. Actions gives the events recorded since it was last asked. Most
 * expected values follow from a speed and a time, so changing a number in a description means
 * working out its checks again.
 */
#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Light.h"
#include "levels/drag/Rotator.h"
#include "levels/mechanisms/DragonPredatorRobot.h"
#include "levels/props/Balloon.h"
#include "levels/props/LightProps.h"
#include "levels/props/MotionProps.h"
#include "levels/props/SceneUtilities.h"
#include "support/Near.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;

using Props = support::PieceTest;

TEST_F(Props, AChainRunsBackwardsAndTheTerrainWrapsEvenWhenItIsStopped) {
    LoadPieces(R"(Belt: {LoopedChain: {pieces: [A, B, C], speed: -2}}
  A: {}
  B: {at: [1, 0, 0]}
  C: {at: [2, 0, 0]}
  Road: {TerrainScroller: {terrainParts: [Near, Middle, Far], scrollSpeed: 20}}
  Near: {at: [0, 0, -10]}
  Middle: {}
  Far: {at: [0, 0, 10]})");
    // At speed -2 a piece goes back 0.5 in 0.25 s. A reads 0.5 because it started one place ahead,
    // at 1. After 0.75 s the chain has moved 1.5, past one whole place, so the index wraps from 0
    // to 2.
    Wait(0.25f);
    EXPECT_EQ(Get<LoopedChain>("Belt").currentIndex, 0);
    EXPECT_NEAR(Find("A").Position().x, 0.5f, 0.05f) << "one place ahead of where it was put, going back";
    Wait(0.5f);
    EXPECT_EQ(Get<LoopedChain>("Belt").currentIndex, 2) << "from the first place to the last";

    const auto gap = [&](std::string_view from, std::string_view to) {
        return Find(to).Position().z - Find(from).Position().z;
    };
    // In 0.75 s the road moves 15: Near would be at -25 and is put three lengths of 10 further on,
    // at 5, while Far is at -5 and Middle at -15.
    EXPECT_NEAR(gap("Far", "Near"), 10, 0.01f) << "the front part is put behind the rear one";
    EXPECT_NEAR(gap("Far", "Middle"), -10, 0.01f);
    Get<TerrainScroller>("Road").StopIdle();
    // Set by hand to where a part wraps, since the stopped road no longer brings it there. One
    // step must put it 10 beyond Near.
    Find("Middle").SetPosition({0, 0, -25});
    Step();
    EXPECT_NEAR(gap("Near", "Middle"), 10, 0.01f);
}

TEST_F(Props, ASpinnerAndAPatrolKeepGoing) {
    LoadPieces(R"(Fan: {IdleRotator: {rotSpeed: 90, rotAxis: [0, 0, 1]}}
  Guard: {CharacterPatrol: {patrolPoints: [[2, 0, 0], [0, 0, 0]], speed: 4, waitBetweenPoints: .5}})");
    // The guard covers 2 m at 4 m/s in 0.5 s and then waits 0.5 s, so it is idle here and back at
    // 0 a second later.
    Wait(0.5f);
    EXPECT_NEAR(Find("Fan").Euler().z, 45, 2);
    auto& guard = Get<CharacterPatrol>("Guard");
    EXPECT_TRUE(guard.isInIdle);
    EXPECT_NEAR(Find("Guard").Position().x, 2, 0.1f);
    Wait(1);
    EXPECT_EQ(guard.currentPoint, 1);
    EXPECT_NEAR(Find("Guard").Position().x, 0, 0.1f);
    Get<IdleRotator>("Fan").StopOverTime(0.2f);
    Wait(0.3f);
    EXPECT_FALSE(Get<IdleRotator>("Fan").doIdle);
}

TEST_F(Props, ALampFlickersWithinItsRangeAndLightningStrikesNowAndThen) {
    LoadPieces(R"(Lamp: {Light: {intensity: 2}, LightFlicker: {}}
  Storm: {Light: {intensity: 1}, LightFlicker: {lightType: Lightning, flickerSpeed: .05, minStrikeInterval: 1, maxStrikeInterval: 1}}
  Sign: {MaterialStyle: {}, ColorBlink: {speed: 3}})");
    // Both start outside the range on the wrong side, so the first frame replaces them.
    float low = 10, high = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        low = std::min(low, Get<Light>("Lamp").intensity);
        high = std::max(high, Get<Light>("Lamp").intensity);
    }
    EXPECT_GE(low, 1.6f);
    EXPECT_LE(high, 3);
    EXPECT_GT(high - low, 1) << "it wanders over most of its range";

    Get<LightFlicker>("Storm").DoStrike(1, 4);
    Wait(0.05f);
    EXPECT_NEAR(Get<Light>("Storm").intensity, 4, 0.2f);
    Wait(0.1f);
    // Exactly its own intensity again, with no remainder of the strike.
    EXPECT_EQ(Get<Light>("Storm").intensity, 1);

    auto& sign = Get<ColorBlink>("Sign");
    EXPECT_GT(sign.currentAlpha, 0);
    sign.StopBlinkOverTime(1, 0);
    Wait(0.3f);
    EXPECT_EQ(Get<MaterialStyle>("Sign").color.a, 1);
}

TEST_F(Props, ADialSparksOnlyWhileItIsHeldAndTurnedFast) {
    LoadPieces(R"(Dial: {Rotator: {maxDelta: 0}, BoxCollider: {}}
  Sparks: {WorldParticles: {autoPlay: false}, RotatorParticleController: {draggable: Dial, soundOnRotate: ratchet}}
  Ticks: {AnimationSound: {sounds: [click]}})");
    auto& sparks = Get<RotatorParticleController>("Sparks");
    Press({0.4f, 0});
    // About 17 degrees clockwise in each frame, or some 1000 degrees a second.
    for (int frame = 1; frame < 6; ++frame) MoveTo(0.4f * Vec2(std::cos(-0.3f * frame), std::sin(-0.3f * frame)));
    EXPECT_TRUE(sparks.isPlaying);
    EXPECT_TRUE(Sounds::Instance()->IsPlaying("ratchet"));
    Release();
    EXPECT_TRUE(sparks.isPlaying) << "letting go does not stop it";
    Step(30);
    EXPECT_FALSE(sparks.isPlaying);

    // Position 3 is past the single sound in the list, and position 0 is asked for after switching
    // off; neither may be heard.
    Get<AnimationSound>("Ticks").PlaySound(3);
    Get<AnimationSound>("Ticks").Enable(false);
    Get<AnimationSound>("Ticks").PlaySound(0);
    EXPECT_FALSE(Sounds::Instance()->IsPlaying("click"));
}

TEST_F(Props, AStoppedDragonBreathesNoFlameThatWasStillToCome) {
    LoadPieces(R"(Dragon:
    DragonPredatorRobot: {fire: Flame, fireLight: Flash}
    objects:
      Flame: {WorldParticles: {autoPlay: false, rate: 50}}
      Flash: {Light: {intensity: 0}}
  Sheep: {at: [5, 0, 0]})");
    auto& dragon = Get<DragonPredatorRobot>("Dragon");
    dragon.ShootFire(&Find("Sheep"), 0, false);
    // A second shot while the first is under way is ignored, so one action is recorded.
    dragon.ShootFire(&Find("Sheep"), 0, false);
    EXPECT_THAT(Actions(), ElementsAre("Dragon.Action 0"));
    Wait(0.5f);
    // Stopped before the flame has come. The wait that follows runs past the time when it would
    // have, as the shot below is in flame by 1.2 s.
    dragon.StopFire();
    Wait(1);
    EXPECT_FALSE(Get<ParticleEffect>("Flame").IsEmitting());
    EXPECT_EQ(Get<Light>("Flash").intensity, 0);

    dragon.ShootFire(&Find("Sheep"), 1.5f, true);
    Wait(1.2f);
    EXPECT_TRUE(Get<ParticleEffect>("Flame").IsEmitting());
    EXPECT_EQ(Get<Light>("Flash").intensity, 50);
    // The sheep stands on the x axis, a quarter turn from where the dragon faces at 0.
    EXPECT_NEAR(Find("Dragon").Euler().y, 90, 2) << "it has turned to the sheep";
    Wait(0.5f);
    EXPECT_FALSE(dragon.isBusy);
    Wait(3);
    EXPECT_NEAR(Find("Dragon").Euler().y, 0, 1) << "and back";
}

TEST_F(Props, APoppedBalloonBurstsAtEachPopAndItsRopeShrinksAway) {
    LoadPieces(R"(Balloon: {Balloon: {popEffect: Burst, balloonObject: Skin, rope: Rope}}
  Burst: {WorldParticles: {autoPlay: false, loop: false, rate: 20, duration: .1, life: .2}}
  Skin: {shapes: [{sphere: .5}]}
  Rope: {at: [0, -1, 0], shapes: [{box: [.02, 1, .02]}]})");
    auto& balloon = Get<Balloon>("Balloon");
    balloon.Pop();
    EXPECT_FALSE(Find("Skin").IsActive());
    Wait(0.1f);
    EXPECT_TRUE(Get<ParticleEffect>("Burst").IsAlive());
    EXPECT_TRUE(Find("Rope").IsActive());
    EXPECT_LT(Find("Rope").LocalScale().y, 1);
    // After 0.25 s in all the rope is both switched off and scaled to nothing.
    Wait(0.15f);
    EXPECT_FALSE(Find("Rope").IsActive());
    EXPECT_EQ(Find("Rope").LocalScale(), Vec3(0));

    Wait(1);
    // The burst lasts 0.1 s plus 0.2 s of particle life. It must be over here, or the check below
    // could be seeing the first pop.
    ASSERT_FALSE(Get<ParticleEffect>("Burst").IsAlive());
    balloon.Pop();
    Wait(0.1f);
    EXPECT_TRUE(Get<ParticleEffect>("Burst").IsAlive());
    EXPECT_FALSE(Find("Rope").IsActive());
}

}  // namespace
}  // namespace orvex
