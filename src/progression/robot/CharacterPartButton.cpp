/*
 * Draws one part's button through two independent states, selected and unlocked. Toggle moves a
 * progress value between 0 and 1, and SetSelectionState turns that value into every colour that
 * depends on selection. Unlock runs once and takes away the lock, either at once or after a
 * wiggle. Before that, InitOverride gives the button a dimmer look of its own, which the first
 * selection or unlocking replaces.
 */
#include "progression/robot/CharacterPartButton.h"

#include <algorithm>

#include "core/services/Sounds.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float previewFadeSeconds = 0.25f;
constexpr float selectSeconds = 0.2f;
constexpr float wiggleDegrees = 8;
constexpr float wiggleSeconds = 0.05f;
constexpr int wiggleLegs = 8;
// Equals the length of the wiggle, 8 legs of 0.05 seconds, so the lock opens just as it stops
// shaking. Change these together.
constexpr float openAfterWiggle = 0.4f;
constexpr float openSeconds = 0.5f;
constexpr float openLockScale = 2;

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

void SetTextColor(LocalizedText& text, Color color) {
    // A text without a component is passed over.
    if (Text* shown = text.TextComponent()) shown->color = color;
}

}  // namespace

ENGINE_CLASS(CharacterPartButton);
void CharacterPartButton::Describe(Class<CharacterPartButton>& c) {
    c.Base<CustomButton>();
    c.Field("preview", &CharacterPartButton::preview).Required();
    c.Field("thumbnailSelected", &CharacterPartButton::thumbnailSelected).Required();
    c.Field("backgroundSelected", &CharacterPartButton::backgroundSelected).Required();
    c.Field("thumbnailBackground", &CharacterPartButton::thumbnailBackground).Required();
    c.Field("lockIcon", &CharacterPartButton::lockIcon).Required();
    c.Field("lockedState", &CharacterPartButton::lockedState).Required();
    c.Field("skinNameText", &CharacterPartButton::skinNameText).Required();
    c.Field("skinPartTypeText", &CharacterPartButton::skinPartTypeText).Required();
    c.Field("priceText", &CharacterPartButton::priceText);
    c.Field("otherWayText", &CharacterPartButton::otherWayText);
    c.Field("blueColor", &CharacterPartButton::blueColor).Field("grayColor", &CharacterPartButton::grayColor);
}

void CharacterPartButton::InitOverride() {
    // The picture stays invisible until SetPreview fades it in.
    preview->color.a = 0;
    for (LocalizedText* text : {skinNameText.Get(), skinPartTypeText.Get()}) {
        SetTextColor(*text, WithAlpha(colors::white, lockedTextAlpha));
    }
    backgroundSelected->color = WithAlpha(colors::white, 0);
    thumbnailSelected->color = WithAlpha(colors::white, 0);
    thumbnailBackground->color = WithAlpha(grayColor, 0.1f);
}

void CharacterPartButton::SetPreview(TexturePtr texture) {
    preview->texture = std::move(texture);
    // An earlier fade is stopped first, so that two never drive the same alpha.
    previewTween.Cancel();
    previewTween = TweenAlpha(*this, *preview, 1, previewFadeSeconds);
}

TexturePtr CharacterPartButton::Texture() const {
    return preview->texture;
}

void CharacterPartButton::SetPreviewSize(Vec2 size, Vec2 offset) {
    Rectangle& area = preview->GetRectangle();
    // The offset adds to the current position, so a second call moves the picture further, while
    // the size is simply replaced.
    area.SetAnchoredPosition(area.AnchoredPosition() + offset);
    area.SetSize(size);
}

void CharacterPartButton::SetTexts(std::string skinKey, std::string partTypeKey) {
    skinNameText->SetTextId(std::move(skinKey));
    skinPartTypeText->SetTextId(std::move(partTypeKey));
}

void CharacterPartButton::SetPrice(int batteries, std::string otherWayKey) {
    // Price and other way are optional fields, so a button without them skips them. An empty key
    // hides the other way.
    if (priceText) priceText->SetText(std::to_string(batteries));
    if (!otherWayText) return;
    otherWayText->GetObject().SetActive(!otherWayKey.empty());
    if (!otherWayKey.empty()) otherWayText->SetTextId(std::move(otherWayKey));
}

void CharacterPartButton::Toggle(bool flag, bool instant) {
    // A repeated flag changes nothing, and leaves a fade that is already running to finish.
    if (std::exchange(toggled, flag) == flag) return;
    selectTweenId.Cancel();
    if (flag) Unfocus();
    const float target = flag ? 1 : 0;
    if (instant) {
        SetSelectionState(target);
        return;
    }
    // Starts from the current progress, so a change of mind midway doesn't jump: deselecting at
    // 0.6 runs from 0.6 down to 0.
    selectTweenId = Animate::Unbound(*this).Value(selectProgress, target, selectSeconds,
                                                  [this](float state) { SetSelectionState(state); });
}

void CharacterPartButton::SetSelectionState(float state) {
    // Kept for the next Toggle to start from. At 0 the blend is blue, with alphas 0.15, 0 and 0.3
    // for the three images below; at 0.5 they are 0.225, 0.5 and 0.15; at 1 it is gray, with 0.3,
    // 1 and 0.
    selectProgress = std::clamp(state, 0.f, 1.f);
    const float s = selectProgress;
    for (LocalizedText* text : {skinNameText.Get(), skinPartTypeText.Get()}) {
        SetTextColor(*text, WithAlpha(colors::white, lockedTextAlpha + (1 - lockedTextAlpha) * s));
    }
    const Color blend = blueColor + (grayColor - blueColor) * s;
    backgroundSelected->color = WithAlpha(blend, 0.15f + 0.15f * s);
    thumbnailSelected->color = WithAlpha(colors::white, s);
    thumbnailBackground->color = WithAlpha(blend, 0.3f - 0.3f * s);
}

void CharacterPartButton::Unlock(bool instant, float delay) {
    // Later calls do nothing, even an instant one while the animation still plays.
    if (std::exchange(isUnlocked, true)) return;
    // Swaps the locked look for the plain unselected one; a selected button keeps its colours.
    if (!toggled) SetSelectionState(0);
    if (instant) {
        lockedState->alpha = 0;
        lockedState->GetObject().SetActive(false);
        // The same scale the animation ends on, so both ways leave the lock alike.
        lockIcon->GetObject().SetLocalScale(Vec3(openLockScale));
        Unfocus();
        return;
    }
    Object& lock = lockIcon->GetObject();
    Animate(*this, lock).LocalTurn({0, 0, 1}, wiggleDegrees, wiggleSeconds).PingPong(wiggleLegs).Delay(delay);
    // With a delay of 1 second, the lock shakes from 1 to 1.4 and then grows and fades until 1.9.
    Animate::Unbound(*this)
        .Value(0.f, 1.f, openSeconds,
               [this](float u) {
                   lockedState->alpha = 1 - u;
                   lockIcon->GetObject().SetLocalScale(Vec3(1 + (openLockScale - 1) * u));
               })
        .Delay(delay + openAfterWiggle)
        .OnComplete([this] {
            // Switched off only at the end, so that the fade can be seen. Selection is tested here
            // and not at the start, since the player may have picked the button meanwhile.
            lockedState->GetObject().SetActive(false);
            if (!toggled && !IsFocused()) Focus();
        });
    Sounds::Instance()->PlaySound("levelUnlock", 0.3f, delay, 0.8f);
}

}  // namespace orvex
