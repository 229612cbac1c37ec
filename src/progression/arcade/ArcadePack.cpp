/*
 * Turns pack and board state into colours, alphas, scales, sounds and particles. A pack reaches a
 * picture in two ways: SetState() jumps there at once, while the animated Unlock() and Redeem()
 * drive the same progress functions by tween and end in SetState(), so the stored state changes
 * only when the animation is over. Init() has to come before the first SetState(), because it
 * reads the locked colour from the background that the progress functions then repaint.
 */
#include "progression/arcade/ArcadePack.h"

#include <fmt/format.h>

#include "core/services/Sounds.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Image.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float selectSeconds = 0.2f;
constexpr float unlockDelay = 0.4f;
constexpr float unlockSeconds = 0.5f;
constexpr float redeemStart = 1.5f;
constexpr float redeemSeconds = 0.5f;
/// Halfway through unlocking the pack swells by this much.
constexpr float unlockBump = 0.15f;
constexpr float shakeDegrees = 8;
constexpr float shakeSeconds = 0.05f;
// Eight legs of 0.05 s last 0.4 s, which is unlockDelay: the padlock stops shaking as the pack
// starts to light up. Change one of the three and the others have to follow.
constexpr int shakeLegs = 8;
/// After a redeem the boards pop in one after another.
constexpr float buttonStagger = 0.2f;

void SetAlpha(const Ref<Object>& object, float alpha) {
    if (object) object->GetOrAdd<CanvasGroup>().alpha = alpha;
}

}  // namespace

ENGINE_CLASS(ArcadePackButton);
void ArcadePackButton::Describe(Class<ArcadePackButton>& c) {
    c.Base<CustomButton>();
    c.Field("numberText", &ArcadePackButton::numberText).Required();
    c.Field("selectedImage", &ArcadePackButton::selectedImage).Required();
    c.Field("unlockEffect", &ArcadePackButton::unlockEffect).Field("disabledColor", &ArcadePackButton::disabledColor);
}

// The enabled colour is read from the text itself, so this has to run before UpdateSelectedState()
// has blended that text towards white or the disabled colour.
void ArcadePackButton::SetDifficulty(int order) {
    difficultyOrder = order;
    if (const auto* text = numberText->GetObject().Get<Text>()) numberTextColor = text->color;
    numberText->SetText(fmt::format("{}", order + 1));
}

Color ArcadePackButton::BaseColor() const {
    return IsEnabled() ? numberTextColor : disabledColor;
}

// Repaints at the progress already reached, so that a change of IsEnabled() shows in the number
// without moving the glow.
void ArcadePackButton::UpdateState() {
    UpdateSelectedState(selectProgress);
}

void ArcadePackButton::Select(bool flag, bool instant) {
    if (flag == isSelected) return;
    isSelected = flag;
    // An earlier tween would go on writing selectProgress against the new one. The new one starts
    // from the progress reached: deselected at 0.6, the glow goes from 0.6 down to 0.
    CancelTweens(selectedImage->GetObject());
    const float target = flag ? 1.f : 0.f;
    if (instant) return UpdateSelectedState(target);
    Animate(*this, selectedImage->GetObject()).Value(selectProgress, target, selectSeconds, [this](float t) {
        UpdateSelectedState(t);
    });
}

void ArcadePackButton::UpdateSelectedState(float progress) {
    selectProgress = progress;
    selectedImage->color.a = progress;
    if (auto* text = numberText->GetObject().Get<Text>()) text->color = Lerp(BaseColor(), colors::white, progress);
}

void ArcadePackButton::Unlock(bool flag, bool instant) {
    const bool celebrate = flag && !instant;
    if (unlockEffect) {
        unlockEffect->GetObject().SetActive(celebrate);
        if (celebrate) unlockEffect->Play();
    }
    if (celebrate) Sounds::Instance()->PlaySound("levelUnlock");
    isUnlocked = flag;
    if (flag != IsEnabled()) Enable(flag, instant);
}

ENGINE_CLASS(ArcadePack);
void ArcadePack::Describe(Class<ArcadePack>& c) {
    c.Field("background", &ArcadePack::background).Required();
    c.Field("packNameText", &ArcadePack::packNameText).Required();
    c.Field("packButtons", &ArcadePack::packButtons).Required();
    c.Field("buttonState", &ArcadePack::buttonState).Required();
    c.Field("getState", &ArcadePack::getState).Required();
    c.Field("lockedState", &ArcadePack::lockedState).Required();
    c.Field("get", &ArcadePack::get).Required();
    c.Field("unlockEffect", &ArcadePack::unlockEffect)
        .Field("lockIcon", &ArcadePack::lockIcon)
        .Field("lastDifficultyGroup", &ArcadePack::lastDifficultyGroup)
        .Field("rewardAmount", &ArcadePack::rewardAmount)
        .Field("exclamationMarkFirst", &ArcadePack::exclamationMarkFirst)
        .Field("exclamationMarkGet", &ArcadePack::exclamationMarkGet)
        .Field("insertText", &ArcadePack::insertText)
        .Field("particles", &ArcadePack::particles);
}

