#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Rectangle;
}  // namespace engine

namespace orvex {

class InventoryItem;
class LocalizedText;

enum class SlotState {
    Empty,
    Full,
    /// Its copy has been highlighted.
    Active,
    /// Its bubble shows.
    Open,
};

/// A place for one copy in the inventory, with a bubble that opens beside it to name the item.
class InventorySlot : public engine::Component {
public:
    static void Describe(engine::Class<InventorySlot>& c);

    SlotState state = SlotState::Empty;
    int id = 0;
    /// From the top of a centred group; -1 until it is arranged with a copy in it.
    int position = -1;
    engine::Ref<InventoryItem> item;

    void Init(int id, int descriptionDirection);
    void SetItem(InventoryItem& copy);
    /// `Empty` also forgets the copy.
    void SetState(SlotState newState);

    void Open(bool autoClose, float autoCloseDelay);
    /// With 0, at once.
    void Close(float delay);
    void ToggleShadow(bool flag);
    void ToggleHalo(bool flag);

    /// To a local position. Its copy comes along, even out of a flight.
    void SlideToPosition(engine::Vec3 pos);
    /// With its copy. It pops in after the delay.
    void Show(bool flag, float delay);

private:
    void Closed();
    void UpdateLook();
    void FitDescription();
    void SetScale(float scale);

    engine::Ref<engine::Image> itemShadow;
    /// Shines behind a highlighted copy.
    engine::Ref<engine::Object> halo;
    /// The bubble rests where this is.
    engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
    float backgroundFullAlpha = 0;
    engine::Ref<engine::Rectangle> itemDescription;
    engine::Ref<engine::CanvasGroup> itemDescriptionCanvasGroup;
    engine::Ref<LocalizedText> descriptionText;
    engine::Vec3 descriptionShowOffset{-130, 0, 0};

    int descriptionDirection = 1;
    bool shadowOn = false;
    engine::Tween showTween;
};

}  // namespace orvex
