#pragma once

#include "core/pieces/BaseComponent.h"
#include "core/settings/TextTable.h"

namespace orvex {

/// The piece of a lantern that a room hides.
class Fragment : public BaseComponent {
public:
    static void Describe(engine::Class<Fragment>& c);

    /// How the copy that flies to the HUD is turned and scaled.
    engine::Vec3 collectOrientation{-45, 0, 0};
    float collectScale = 1;
    /// Its name.
    TextKey textId;
    /// The lantern's other pieces are built onto this one.
    bool isBase = false;

    /// Takes it out of the room; silently when `instant`, for one that the player has already.
    void Collected(bool instant);
};

}  // namespace orvex
