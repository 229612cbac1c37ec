/*
 * Flattens the story's chapters into one list of cards and answers questions about it by index,
 * with -1 for no card. A second list holds the indices of the regular levels in story order, so an
 * order of completion is a position in that list and not in the cards.
 */
#include "ui/map/MapCards.h"

#include <algorithm>
#include <ranges>

#include "core/flow/Game.h"
#include "core/settings/SceneSettings.h"

namespace orvex {

// An alternative level directly follows its regular one, and each holds the other's index. A level
// with an alternative and then one without give cards 0, 1 and 2, regular indices 0 and 2, and
// partners 0 and 1.
MapCards MapCards::FromCatalogue(const SceneSettings& settings) {
    MapCards map;
    map.chapterCount = static_cast<int>(settings.chapters.size());
    for (int chapter = 0; chapter < map.chapterCount; ++chapter) {
        for (const auto& level : settings.chapters[chapter].levels) {
            const int index = static_cast<int>(map.cards.size());
            map.regular.push_back(index);
            map.cards.push_back({level->id, level->levelType, chapter});
            if (!level->alternativeLevel) continue;
            map.cards[index].partner = index + 1;
            map.cards.push_back({level->alternativeLevel->id, level->alternativeLevel->levelType, chapter, index});
        }
    }
    return map;
}

int MapCards::IndexOf(int id) const {
    const auto found = std::ranges::find(cards, id, &Card::id);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

// Searches from the newest unlock backwards and skips ids that the catalogue lacks; with none
// left, the first card serves.
int MapCards::LastUnlocked(const std::vector<int>& unlockedLevels) const {
    for (const int id : unlockedLevels | std::views::reverse) {
        if (const int index = IndexOf(id); index >= 0) return index;
    }
    return cards.empty() ? -1 : 0;
}

int MapCards::CompletedCard(int lastLevelOrderComplete) const {
    if (lastLevelOrderComplete < 0 || regular.empty()) return -1;
    // The negative case has to be gone by here, as it would turn into a huge unsigned number. An
    // order past the end means the last level: 12 among 10 regular levels gives position 9.
    return regular[std::min<std::size_t>(lastLevelOrderComplete, regular.size() - 1)];
}

int MapCards::NextCard(int lastLevelOrderComplete, int selected) const {
    // Any negative order counts as nothing completed and leads to the first regular level.
    const int next = std::max(lastLevelOrderComplete, -1) + 1;
    return next < std::ssize(regular) ? regular[next] : selected;
}

bool MapCards::StoryEnded(int lastLevelIdComplete) const {
    if (lastLevelIdComplete == Game::storyCompleteLevelId) return true;
    // The test for a negative id keeps "nothing completed" from matching a card.
    return !regular.empty() && lastLevelIdComplete >= 0 && cards[regular.back()].id == lastLevelIdComplete;
}

bool MapCards::BearsFragment(int id) {
    return id != Game::tutorialLevelId && id != Game::storyCompleteLevelId;
}

// Takes the chapter's last boss, or its last level that bears a fragment when it has no boss.
int MapCards::BossCard(int chapter) const {
    int boss = -1;
    int last = -1;
    for (const int index : regular) {
        const Card& card = cards[index];
        if (card.chapter != chapter || !BearsFragment(card.id)) continue;
        last = index;
        if (card.type == LevelType::Boss) boss = index;
    }
    return boss >= 0 ? boss : last;
}

int MapCards::FirstRegularCard(int chapter) const {
    const auto found = std::ranges::find(regular, chapter, [this](int index) { return cards[index].chapter; });
    return found == regular.end() ? -1 : *found;
}

int MapCards::WrapChapter(int chapter) const {
    if (chapterCount == 0) return 0;
    // The remainder of a negative number is negative in C++, hence the second step: with 5
    // chapters, -1 becomes 4 and 5 becomes 0.
    return (chapter % chapterCount + chapterCount) % chapterCount;
}

}  // namespace orvex
