/*
 * Ties the names used in content to the members of the tuning values and of the reminders among
 * them. Each Describe is one chain of pairs of a name and a member, and a member that is left out
 * of the chain has no name for content to set it by. The initial values stand beside the members
 * in the header, not here.
 */
#include "core/settings/Tuning.h"

#include "engine/scene/Class.h"

namespace orvex {

void Notification::Describe(engine::Class<Notification>& c) {
    // Of a reminder's fields, id alone is marked required. The defaulted comparison covers all
    // four members, so two reminders that differ just in name are unequal.
    c.Field("name", &Notification::name)
        .Field("id", &Notification::id)
        .Required()
        .Field("hours", &Notification::hours)
        .Field("iconId", &Notification::iconId);
}

void Tuning::Describe(engine::Class<Tuning>& c) {
    // The string is the name that content has to use, so changing it affects existing content,
    // whereas renaming the member affects only code. None of these fields is marked required.
    c.Field("promoTextureUrl", &Tuning::promoTextureUrl)
        .Field("gamePromoCooldownMinutes", &Tuning::gamePromoCooldownMinutes)
        .Field("gamePromoOrder", &Tuning::gamePromoOrder)
        .Field("doHintsCostAds", &Tuning::doHintsCostAds)
        .Field("adLoadTimeoutSeconds", &Tuning::adLoadTimeoutSeconds)
        .Field("interstitialAdCooldownSeconds", &Tuning::interstitialAdCooldownSeconds)
        .Field("interstitialAdLevelOrder", &Tuning::interstitialAdLevelOrder)
        .Field("rateUsLevelOrder", &Tuning::rateUsLevelOrder)
        .Field("rewardedAdBatteries", &Tuning::rewardedAdBatteries)
        .Field("hintBatteryCost", &Tuning::hintBatteryCost)
        .Field("skipPuzzleBatteryCost", &Tuning::skipPuzzleBatteryCost)
        .Field("skipPuzzleBatteryArcadeCost", &Tuning::skipPuzzleBatteryArcadeCost)
        .Field("assembleArtefactCost", &Tuning::assembleArtefactCost)
        .Field("collectArtefactCost", &Tuning::collectArtefactCost)
        .Field("tokenPrice", &Tuning::tokenPrice)
        .Field("baseLevelPrice", &Tuning::baseLevelPrice)
        .Field("alternativeLevelCosts", &Tuning::alternativeLevelCosts)
        .Field("multiplierGame", &Tuning::multiplierGame)
        .Field("multiplierGameSpeed", &Tuning::multiplierGameSpeed)
        .Field("dailyChallengeBatteryReward", &Tuning::dailyChallengeBatteryReward)
        .Field("arcadeBaseReward", &Tuning::arcadeBaseReward)
        .Field("arcadePerPackReward", &Tuning::arcadePerPackReward)
        .Field("chestInterval", &Tuning::chestInterval)
        .Field("chestRewards", &Tuning::chestRewards)
        .Field("chestTokenChance", &Tuning::chestTokenChance)
        .Field("chestBatteryRange", &Tuning::chestBatteryRange)
        .Field("chestTokenRange", &Tuning::chestTokenRange)
        .Field("notifications", &Tuning::notifications)
        .Field("autoPlayDelay", &Tuning::autoPlayDelay)
        .Field("helpTimer", &Tuning::helpTimer);
}

}  // namespace orvex
