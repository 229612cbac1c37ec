/*
 * Draws one level's card and moves it between its states. The flags isUnlocked, isRedeemed and
 * isSelected, together with the setting's level type, decide what is shown, and WaitsToBeBought
 * combines them for the outline, the exclamation mark and the idle effect. UpdateState writes
 * saved progress straight into the visuals, while Select and Unlock change a flag at once and let
 * a tween carry the visuals after it. The tweens feed a progress from 0 to 1 into
 * UpdateSelectedState and UpdateUnlockState, which do the drawing.
 */
#include "ui/map/LevelCard.h"

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/services/Sounds.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float fullSelectSeconds = 0.2f;
constexpr float shakeDegrees = 8;
// The shake takes 8 legs of 0.05 s, 0.4 s in all. Begun after 1 s it ends at 1.4 s, just when
// unlockDelay lets the lock start to fade, so these values have to change together.
constexpr float shakeLegSeconds = 0.05f;
constexpr int shakeLegs = 8;
constexpr float shakeDelay = 1;
constexpr float unlockDelay = 1.4f;
constexpr float unlockSeconds = 0.5f;
constexpr float unlockSoundDelay = 1;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ENGINE_CLASS(LevelCard);
// The fields marked Required are used without a null check in the methods below; the others are
// checked, so a card template may leave them out.
void LevelCard::Describe(Class<LevelCard>& c) {
    c.Base<CustomButton>()
        .Field("selectOutline", &LevelCard::selectOutline)
        .Required()
        .Field("selectedScale", &LevelCard::selectedScale)
        .Field("thumbnail", &LevelCard::thumbnail)
        .Field("chapterPicture", &LevelCard::chapterPicture)
        .Field("circle", &LevelCard::circle)
        .Required()
        .Field("lockIcon", &LevelCard::lockIcon)
        .Required()
        .Field("lockedCircle", &LevelCard::lockedCircle)
        .Required()
        .Field("fragmentIcon", &LevelCard::fragmentIcon)
        .Field("fragmentGroup", &LevelCard::fragmentGroup)
        .Field("exclamation", &LevelCard::exclamation)
        .Field("stars", &LevelCard::stars)
        .Field("selectedEffect", &LevelCard::selectedEffect)
        .Field("nameText", &LevelCard::nameText)
        .Field("numberText", &LevelCard::numberText);
}

void LevelCard::SetData(Asset<LevelSceneSetting> newSetting, int newChapter, bool hasFragment) {
    chapter = newChapter;
    SetSetting(std::move(newSetting));
    Show(fragmentGroup, hasFragment);
    UpdateIdleEffect();
}

void LevelCard::SetSetting(Asset<LevelSceneSetting> newSetting) {
    setting = std::move(newSetting);
    if (nameText && setting) nameText->SetTextId(OrvexUtils::GetGameSceneName(setting->id, false) + "Name");
}

void LevelCard::SetThumbnail(TexturePtr texture) {
    if (thumbnail) thumbnail->texture = std::move(texture);
}

TexturePtr LevelCard::Thumbnail() const {
    return thumbnail ? thumbnail->texture : nullptr;
}

void LevelCard::SetNumber(int number) {
    if (numberText) numberText->SetText(fmt::format("{}", number));
}

void LevelCard::SetChapterPicture(Asset<Sprite> sprite) {
    if (chapterPicture) chapterPicture->sprite = std::move(sprite);
}

Rectangle& LevelCard::Rect() {
    // Looked up on first use and kept, so callers need no set-up before asking for it.
    if (!rect) rect = &GetObject().GetOrAdd<Rectangle>();
    return *rect;
}

bool LevelCard::WaitsToBeBought() const {
    return setting && setting->levelType == LevelType::Alternative && isUnlocked && !isRedeemed;
}

