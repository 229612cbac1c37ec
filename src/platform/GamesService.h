#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Done.h"

namespace platform {

/// The player's account for achievements.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void SignIn(Done done) = 0;
    virtual bool IsSignedIn() = 0;

    /// An achievement is earned at 100 percent.
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    /// Opens the service's own screen. One that has no screen returns the earned ids, for the game to list.
    virtual std::optional<std::vector<std::string>> ShowAchievements() = 0;
};

}  // namespace platform
