#pragma once

#include <array>
#include <optional>
#include <span>

namespace orvex {

/// Where a run of `Autoplay` that goes on from level to level goes next: the story's order, chapter by chapter.
class LevelChain {
public:
    static constexpr int chapterCount = 7;

    /// The level ids of each chapter in the order that they are played.
    static std::span<const int> Chapter(int index);

    /// The id after `completedId`, or none after the story's last. A completed id that is in no chapter, as an
    /// alternative level's, goes on from the last place in the table.
    std::optional<int> NextAfter(int completedId);

    /// The place in `levelsByChapters` of the level last gone on from.
    int currentChapterIndex = 0;
    int currentLevelInChapterIndex = 0;

private:
    int CurrentId() const { return Chapter(currentChapterIndex)[currentLevelInChapterIndex]; }
};

}  // namespace orvex