void LevelCard::UpdateState(bool unlocked, bool redeemed, bool fragmentCollected, int starCount) {
    isUnlocked = unlocked;
    isRedeemed = redeemed;
    const bool regular = setting && setting->levelType == LevelType::Regular;
    if (regular) Show(fragmentIcon, fragmentCollected);
    // Only ever raises the outline here; lowering it is left to UpdateSelectedState.
    if (WaitsToBeBought()) selectOutline->color.a = 1;
    for (int i = 0; i < std::ssize(stars); ++i) Show(stars[i], i < starCount);
    lockIcon->GetObject().SetActive(!unlocked);
    lockedCircle->GetObject().SetActive(!unlocked);
    if (!unlocked) {
        // UpdateUnlockState leaves the lock transparent and at twice its size, so a card that is
        // locked again needs both put back.
        lockIcon->color.a = 1;
        lockIcon->GetObject().SetLocalScale(Vec3(1));
    }
    UpdateExclamation();
}

void LevelCard::UpdateIdleEffect() {
    const bool alternative = setting && setting->levelType == LevelType::Alternative;
    // Only an unlocked alternative card is touched: it has the focus while it is neither picked
    // nor redeemed.
    if (alternative && isUnlocked) (isSelected || isRedeemed) ? Unfocus() : Focus();
    if (!selectedEffect) return;
    const bool plays = isUnlocked && (isSelected || WaitsToBeBought());
    // Leaves an effect alone that is already as wanted, so that repeated calls don't restart it.
    // The emission counts too, because Disabled stops the effect but leaves its object active.
    if (plays == selectedEffect->GetObject().IsActive() && (!plays || selectedEffect->IsEmitting())) return;
    selectedEffect->GetObject().SetActive(plays);
    plays ? selectedEffect->Play() : selectedEffect->Stop();
}

void LevelCard::UpdateExclamation() {
    if (setting && setting->levelType == LevelType::Alternative) Show(exclamation, WaitsToBeBought());
}

void LevelCard::Select(bool flag, bool instant, float delay) {
    if (flag == isSelected) return;
    isSelected = flag;
    // The old tween would go on writing selectProgress against the new one.
    selectTween.Cancel();
    const float target = flag ? 1.f : 0.f;
    if (instant) {
        UpdateSelectedState(target);
        return UpdateIdleEffect();
    }
    // A change that starts halfway takes less time: from 0.25 to 1 it is 0.75 * 0.2 = 0.15 s.
    const float seconds = std::abs(target - selectProgress) * fullSelectSeconds;
    selectTween = Animate(*this, *circle)
                      .Value(selectProgress, target, seconds, [this](float p) { UpdateSelectedState(p); })
                      .Ease(TweenEase::easeOutQuad)
                      .Delay(delay)
                      .OnStart([this] { UpdateIdleEffect(); });
}

void LevelCard::UpdateSelectedState(float progress) {
    selectProgress = progress;
    // With a selectedScale of 2.05, a progress of 0.5 gives 1 + 1.05 * 0.5 = 1.525.
    circle->SetLocalScale(Vec3(1 + (selectedScale - 1) * Clamp01(progress)));
    selectOutline->color.a = WaitsToBeBought() ? 1.f : progress;
}

void LevelCard::Unlock() {
    if (isUnlocked) return;
    // Set before the animation runs, so WaitsToBeBought already holds for an unredeemed
    // alternative level and UpdateExclamation below shows its mark at once.
    isUnlocked = true;
    Object& lock = lockIcon->GetObject();
    Animate(*this, lock).LocalTurn(axis::forward, shakeDegrees, shakeLegSeconds).PingPong(shakeLegs).Delay(shakeDelay);
    Animate::Unbound(*this)
        .Value(0.f, 1.f, unlockSeconds, [this](float p) { UpdateUnlockState(p); })
        .Delay(unlockDelay)
        .OnComplete([this] {
            // Hidden only at the end, since both have to stay active while the lock fades.
            lockIcon->GetObject().SetActive(false);
            lockedCircle->GetObject().SetActive(false);
        });
    UpdateExclamation();
    if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound("levelUnlock", 1, unlockSoundDelay, 1);
}

void LevelCard::Disabled() {
    CustomButton::Disabled();
    if (selectedEffect) selectedEffect->Stop();
}

void LevelCard::UpdateUnlockState(float progress) {
    const float p = Clamp01(progress);
    lockIcon->color.a = 1 - p;
    lockIcon->GetObject().SetLocalScale(Vec3(1 + p));
    // The outline comes in as the lock goes out.
    if (WaitsToBeBought()) selectOutline->color.a = p;
}

}  // namespace orvex
