/*
 * Gives each kind of pop-up the number by which it is told apart.
 */
#pragma once

namespace orvex {

/// The pop-up windows of the game.
enum class WindowType {
    NONE,
    OPTIONS,
    SETTINGS,
    HELP,
    CONFIRM,
    SHOP,
    QUESTS,
    UNLOCK_ALTERNATIVE_LEVEL,
    UNLOCK_SKIN,
    MISSING_ARTEFACT,
    REWARD,
    MORE_GAMES,
    GAME_PROGRESS,
    BONUS_GAME_OVER,
    // The count above ends at 13, so 14 is skipped; SAVE_FAILED comes to 21.
    ALTERNATIVE_LEVEL_PROMO = 15,
    TRACKING,
    HOW_TO_PLAY,
    ARCADE_PROMO,
    OUT_OF_TOKENS,
    ACHIEVEMENTS,
    SAVE_FAILED,
};

}  // namespace orvex
