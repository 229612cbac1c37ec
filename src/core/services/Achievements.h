#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvex {

/// One achievement as the list shows it: the keys of its name and of how it is earned.
struct AchievementInfo {
    const char* id;
    const char* name;
    const char* howTo;
};

/// A line of the achievements list.
struct AchievementLine {
    const AchievementInfo* info;
    bool earned;
};

/// Reports achievements to the games service. One that is earned while nobody is signed in is dropped.
class Achievements {
public:
    /// For reaching each chapter. The first has none.
    static constexpr std::array chapterAchievements{
        "", "chapterSignal", "chapterFrost", "chapterCarnival", "chapterWild", "chapterStorm", "chapterHeart"};
    static constexpr const char* gameProgressAchievement = "gameProgress";
    /// For bringing down the tentacle robot.
    static constexpr const char* tentacleRobotAchievement = "tentacleRobot";

    /// Signs the player in.
    static void Init();
    /// The sign-in's answer, whether or not it succeeded: the achievements of the missions and of the whole game are
    /// looked at again, since those earned before it were dropped.
    static void OnSignedIn();
    /// Opens the service's own screen. One that has none returns the earned ids, for the game to list.
    static std::optional<std::vector<std::string>> ShowAchievements();
    /// Every achievement that the game reports, in the order of the list.
    static std::span<const AchievementInfo> All();
    /// Every achievement, marked by whether `earned` names it. Ids that the game doesn't report are left out: they
    /// come from another version or a hand-edited file, and the game has no name for them.
    static std::vector<AchievementLine> List(std::span<const std::string> earned);

    /// Never throws.
    static void AwardAchievement(const std::string& achievementId);
    /// That chapter's, and those of the chapters before it.
    static void AwardChapterAchievement(int chapterId);
    /// Once the whole game is done: every story level, every mission and every board of the arcade.
    static void CheckGameProgressAchievement();
};

}  // namespace orvex
