#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// Reports achievements to the games service. One that is earned while nobody is signed in is dropped.
class Achievements {
public:
    /// For reaching each chapter. The first has none.
    static constexpr std::array chapterAchievements{
        "", "chapterSignal", "chapterFrost", "chapterCarnival", "chapterWild", "chapterStorm", "chapterHeart"};
    static constexpr const char* gameProgressAchievement = "gameProgress";

    /// Signs the player in.
    static void Init();
    /// Opens the service's own screen. One that has none returns the earned ids, for the game to list.
    static std::optional<std::vector<std::string>> ShowAchievements();

    /// Never throws.
    static void AwardAchievement(const std::string& achievementId);
    /// That chapter's, and those of the chapters before it.
    static void AwardChapterAchievement(int chapterId);
    /// Once the whole game is done: every story level, every mission and every board of the arcade.
    static void CheckGameProgressAchievement();
};

}  // namespace orvex
