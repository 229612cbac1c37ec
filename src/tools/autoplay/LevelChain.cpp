/*
 * Holds the story's playing order as one table of level ids per chapter and steps a remembered
 * place through it. The place is kept between calls, so the search through the tables is needed
 * only when the completed level is not the one at that place. Each id stands in one chapter only,
 * so the first match settles it.
 */
#include "tools/autoplay/LevelChain.h"

#include <algorithm>

namespace orvex {
namespace {

constexpr std::array<int, 5> ember{60, 56, 10, 50, 21};
constexpr std::array<int, 8> signal{18, 52, 55, 28, 51, 2, 23, 43};
constexpr std::array<int, 10> frost{35, 49, 9, 11, 15, 42, 22, 38, 14, 41};
constexpr std::array<int, 10> carnival{30, 54, 33, 8, 53, 6, 19, 24, 27, 45};
constexpr std::array<int, 9> wild{25, 36, 20, 32, 47, 39, 26, 34, 1};
constexpr std::array<int, 9> storm{17, 7, 48, 5, 44, 29, 40, 16, 46};
constexpr std::array<int, 9> heart{3, 4, 37, 57, 13, 31, 12, 58, 59};

constexpr std::array<std::span<const int>, LevelChain::chapterCount> levelsByChapters{ember, signal, frost, carnival,
                                                                                      wild,  storm,  heart};

}  // namespace

std::span<const int> LevelChain::Chapter(int index) {
    return levelsByChapters.at(index);
}

std::optional<int> LevelChain::NextAfter(int completedId) {
    if (completedId != CurrentId()) {
        for (int chapter = 0; chapter < chapterCount; ++chapter) {
            const auto found = std::ranges::find(levelsByChapters[chapter], completedId);
            if (found == levelsByChapters[chapter].end()) continue;
            currentChapterIndex = chapter;
            currentLevelInChapterIndex = static_cast<int>(found - levelsByChapters[chapter].begin());
            break;
        }
    }
    // From 21, the last of `ember`, 4 + 1 is not below 5, so the place moves to the start of
    // `signal` and 18 is returned. After 59 there is neither a next level nor a next chapter, and
    // the place stays where it is.
    if (currentLevelInChapterIndex + 1 < std::ssize(levelsByChapters[currentChapterIndex])) {
        ++currentLevelInChapterIndex;
    } else if (currentChapterIndex + 1 < chapterCount) {
        ++currentChapterIndex;
        currentLevelInChapterIndex = 0;
    } else {
        return std::nullopt;
    }
    return CurrentId();
}

}  // namespace orvex
