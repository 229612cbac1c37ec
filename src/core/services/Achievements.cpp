/*
 * Reports earned achievements to the platform's games service and lists them for the game. Init
 * starts the sign-in, and its answer makes the missions check theirs again. The award methods all
 * go through AwardAchievement, which does nothing until Init has run and the service says that the
 * player is signed in. Nothing is remembered here about what was reported, so the same achievement
 * may be sent again.
 */
#include "core/services/Achievements.h"

#include <algorithm>

#include "core/flow/GameProgress.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/Services.h"
#include "progression/arcade/ArcadeMenu.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/Missions.h"
#include "puzzles/arcade/Arcade.h"

namespace orvex {
namespace {

namespace log = engine::log;

// Tested before the service is asked anything, so an award that comes before Init doesn't touch
// it.
struct Account {
    bool inited = false;
};

platform::GamesService& Service() {
    return *platform::Current().games;
}

/// The story's chapters first, in their order, then the rooms' own, then the rest of the game, and the whole of it
/// last.
constexpr AchievementInfo catalogue[] = {
    {Achievements::chapterAchievements[1], "achievementChapterSignal", "achievementChapterSignalHow"},
    {Achievements::chapterAchievements[2], "achievementChapterFrost", "achievementChapterFrostHow"},
    {Achievements::chapterAchievements[3], "achievementChapterCarnival", "achievementChapterCarnivalHow"},
    {Achievements::chapterAchievements[4], "achievementChapterWild", "achievementChapterWildHow"},
    {Achievements::chapterAchievements[5], "achievementChapterStorm", "achievementChapterStormHow"},
    {Achievements::chapterAchievements[6], "achievementChapterHeart", "achievementChapterHeartHow"},
    {Achievements::tentacleRobotAchievement, "achievementTentacleRobot", "achievementTentacleRobotHow"},
    {DailyChallenges::challengeAchievement, "achievementDailyChallenge", "achievementDailyChallengeHow"},
    {Missions::allMissionsAchievement, "achievementAllMissions", "achievementAllMissionsHow"},
    {Arcade::redeemPackAchievement, "achievementArcadePack", "achievementArcadePackHow"},
    {ArcadeMenu::sixthPackAchievement, "achievementArcadeSixthPack", "achievementArcadeSixthPackHow"},
    {Achievements::gameProgressAchievement, "achievementGameProgress", "achievementGameProgressHow"},
};

}  // namespace

void Achievements::Init() {
    Service().SignIn([](const std::optional<std::string>&) { OnSignedIn(); });
    // Reached only if SignIn returns; should it throw, awards stay switched off.
    engine::The<Account>().inited = true;
}

void Achievements::OnSignedIn() {
    if (const engine::Ref<Missions> missions = Missions::Instance()) missions->CheckMissionAchievemnt();
}

std::optional<std::vector<std::string>> Achievements::ShowAchievements() {
    return Service().ShowAchievements();
}

std::span<const AchievementInfo> Achievements::All() {
    return catalogue;
}

std::vector<AchievementLine> Achievements::List(std::span<const std::string> earned) {
    std::vector<AchievementLine> lines;
    // Goes by the catalogue, so an id that stands twice in `earned` still gives one line. The
    // lines point into the catalogue, which lasts as long as the program.
    for (const AchievementInfo& info : catalogue) lines.push_back({&info, std::ranges::count(earned, info.id) > 0});
    return lines;
}

void Achievements::AwardAchievement(const std::string& achievementId) {
    constexpr double earned = 100;
    try {
        if (!engine::The<Account>().inited || !Service().IsSignedIn()) return;
        // The answer may come after the caller's string is gone, so the id is captured by value. A
        // refusal arrives here as `error`, while the catch below is for a call that throws.
        Service().ReportProgress(achievementId, earned, [achievementId](const std::optional<std::string>& error) {
            if (error) return log::Warning("Achievement {} was not recorded: {}", achievementId, *error);
            log::Info("Achievement Complete {}", achievementId);
        });
    } catch (const std::exception& failure) {
        log::Warning("{}", failure.what());
    }
}

void Achievements::AwardChapterAchievement(int chapterId) {
    // Starts at 1 because entry 0 is empty. Chapter 3 reports 1, 2 and 3, which makes up for
    // earlier ones that were dropped; chapter 9 stops at 6, the last entry, and 0 reports nothing.
    for (int chapter = 1; chapter <= chapterId && chapter < std::ssize(chapterAchievements); ++chapter) {
        AwardAchievement(chapterAchievements[chapter]);
    }
}

void Achievements::CheckGameProgressAchievement() {
    if (GameProgress::GetTotalProgress() >= 1) AwardAchievement(gameProgressAchievement);
}

}  // namespace orvex
