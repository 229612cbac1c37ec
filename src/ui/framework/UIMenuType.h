#pragma once

namespace orvex {

/// The screens of the game. One is current at a time.
enum class UIMenuType {
    NONE,
    MAIN_MENU,
    LEVEL_SELECT,
    ARCADE,
    LEVEL,
    PUZZLE,
    CHARACTER,
    CRAFT,
    SHOP_ROOM,
    QUESTS_ROOM,
    LEVEL_COMPLETE,
    BONUS_GAME,
    CINEMATIC,
};

}  // namespace orvex
