/*
 * Plays an endless run in which the flier stays over one spot while the columns move left past it,
 * the last one out going to the back of the row. Play starts a run that NewGame has set up, and
 * touches then make the flier jump. The flier's trigger contacts drive the rest: a score collider
 * leads to AddScore, which may raise the speed, and anything else to GameOver. Both sides share
 * `isPlaying`, which halts the columns and makes contacts count for nothing between runs. The
 * score also picks the gap that a recycled column gets.
 */
#include "puzzles/bonus/VavoZuvorGame.h"

#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Value.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "levels/props/MotionProps.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

namespace {

/// The flier faces the way the columns come from.
constexpr float facingYaw = 90;

}  // namespace

void SpeedIncrementSettings::Describe(Class<SpeedIncrementSettings>& c) {
    c.Field("scoreRange", &SpeedIncrementSettings::scoreRange)
        .Field("everyXScore", &SpeedIncrementSettings::everyXScore)
        .Field("increment", &SpeedIncrementSettings::increment);
}

void PillarsVerticalDistanceSettings::Describe(Class<PillarsVerticalDistanceSettings>& c) {
    c.Field("scoreRange", &PillarsVerticalDistanceSettings::scoreRange)
        .Field("distanceRange", &PillarsVerticalDistanceSettings::distanceRange);
}

ENGINE_CLASS(VavoZuvorPillarsPair);
void VavoZuvorPillarsPair::Describe(Class<VavoZuvorPillarsPair>& c) {
    // Both are required because GeneratePositions uses them without a null check.
    c.Field("top", &VavoZuvorPillarsPair::top).Required().Field("bottom", &VavoZuvorPillarsPair::bottom).Required();
}

// Only the gap's bottom depends on the draw: a position of 4 and a distance of 15 put the top
// pillar at 4 and the bottom one at -11.
void VavoZuvorPillarsPair::GeneratePositions(Vec2 verticalDistanceRange, float position) {
    top->SetLocalPosition(axis::up * position);
    const float distance = The<Random>().Range(verticalDistanceRange.x, verticalDistanceRange.y);
    bottom->SetLocalPosition(axis::up * (position - distance));
}

ENGINE_CLASS(VavoZuvor);
void VavoZuvor::Describe(Class<VavoZuvor>& c) {
    // The two particle effects and the animator may be left out, as each use checks them for null
    // first.
    c.Field("gravity", &VavoZuvor::gravity)
        .Field("jumpVelocity", &VavoZuvor::jumpVelocity)
        .Field("particlesElectricity", &VavoZuvor::particlesElectricity)
        .Field("particlesJump", &VavoZuvor::particlesJump)
        .Field("animator", &VavoZuvor::animator)
        .Field("soundsOnJump", &VavoZuvor::soundsOnJump)
        .Field("soundOnElectrocuted", &VavoZuvor::soundOnElectrocuted);
}

// Jump takes its index modulo the number of sounds, so an empty list would divide by zero there.
void VavoZuvor::Assemble(const Value& source) {
    if (soundsOnJump.empty()) source.Fail("the flier needs a sound to jump with");
}

void VavoZuvor::Update() {
    const float delta = The<Clock>().Delta();
    // The speed changes before the position, so each frame moves by the new speed. With gravity
    // -9.8 and a jump velocity of 10, a jump rises for about a second and some 5 units.
    velocity += gravity * delta;
    Object& object = GetObject();
    object.SetPosition(object.Position() + axis::up * velocity * delta);
    // Nose up while it rises, and down as it falls.
    object.SetEuler({-velocity, facingYaw, 0});
}

void VavoZuvor::Jump() {
    // Set rather than added to, so a jump rises equally high whether the flier was falling or
    // still climbing.
    velocity = jumpVelocity;
    if (particlesJump) particlesJump->Play();
    // The index keeps counting and the modulo wraps it: three sounds play as 0, 1, 2, 0.
    const Sound& sound = soundsOnJump[lastPlayedJumpSoundIndex % soundsOnJump.size()];
    Sounds::Instance()->PlaySound(sound);
    ++lastPlayedJumpSoundIndex;
}

