/*
 * Fills one row from an `AchievementLine`: its two texts by id, and its earned look or its dimmed
 * one.
 */
#include "ui/windows/AchievementRow.h"

#include "core/services/Achievements.h"
#include "engine/canvas/Element.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(AchievementRow);
void AchievementRow::Describe(Class<AchievementRow>& c) {
    c.Field("nameText", &AchievementRow::nameText).Required();
    c.Field("howToText", &AchievementRow::howToText).Required();
    c.Field("earnedGroup", &AchievementRow::earnedGroup).Required();
    c.Field("unearnedGroup", &AchievementRow::unearnedGroup).Required();
    c.Field("fade", &AchievementRow::fade).Required();
}

void AchievementRow::Show(const AchievementLine& line) {
    earned = line.earned;
    // The line's `info` must not be null.
    nameText->SetTextId(line.info->name);
    howToText->SetTextId(line.info->howTo);
    // Both groups and the alpha are set on each call, so a row shown again with another state
    // keeps nothing of the old one.
    earnedGroup->SetActive(earned);
    unearnedGroup->SetActive(!earned);
    fade->alpha = earned ? 1 : unearnedAlpha;
}

}  // namespace orvex
