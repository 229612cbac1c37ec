#pragma once

#include <vector>

#include "core/save/SaveRecords.h"

namespace orvex {

class SceneSettings;

/// The cards of the chapter map as plain values, in the order in which they are laid out: chapter by chapter, each
/// level followed by its alternative level. Which card the map picks after a completion, on opening or on turning a
/// page is worked out here; saved ids and orders that the catalogue no longer has lead to the nearest card it does
/// have.
struct MapCards {
    struct Card {
        int id = 0;
        LevelType type = LevelType::Regular;
        int chapter = 0;
        /// The card of its alternative level, or of the level whose alternative it is; -1 for none.
        int partner = -1;
    };

    static MapCards FromCatalogue(const SceneSettings& settings);
    /// The story's opening and closing levels hide no fragment; every other level does.
    static bool BearsFragment(int id);

    /// -1 when no card has that level.
    int IndexOf(int id) const;
    /// The most recently unlocked level that the map shows, or else the first card.
    int LastUnlocked(const std::vector<int>& unlockedLevels) const;
    /// The card of the regular order that was completed last: -1 for none, the last regular card for an order beyond
    /// the story.
    int CompletedCard(int lastLevelOrderComplete) const;
    /// The regular card after the one completed last, or `selected` when the story has no more.
    int NextCard(int lastLevelOrderComplete, int selected) const;
    /// Whether that completed level closes the story: its closing level, or the last regular card of a story that
    /// ends sooner, as one does while its later chapters are still to come.
    bool StoryEnded(int lastLevelIdComplete) const;
    /// The chapter's boss: its last fragment-bearing level of type Boss, or else its last fragment-bearing level; -1
    /// for a chapter that isn't there.
    int BossCard(int chapter) const;
    int FirstRegularCard(int chapter) const;
    int ChapterCount() const { return chapterCount; }
    /// Paging goes round: before the first comes the last.
    int WrapChapter(int chapter) const;

    std::vector<Card> cards;
    /// Indices into `cards` of the regular and boss levels. A card's position here is its level's regular order.
    std::vector<int> regular;
    int chapterCount = 0;
};

}  // namespace orvex