// Besides the position and tilt, this undoes what TriggerEntered switched on, or the flier would
// start the next run still electrocuted.
void VavoZuvor::Renew() {
    GetObject().SetPosition(Vec3(0));
    GetObject().SetEuler({0, facingYaw, 0});
    if (particlesElectricity) particlesElectricity->Stop();
    if (animator) animator->SetBool(electrocutedParameter, false);
}

void VavoZuvor::TriggerEntered(Collider& other) {
    // Between runs it may still touch what stopped it, or be set down in a gap: neither counts.
    const Ref<VavoZuvorGame> game = VavoZuvorGame::Instance();
    if (!game || !game->isPlaying) return;
    if (other.GetObject().name == scoreColliderName) return game->AddScore();
    if (particlesElectricity) particlesElectricity->Play();
    if (animator) animator->SetBool(electrocutedParameter, true);
    Sounds::Instance()->PlaySound(soundOnElectrocuted);
    // Clears `isPlaying`, so a second pillar touched after this one is ignored by the check at the
    // top.
    game->GameOver();
}

ENGINE_CLASS(VavoZuvorGame);
void VavoZuvorGame::Describe(Class<VavoZuvorGame>& c) {
    c.Field("speedIncrementSettings", &VavoZuvorGame::speedIncrementSettings)
        .Field("speedLimit", &VavoZuvorGame::speedLimit)
        .Field("startingSpeed", &VavoZuvorGame::startingSpeed)
        .Field("distanceBetweenPillarPairs", &VavoZuvorGame::distanceBetweenPillarPairs)
        .Field("pillarPairVerticalPositionRange", &VavoZuvorGame::pillarPairVerticalPositionRange)
        .Field("pillarsVerticalDisanceSettings", &VavoZuvorGame::pillarsVerticalDisanceSettings)
        .Field("pillarPairs", &VavoZuvorGame::pillarPairs)
        .Field("vavoZuvorCharacter", &VavoZuvorGame::vavoZuvorCharacter)
        .Required()
        .Field("terrainScroller", &VavoZuvorGame::terrainScroller)
        .Field("sceneSettings", &VavoZuvorGame::sceneSettings);
}

// AddScore takes the score modulo this number, so a zero would divide by zero.
void VavoZuvorGame::Assemble(const Value& source) {
    for (const SpeedIncrementSettings& row : speedIncrementSettings) {
        if (row.EveryXScore() < 1) source.Fail("a speed-up comes every 1 point or more");
    }
}

void VavoZuvorGame::Created() {
    TouchControls::OnTouch.Add(this, &VavoZuvorGame::OnTouch);
    // Its motion stays off until Play, otherwise it would fall while waiting for the run.
    vavoZuvorCharacter->SetEnabled(false);
    // The two start equal, so GameOver saves nothing until a run beats the record.
    highScore = currentHighScore = Model::GetData(Model::BONUS_GAME_HIGH_SCORE);
    NewGame();
    UIManager::OnMenuChange.Add(this, &VavoZuvorGame::OnMenuChange);
}

void VavoZuvorGame::NewGame() {
    // The score has to be zero before the loop below, because Regenerate picks the gaps by it.
    currentScore = 0;
    currentSpeed = startingSpeed;
    vavoZuvorCharacter->Renew();
    // With a spacing of 7 the columns stand at 15, 22, 29 and so on, which gives the flier time
    // before the first.
    for (int i = 0; i < std::ssize(pillarPairs); ++i) {
        pillarPairs[i]->GetObject().SetPosition({columnsReach + distanceBetweenPillarPairs * float(i), 0, 0});
        Regenerate(*pillarPairs[i]);
    }
    OnGameReset.Raise();
}