void ArcadePack::Init(int difficulty, Color color) {
    packDifficulty = difficulty;
    lockedColor = background->color;
    unlockedColor = color;
    packNameText->SetTextId(fmt::format("arcadePackName{}", difficulty));
    const int count = static_cast<int>(packButtons.size());
    // Numbers run on from pack to pack: with five buttons, difficulty 2 gives the orders 10 to 14,
    // shown as 11 to 15.
    for (int i = 0; i < count; ++i) packButtons[i]->SetDifficulty(i + difficulty * count);
    for (const Ref<CanvasParticles>& sparkle : particles) sparkle->color = color;
}

void ArcadePack::SetState(int newState) {
    state = newState;
    // The state value is the index into this array, so the order has to match packLocked 0,
    // packUnlocked 1 and packRedeemed 2.
    const Ref<Object> states[] = {lockedState, getState, buttonState};
    for (int i = 0; i < 3; ++i) states[i]->SetActive(i == state);
    get->Enable(state == packUnlocked, true);
    if (insertText) insertText->SetActive(state == packUnlocked);
    UpdateUnlockState(state > packLocked ? 1 : 0);
    // Both progress functions write getState's alpha and the later one wins: for packRedeemed the
    // first leaves 1, this one 0.
    UpdateRedeemState(state >= packRedeemed ? 1 : 0);
    SetMaskableState(true);
}

void ArcadePack::SetMaskableState(bool flag) {
    GetObject().GetOrAdd<CanvasGroup>().maskable = flag;
}

void ArcadePack::UpdateUnlockState(float progress) {
    const float t = Clamp01(progress);
    SetAlpha(lockedState, 1 - progress);
    SetAlpha(getState, progress);
    if (lockIcon) lockIcon->SetLocalScale(Vec3(Lerp(1.f, 2.f, t)));
    background->color = Lerp(lockedColor, unlockedColor, t);
    // A parabola, 0 at both ends and 1 halfway. Progress 0.25 gives 1 - 4 * 0.0625 = 0.75, a scale
    // of 1.1125; progress 0.5 gives the full 1.15.
    const float bump = Clamp01(1 - 4 * (progress - 0.5f) * (progress - 0.5f));
    GetObject().SetLocalScale(Vec3(1 + unlockBump * bump));
}

void ArcadePack::UpdateRedeemState(float progress) {
    SetAlpha(getState, 1 - progress);
    getState->SetLocalScale(Vec3(Lerp(1.f, 1.25f, progress)));
}

void ArcadePack::Unlock(bool instant) {
    if (instant) return SetState(packUnlocked);
    // SetState(packLocked) leaves getState switched off but at alpha 1. UpdateUnlockState(0) below
    // brings it to 0, or it would show at full strength during the delay before the fade.
    getState->SetActive(true);
    SetMaskableState(false);
    UpdateUnlockState(0);
    if (lockIcon) {
        Animate(*this, *lockIcon).LocalRotate({0, 0, shakeDegrees}, shakeSeconds).PingPong(shakeLegs);
    }
    Sounds::Instance()->PlaySound("arcadeClaim", 1, unlockDelay);
    Animate(*this)
        .Value(0.f, 1.f, unlockSeconds, [this](float t) { UpdateUnlockState(t); })
        .Delay(unlockDelay)
        .OnStart([this] {
            if (unlockEffect) unlockEffect->Play();
        })
        .OnComplete([this] { SetState(packUnlocked); });
}

void ArcadePack::Redeem(float delay) {
    // Both views are active during the change: getState fades out while the boards, shrunk to 0
    // until their turn, grow in buttonState. The get button goes off at once, because State()
    // still says packUnlocked until the fade ends.
    getState->SetActive(true);
    buttonState->SetActive(true);
    get->Enable(false, true);
    if (insertText) insertText->SetActive(false);
    for (int i = 0; i < std::ssize(packButtons); ++i) {
        Object& button = packButtons[i]->GetObject();
        button.SetLocalScale(Vec3(0));
        Animate(*this, button).Scale(Vec3(1), selectSeconds).Delay(delay + 1 + buttonStagger * float(i));
    }
    Animate(*this)
        .Value(0.f, 1.f, redeemSeconds, [this](float t) { UpdateRedeemState(t); })
        .Delay(redeemStart)
        .OnComplete([this] { SetState(packRedeemed); });
}

void ArcadePack::SetRewardState(bool flag) {
    if (lastDifficultyGroup) lastDifficultyGroup->SetActive(flag);
}

void ArcadePack::SetRewardAmount(int amount) {
    if (rewardAmount) rewardAmount->SetText(fmt::format("+{}", amount));
}

void ArcadePack::UpdateGetExclamation(bool flag) {
    if (exclamationMarkGet) exclamationMarkGet->SetActive(flag);
}

void ArcadePack::UpdateFirstExclamation(bool flag) {
    if (exclamationMarkFirst) exclamationMarkFirst->SetActive(flag);
}

}  // namespace orvex
