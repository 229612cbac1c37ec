#pragma once

#include <string_view>

#include "core/save/SaveRecords.h"

namespace platform {
struct AdRecord;
}

namespace orvex {

/// The game reports what the player does to this, so that what is sent is decided in one place. Only ad impressions
/// are: every `Track` call is dropped. AnalyticsNames.h has the names for sending more.
class AnalyticsManager {
public:
    /// Never throws.
    static void RecordAd(const platform::AdRecord& record);

    static void TrackLevelInteraction(int /*eventType*/, std::string_view /*interactedObject*/, int /*levelId*/) {}
    static void TrackArtefactInteraction(int /*eventType*/, std::string_view /*interactedObject*/, int /*artefactId*/) {
    }
    static void TrackLevelBatteries(int /*levelId*/, int /*batteries*/) {}
    static void TrackGameTutorialStep(int /*stepId*/) {}
    static void TrackLevelTutorialStep(int /*stepId*/, bool /*start*/) {}
    static void TrackCraftTutorialStep(int /*stepId*/, bool /*start*/) {}
    static void TrackBonusChest() {}
    static void TrackBonusGame() {}
    static void TrackNotifications(bool /*granted*/) {}
    static void TrackCharacterParts(int /*headId*/, int /*upperId*/, int /*lowerId*/, int /*primaryId*/,
                                    int /*secondaryId*/) {}
    static void TrackCharacterPartBuy(CharacterPart /*part*/) {}
    static void TrackArtefactAssemble(int /*artefactId*/) {}
    static void TrackMissionProgress(int /*missionId*/, float /*progress*/) {}
    static void TrackMissionClaim(int /*missionId*/) {}
    static void TrackChallengeProgress(int /*challengeId*/, float /*progress*/) {}
    static void TrackChallengeClaim(int /*challengeId*/) {}
    static void TrackMultiplierGame(int /*sector*/) {}
    static void TrackMultiplierGameClaim(int /*sector*/) {}
    static void TrackArcadePackRedeem(int /*puzzleId*/, int /*packId*/) {}
    static void TrackShopPurchase(std::string_view /*productType*/) {}
    static void TrackOpenUnlockAlternative(int /*levelId*/) {}
    static void TrackMoreGames() {}
    static void TrackTopMenuButton(std::string_view /*buttonId*/) {}
    static void TrackDialogueFinish(int /*dialogueId*/) {}
};

}  // namespace orvex