void VavoZuvorGame::Play() {
    if (isPlaying) return;
    isPlaying = true;
    if (terrainScroller) terrainScroller->doScroll = true;
    vavoZuvorCharacter->SetEnabled(true);
    // The opening jump also overwrites the speed left from the last fall, which Renew does not
    // reset.
    vavoZuvorCharacter->Jump();
}

void VavoZuvorGame::OnTouch(TouchControls::TouchType type, const TouchControls::TouchData& /*data*/) {
    if (type == TouchControls::TouchType::SwipeComplete && isPlaying) vavoZuvorCharacter->Jump();
}

void VavoZuvorGame::Update() {
    if (!isPlaying) return;
    // The road keeps pace with the columns that stand on it.
    if (terrainScroller) terrainScroller->scrollSpeed = currentSpeed;
    const float step = currentSpeed * The<Clock>().Delta();
    for (const Ref<VavoZuvorPillarsPair>& pair : pillarPairs) {
        Object& column = pair->GetObject();
        Vec3 position = column.Position() - axis::right * step;
        // With five columns 7 apart, one at -15.2 goes to 19.8, which is 7 behind the last, as all
        // have moved by the same step.
        const bool passed = position.x < -columnsReach;
        // Round to the back of the row, keeping what it overshot by.
        if (passed) position.x += distanceBetweenPillarPairs * float(pillarPairs.size());
        column.SetPosition(position);
        if (passed) Regenerate(*pair);
    }
}

void VavoZuvorGame::AddScore() {
    ++currentScore;
    if (currentScore > highScore) {
        currentHighScore = currentScore;
        Model::SetData(Model::BONUS_GAME_HIGH_SCORE, currentScore, false);
    }
    // `highScore` keeps its value from before the run, so with a best of 10 the event carries
    // false up to 10 points and true from 11 on.
    OnScoreUpdate.Raise(currentScore > highScore);
    // Checked before the increment, so the last one may pass the limit: at 9.5 with a limit of 10,
    // an increment of 1 gives 10.5, and then it stops.
    if (currentSpeed >= speedLimit) return;
    const SpeedIncrementSettings* row = FindScoreRow(speedIncrementSettings, currentScore);
    // Multiples count from zero, not from the row's start: a row from 12 with a step of 5 first
    // speeds up at 15.
    if (row && currentScore % row->EveryXScore() == 0) currentSpeed += row->Increment();
}

void VavoZuvorGame::GameOver() {
    isPlaying = false;
    if (terrainScroller) terrainScroller->doScroll = false;
    vavoZuvorCharacter->SetEnabled(false);
    // Only now does the old best give way, since AddScore compares against it throughout the run.
    if (currentHighScore > highScore) {
        Model::SetData(Model::BONUS_GAME_HIGH_SCORE, currentHighScore, true);
        highScore = currentHighScore;
    }
    Windows::Instance()->OpenWindow(WindowType::BONUS_GAME_OVER, 0, false);
}

void VavoZuvorGame::SetActive(bool flag) {
    isActive = flag;
    GetObject().SetActive(flag);
    if (!flag) return;
    if (Scene* scene = GetObject().GetScene()) The<Scenes>().SetActive(*scene);
    Sounds::Instance()->InitBonusGameSounds(sceneSettings.get());
}

void VavoZuvorGame::OnMenuChange(UIMenuType menu, UIMenuType /*oldMenu*/) {
    SetActive(menu == UIMenuType::BONUS_GAME);
}

Vec2 VavoZuvorGame::GapRange() const {
    const PillarsVerticalDistanceSettings* row = FindScoreRow(pillarsVerticalDisanceSettings, currentScore);
    return row ? row->DistanceRange() : PillarsVerticalDistanceSettings::defaultGap;
}

void VavoZuvorGame::Regenerate(VavoZuvorPillarsPair& pair) const {
    const Vec2 heights = pillarPairVerticalPositionRange;
    pair.GeneratePositions(GapRange(), The<Random>().Range(heights.x, heights.y));
}

}  // namespace orvex
