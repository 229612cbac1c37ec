#pragma once

#include <string_view>

#include "engine/scene/Coroutine.h"

namespace orvex {

/// The reminders that the device shows while the game is closed. Their delays are rows of `RemoteConfig`, and their
/// texts "notificationTitle" and "notificationBody" followed by the id.
class Notifications {
public:
    static constexpr int bonusChestId = 0;
    static constexpr int dailyChallengeId = 1;
    static constexpr int lastChanceChallengeId = 2;
    static constexpr int claimMissionId = 3;
    static constexpr int useTokensId = 4;
    static constexpr int finishChapterId = 5;
    static constexpr int comeback1Id = 6;
    static constexpr int comeback2Id = 7;
    static constexpr int comeback3Id = 8;
    static constexpr int comeback4Id = 9;

    static void Init();

    /// Replaces the last of that id. Nothing for an id without a row.
    static void ScheduleNotification(int notificationId, std::string_view titleIdPostFix = {},
                                     std::string_view bodyIdPostFix = {});
    static void CancelNotification(int id);
    /// Schedules the chest's, if it is still to come, and pushes back those that call the player home.
    static void UpdateStartNotifications();

    static engine::Coroutine RequestAuthorization();
    /// True until the player has answered in this run.
    static bool CanRequest();
};

}  // namespace orvex
