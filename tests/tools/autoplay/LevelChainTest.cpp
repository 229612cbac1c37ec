#include <set>

#include <gtest/gtest.h>

#include "tools/autoplay/LevelChain.h"

namespace orvex {
namespace {

TEST(LevelChainTest, GoesOnInTheStorysOrderAcrossChapters) {
    struct Case {
        std::vector<int> completed;
        std::optional<int> next;
    };
    for (const auto& [completed, next] : std::vector<Case>{
             {{60}, 56},
             {{60, 56, 10, 50, 21}, 18},  // the last of a chapter leads to the first of the next
             {{46}, 3},
             {{59}, std::nullopt},  // the story's end
             {{60, 102}, 10},       // an alternative level goes on from where the chain was
             {{102}, 56},           // even from the start
             {{35}, 49},            // a jump into another chapter moves the chain there
         }) {
        LevelChain chain;
        std::optional<int> last;
        for (const int id : completed) last = chain.NextAfter(id);
        EXPECT_EQ(last, next) << "after " << completed.back();
    }
}

TEST(LevelChainTest, PlaysEachOfTheSixtyLevelsOnceFromTheFirst) {
    LevelChain chain;
    std::set<int> played{60};
    int count = 1;
    for (std::optional<int> next = chain.NextAfter(60); next; next = chain.NextAfter(*next), ++count) {
        played.insert(*next);
    }
    EXPECT_EQ(count, 60);
    EXPECT_EQ(played.size(), 60u);
    EXPECT_EQ(*played.begin(), 1);
    EXPECT_EQ(*played.rbegin(), 60);
    // It stays at the end.
    EXPECT_EQ(chain.NextAfter(59), std::nullopt);
}

}  // namespace
}  // namespace orvex
