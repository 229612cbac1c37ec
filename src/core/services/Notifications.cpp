/*
 * Turns rows of `RemoteConfig` into notifications handed to the platform's notifier, and keeps
 * track of whether the player has been asked for permission. A row gives the id, the icon and the
 * delay; the id also picks the texts, and for two ids the saved game gives the time instead of the
 * row. The channel must be registered through `Init` under the same id that scheduling names.
 */
#include "core/services/Notifications.h"

#include <fmt/core.h>

#include "core/LocalTime.h"
#include "core/save/Model.h"
#include "core/services/AnalyticsManager.h"
#include "core/settings/Language.h"
#include "core/settings/RemoteConfig.h"
#include "platform/Reply.h"
#include "platform/Services.h"

namespace orvex {
namespace {

constexpr const char* notificationChannelId = "pebblewickLanternfallChannel";
constexpr const char* smallIconId = "small_icon";

// Kept for the run and not saved, so a new run starts with false.
struct Permission {
    bool hasRequested = false;
};

platform::Notifier& Notifier() {
    return *platform::Current().notifier;
}

// The chest and the daily challenge fall due at saved moments, so their rows' `hours` go unread.
// Any other row counts from now, so scheduling it again moves it later.
engine::DateTime FireTime(const Notification& row) {
    if (row.id == Notifications::bonusChestId) return Model::GetData(Model::BONUS_CHEST);
    // Due when the day's challenge changes.
    if (row.id == Notifications::dailyChallengeId) return Model::GetData(Model::CHALLENGE_RESET_TIME);
    return HoursFromNow(row.hours);
}

}  // namespace

void Notifications::Init() {
    Notifier().RegisterChannel({notificationChannelId, "Pebblewick Channel", "Get Back To Game Notification",
                                platform::NotificationChannel::Importance::High});
}

void Notifications::ScheduleNotification(int notificationId, std::string_view titleIdPostFix,
                                         std::string_view bodyIdPostFix) {
    const Notification* row = RemoteConfig::Instance()->GetNotification(notificationId);
    if (!row) return;
    // Comes after the row check, so an id without a row leaves a pending notification alone.
    CancelNotification(row->id);
    Notifier().Schedule({
        .id = row->id,
        .channelId = notificationChannelId,
        .title = Language::GetText(fmt::format("notificationTitle{}{}", row->id, titleIdPostFix)),
        .body = Language::GetText(fmt::format("notificationBody{}{}", row->id, bodyIdPostFix)),
        .smallIcon = smallIconId,
        .largeIcon = row->iconId,
        .fireTime = FireTime(*row),
    });
}

void Notifications::CancelNotification(int id) {
    Notifier().Cancel(id);
}

void Notifications::UpdateStartNotifications() {
    // A chest time already past is skipped.
    if (Model::GetData(Model::BONUS_CHEST) > LocalNow()) ScheduleNotification(bonusChestId);
    for (const int id : {comeback1Id, comeback2Id, comeback3Id, comeback4Id}) ScheduleNotification(id);
}

engine::Coroutine Notifications::RequestAuthorization() {
    const platform::Reply<bool> allowed;
    Notifier().RequestPermission(allowed);
    co_await allowed.Arrival();
    // Set only once the answer has arrived, so `CanRequest` stays true while the question is open.
    // The exchange lets only the first answer of a run be tracked, even if two requests overlap.
    if (!std::exchange(engine::The<Permission>().hasRequested, true)) AnalyticsManager::TrackNotifications(*allowed);
}

bool Notifications::CanRequest() {
    return !engine::The<Permission>().hasRequested;
}

}  // namespace orvex
