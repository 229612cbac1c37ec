/*
 * Counts frames over windows of 20 seconds and turns the average into a quality level, or applies
 * a fixed level that the player chose. Loading a level, the end of an ad or of a dialogue starts a
 * window after a settling delay; scene transitions, ads and dialogues stop it. At the end of a
 * window `Update` passes the frame rate through `QualityFor`, which ignores small differences, and
 * `Dampen`, which stops repeated swings, before `SetQuality` applies the result.
 */
#include "core/services/Quality.h"

#include <algorithm>
#include <array>

#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "engine/app/Application.h"
#include "engine/app/Loop.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "ui/dialogue/Dialogue.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float settleTime = 5;
constexpr double updateInterval = 20;
/// Between each level and the next.
constexpr std::array<float, Graphics::qualityCount - 1> fpsThresholds{30, 45};
// Going up to level 1 takes 1.15 × 30 = 34.5 fps and to level 2 takes 51.75, or
// `Loop::topFrameRate` where that is lower. Leaving level 2 takes 0.8 × 45 = 36 fps or less, and
// leaving level 1 takes 24.
constexpr float upgradeThresholdMultiplier = 1.15f;
constexpr float downgradeThresholdMultiplier = 0.8f;
constexpr int maxOscillationCount = 3;
constexpr double oscillationLockTime = 5;

}  // namespace

ENGINE_CLASS(Quality);

void Quality::Created() {
    // `SetQuality` never touches `topQuality`, so it keeps the engine's level of this moment as
    // the ceiling for upgrades.
    currentQuality = topQuality = The<Graphics>().Quality();
}

void Quality::Init() {
    Game::OnLevelStateEvent.Add(this, [this](Game::LevelState state, const Ref<Level>&) {
        if (state == Game::LevelState::Loaded) TryStartCount();
    });
    Transition::OnTransition.Add(this, [this](Transition::TransitionState state, Transition::TransitionType type) {
        if (state == Transition::TransitionState::StartTransition && type == Transition::TransitionType::LoadScene) {
            StopCount();
        }
    });
    Game::OnAdStarted.Add(this, [this](bool started) { started ? StopCount() : TryStartCount(); });
    Dialogue::OnDialogueStarted.Add(this, [this](int) { StopCount(); });
    Dialogue::OnDialogueFinished.Add(this, [this](int) { TryStartCount(); });
    // Raised with either value, it throws the window away, and the next frame too, whose length
    // may include the pause.
    The<Application>().OnPause.Add(this, [this](bool) {
        ResetCalculation();
        skipFrame = true;
    });

    if (!IsAutoQuality()) UpdateQuality();
}

bool Quality::IsAutoQuality() {
    return Model::GetData(Model::QUALITY_LEVEL) == autoQuality;
}

void Quality::UpdateQuality() {
    const int choice = Model::GetData(Model::QUALITY_LEVEL);
    currentQuality = std::clamp(choice, 0, Graphics::qualityCount - 1);
    StopCount();
    choice < autoQuality ? SetQuality(currentQuality) : StartCount();
}

void Quality::SetQuality(int quality) {
    currentQuality = quality;
    The<Graphics>().SetQuality(quality);
    OnQualitySet.Raise(quality);
}

void Quality::TryStartCount() {
    if (!IsAutoQuality()) return;
    // Drops a start that is still waiting, so triggers close together give one window, timed from
    // the last of them.
    StopCount();
    CallLater("StartCount", settleTime, [this] { StartCount(); });
}

void Quality::StartCount() {
    if (!std::exchange(counting, true)) ResetCalculation();
}

void Quality::StopCount() {
    CancelCall("StartCount");
    counting = false;
}

void Quality::ResetCalculation() {
    timeElapsed = 0;
    frames = 0;
}

void Quality::Update() {
    // The exchange comes first, so the flag is cleared even while nothing is being counted.
    if (std::exchange(skipFrame, false) || !counting) return;
    ++frames;
    timeElapsed += The<Clock>().RealDelta();
    if (timeElapsed < updateInterval) return;

    const auto fps = static_cast<float>(frames / timeElapsed);
    ResetCalculation();
    if (const int target = Dampen(QualityFor(fps)); target != currentQuality) SetQuality(target);
}

int Quality::QualityFor(float fps) const {
    const auto isMet = [fps](float threshold) { return fps >= threshold; };
    // The number of thresholds met is the level itself: 40 fps meets only 30 and earns level 1.
    const int earned = static_cast<int>(std::ranges::count_if(fpsThresholds, isMet));
    const int target = std::min(earned, std::max(topQuality, currentQuality));

    // A frame rate near a threshold changes nothing.
    if (target > currentQuality) {
        // `target` is at least 1 here, and the threshold below it in the array is the one that
        // leads up to it.
        const float needed =
            std::min<float>(upgradeThresholdMultiplier * fpsThresholds[target - 1], Loop::topFrameRate);
        if (fps >= needed) return target;
    } else if (target < currentQuality) {
        // Tests the threshold of the level being left, yet may drop two levels at once: 20 fps at
        // level 2 is under 36 and gives 0.
        if (fps <= downgradeThresholdMultiplier * fpsThresholds[currentQuality - 1]) return target;
    }
    return currentQuality;
}

// A machine that is fast at one level and slow at the next would swing between them for ever.
int Quality::Dampen(int target) {
    const double now = The<Clock>().RealNow();
    const int lower = std::min(currentQuality, target);
    oscillationCount = target == currentQuality ? 0 : oscillationCount + 1;
    if (oscillationCount >= maxOscillationCount) {
        lockEndTime = now + oscillationLockTime;
        // Said as the swinging is first caught: every window after it would only say it again.
        if (oscillationCount == maxOscillationCount)
            log::Warning("Oscillation detected! Locking quality to: {}", lower);
    }
    return now < lockEndTime ? lower : target;
}

}  // namespace orvex
