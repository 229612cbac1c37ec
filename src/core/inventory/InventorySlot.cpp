/*
 * Keeps one slot's look in step with its state and its copy. In this file the state changes
 * through `SetState`, which ends in `UpdateLook`, where the bubble and the background are tweened
 * to suit. `Open` and `Close` share one delayed call, "Closed", which falls back to `Full` or
 * `Empty` by whether a copy is still there. The slot also carries its copy along when it slides,
 * hides or pops in, by setting the copy's position, visibility and scale itself.
 */
#include "core/inventory/InventorySlot.h"

#include "core/inventory/InventoryItem.h"
#include "core/pieces/Item.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float maxDescriptionWidth = 520;
constexpr float descriptionPadding = 50;
/// Closing takes half of it.
constexpr float slotOpenTime = 0.1f;
constexpr float shadowOnAlpha = 0.7f;
constexpr float shadowTweenTime = 0.2f;
constexpr float slideTime = 0.1f;
constexpr float popInTime = 0.2f;

}  // namespace

ENGINE_CLASS(InventorySlot);
void InventorySlot::Describe(Class<InventorySlot>& c) {
    c.Field("itemShadow", &InventorySlot::itemShadow)
        .Field("halo", &InventorySlot::halo)
        .Field("backgroundCanvasGroup", &InventorySlot::backgroundCanvasGroup)
        .Field("backgroundFullAlpha", &InventorySlot::backgroundFullAlpha)
        .Field("itemDescription", &InventorySlot::itemDescription)
        .Field("itemDescriptionCanvasGroup", &InventorySlot::itemDescriptionCanvasGroup)
        .Field("descriptionText", &InventorySlot::descriptionText)
        .Field("descriptionShowOffset", &InventorySlot::descriptionShowOffset);
}

void InventorySlot::Init(int index, int direction) {
    id = index;
    descriptionDirection = direction;
    // With direction 1 the bubble is held by its right edge, so a longer name widens it to the
    // left; otherwise it is held by its left edge and widens to the right.
    itemDescription->SetPivot({direction == 1 ? 1 : 0, 0.5f});
    itemDescription->SetAnchoredPosition(Vec2(0));
    SetState(SlotState::Empty);
}

void InventorySlot::SetItem(InventoryItem& copy) {
    // The copy is set before the state, because `UpdateLook` fades the background in only when
    // there is one.
    item = &copy;
    descriptionText->SetTextId(copy.pickable->textId.id);
    // An item without a name has no bubble.
    itemDescription->GetObject().SetActive(!copy.pickable->textId.id.empty());
    FitDescription();
    SetState(SlotState::Full);
}

void InventorySlot::SetState(SlotState newState) {
    state = newState;
    if (state == SlotState::Empty) {
        // It may be hidden or half way through popping in, and nothing shows an empty slot again.
        showTween.Cancel();
        // Runs while `item` is still set, so a copy caught half way through popping in gets its
        // full size back too.
        SetScale(1);
        GetObject().SetActive(true);
        item = nullptr;
        ToggleShadow(false);
        ToggleHalo(false);
    }
    UpdateLook();
}

void InventorySlot::UpdateLook() {
    Object& bubble = itemDescription->GetObject();
    Object& background = backgroundCanvasGroup->GetObject();
    // Tweens from the previous state would otherwise go on pulling the same alpha and position the
    // other way.
    for (const Object* part : {&bubble, &itemDescriptionCanvasGroup->GetObject(), &background}) CancelTweens(*part);

    const bool open = state == SlotState::Open;
    const float seconds = open ? slotOpenTime : slotOpenTime / 2;
    if (item) {
        TweenAlpha(*this, *backgroundCanvasGroup, open ? 1 : backgroundFullAlpha, seconds);
    } else {
        backgroundCanvasGroup->alpha = 0;
    }
    TweenAlpha(*this, *itemDescriptionCanvasGroup, open ? 1 : 0, seconds);
    // With the default offset of -130, direction 1 moves the bubble 130 to the left of the
    // background and direction -1 moves it 130 to the right.
    const Vec3 out = open ? descriptionShowOffset * static_cast<float>(descriptionDirection) : Vec3(0);
    Animate(*this, bubble)
        .LocalMove(background.LocalPosition() + out, seconds)
        .Ease(open ? TweenEase::easeOutQuad : TweenEase::easeInQuad);
}

void InventorySlot::FitDescription() {
    const float textWidth = descriptionText->TextComponent()->PreferredSize().x;
    // A text 300 wide gives a bubble of 350; one of 480 would give 530 and is held to 520.
    itemDescription->SetWidth(std::min(textWidth + descriptionPadding, maxDescriptionWidth));
}

void InventorySlot::Open(bool autoClose, float autoCloseDelay) {
    FitDescription();
    // A close still pending from an earlier opening would cut this one short.
    CancelCall("Closed");
    SetState(SlotState::Open);
    if (autoClose) Close(autoCloseDelay);
}

void InventorySlot::Close(float delay) {
    CancelCall("Closed");
    if (delay == 0) return Closed();
    CallLater("Closed", delay, [this] { Closed(); });
}

void InventorySlot::Closed() {
    // The copy may have gone during the delay, so it is looked up now and not when the close was
    // asked for.
    SetState(item ? SlotState::Full : SlotState::Empty);
}

void InventorySlot::ToggleShadow(bool flag) {
    // Asking for the state it already has must not restart the fade.
    if (std::exchange(shadowOn, flag) == flag) return;
    CancelTweens(itemShadow->GetObject());
    TweenAlpha(*this, *itemShadow, flag ? shadowOnAlpha : 0, shadowTweenTime);
}

void InventorySlot::ToggleHalo(bool flag) {
    if (halo) halo->SetActive(flag);
}

void InventorySlot::SlideToPosition(Vec3 pos) {
    if (!item) return GetObject().SetLocalPosition(pos);
    item->StopMoving();
    CancelTweens(GetObject());
    Animate(*this)
        .LocalMove(pos, slideTime)
        .Ease(TweenEase::easeOutQuad)
        .OnUpdate([this] {
            // The slot can be emptied during the slide, hence the check on each update.
            if (item) item->UpdatePosition();
        })
        .OnComplete([this] {
            // A flight that was cut short never got to do this.
            if (item && !item->canDrag) item->EnableDragging();
        });
}

void InventorySlot::Show(bool flag, float delay) {
    showTween.Cancel();
    GetObject().SetActive(flag);
    if (item) item->GetObject().SetActive(flag);
    if (!flag) return;
    // Set before the tween, so that the slot stays out of sight while the delay runs.
    SetScale(0);
    // Unbound, or a slide would leave the slot too small to see.
    showTween = Animate::Unbound(*this)
                    .Value(0.f, 1.f, popInTime, [this](float scale) { SetScale(scale); })
                    .Ease(TweenEase::easeOutBack)
                    .Delay(delay);
}

void InventorySlot::SetScale(float scale) {
    GetObject().SetLocalScale(Vec3(scale));
    if (item) item->GetObject().SetLocalScale(Vec3(scale));
}

}  // namespace orvex
