#pragma once

#include "core/pieces/BaseComponent.h"
#include "core/settings/MissionSetting.h"
#include "core/settings/TextTable.h"

namespace orvex {

/// Something that a tap puts into the inventory, to be used on an `ItemTarget`.
class Item : public BaseComponent {
public:
    static void Describe(engine::Class<Item>& c);

    /// How its copy is turned in the slot, and a factor for the size that fits there.
    engine::Vec3 inventoryOrientation{-45, 0, 0};
    engine::Vec3 inventoryScale{1};
    /// Its description.
    TextKey textId;
    /// It goes into a special slot, without flying there.
    bool isSpecial = false;
    MissionObjectType objectType = MissionObjectType::None;
    bool playCollectSound = true;

    /// For the inventory, which then hides it.
    void Collected();
};

}  // namespace orvex
