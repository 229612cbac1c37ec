#include "core/services/Achievements.h"

#include "core/flow/GameProgress.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/Services.h"

namespace orvex {
namespace {

namespace log = engine::log;

struct Account {
    bool inited = false;
};

platform::GamesService& Service() {
    return *platform::Current().games;
}

}  // namespace

void Achievements::Init() {
    Service().SignIn([](const std::optional<std::string>&) {});
    engine::The<Account>().inited = true;
}

std::optional<std::vector<std::string>> Achievements::ShowAchievements() {
    return Service().ShowAchievements();
}

void Achievements::AwardAchievement(const std::string& achievementId) {
    constexpr double earned = 100;
    try {
        if (!engine::The<Account>().inited || !Service().IsSignedIn()) return;
        Service().ReportProgress(achievementId, earned, [achievementId](const std::optional<std::string>& error) {
            if (error) return log::Warning("Achievement {} was not recorded: {}", achievementId, *error);
            log::Info("Achievement Complete {}", achievementId);
        });
    } catch (const std::exception& failure) {
        log::Warning("{}", failure.what());
    }
}

void Achievements::AwardChapterAchievement(int chapterId) {
    for (int chapter = 1; chapter <= chapterId && chapter < std::ssize(chapterAchievements); ++chapter) {
        AwardAchievement(chapterAchievements[chapter]);
    }
}

void Achievements::CheckGameProgressAchievement() {
    if (GameProgress::GetTotalProgress() >= 1) AwardAchievement(gameProgressAchievement);
}

}  // namespace orvex
