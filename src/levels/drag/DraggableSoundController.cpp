/*
 * Turns the movement of a drag piece into sound by comparing its progress from one frame to the
 * next. Init finds the piece on the same object and starts listening; without a piece there is no
 * listener and the frame check returns at once. LateUpdate starts and fades the loop, while
 * HandleAction plays the closing sound and fades the loop once the piece has completed itself.
 * Both do so only while isActive is set.
 */
#include "levels/drag/DraggableSoundController.h"

#include "core/rules/Dispatcher.h"
#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "levels/drag/Draggable.h"

namespace orvex {

using namespace engine;

namespace {

/// The loop stops at this share of the speed that starts it, so that it doesn't stutter.
constexpr float stopShare = 0.25f;

void Play(const Sound& sound) {
    if (const auto sounds = Sounds::Instance()) sounds->PlaySound(sound);
}

}  // namespace

ENGINE_CLASS(DraggableSoundController);
void DraggableSoundController::Describe(Class<DraggableSoundController>& c) {
    c.Base<OrvexBehaviour>()
        .Field("moveSound", &DraggableSoundController::moveSound)
        .Field("stopSound", &DraggableSoundController::stopSound)
        .Field("moveSoundFadeTime", &DraggableSoundController::moveSoundFadeTime)
        .Field("soundActivationDelta", &DraggableSoundController::soundActivationDelta);
}

void DraggableSoundController::Init() {
    dragComponent = GetObject().Get<Draggable>();
    if (!dragComponent) return;
    moveSound.loop = true;
    // Starting from the progress the piece has now keeps one that begins part-way from counting as
    // a jump from 0.
    lastProgress = dragComponent->progress;
    GetDispatcher()->AddListener(this, &DraggableSoundController::HandleAction);
}

void DraggableSoundController::SetActive(bool flag) {
    isActive = flag;
    if (!flag && soundIsActivated) FadeMoveSound();
}

bool DraggableSoundController::SoundIsPlaying(std::string_view sound) {
    return Sounds::Instance()->IsPlaying(sound);
}

void DraggableSoundController::LateUpdate() {
    if (!dragComponent) return;
    // Measured here, as a frozen piece keeps its last step for ever, and the loop would never end.
    const float change = std::abs(std::exchange(lastProgress, dragComponent->progress) - dragComponent->progress);
    // Tested after the measurement, so that movement made while inactive doesn't add up to one big
    // step on the return.
    if (!isActive) return;
    // With a delta of 0.01 the loop starts above 0.01 and stops at 0.0025 or less; a change of
    // 0.005 leaves it as it is.
    if (soundIsActivated && change <= soundActivationDelta * stopShare) {
        soundIsActivated = false;
        FadeMoveSound();
    } else if (!soundIsActivated && change > soundActivationDelta) {
        soundIsActivated = true;
        Play(moveSound);
    }
}

void DraggableSoundController::HandleAction(Dispatcher&, ActionEventType type, const ActionData&) {
    if (!isActive) return;
    if (type == ActionEventType::PointerUp || type == ActionEventType::AutoComplete) Play(stopSound);
    if (type == ActionEventType::AutoCompleteFinish) FadeMoveSound();
}

void DraggableSoundController::FadeMoveSound() const {
    const auto sounds = Sounds::Instance();
    if (sounds && !moveSound.soundId.empty()) sounds->FadeOutSound(moveSound.soundId, moveSoundFadeTime);
}

}  // namespace orvex
