#pragma once

#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/settings/SceneSetting.h"

// What every puzzle game's shipped boards must hold, whatever its rules: the game's test gives each board's text and
// measure by those rules.

namespace support {

/// The boards of one of a game's lists, as its own setting class: null where one is of another class.
template <class Setting>
std::vector<const Setting*> BoardsOf(const orvex::PuzzleSceneSetting::Boards& list) {
    std::vector<const Setting*> boards;
    for (const auto& board : list) boards.push_back(dynamic_cast<const Setting*>(board.get()));
    return boards;
}

/// All of a game's boards, the ladder's 30, then its 6 challenges and its 10 for rooms. Fails the test where a list
/// has another length, a board is of another class, or an id comes twice; those boards are left out.
template <class Setting>
std::vector<const Setting*> EveryShippedBoard(const orvex::PuzzleSceneSetting& game) {
    EXPECT_EQ(game.difficulties.size(), 30u);
    EXPECT_EQ(game.challengeDifficulties.size(), 6u);
    EXPECT_EQ(game.otherDifficulties.size(), 10u);
    std::vector<const Setting*> boards;
    std::set<int> ids;
    for (const orvex::PuzzleSceneSetting::Boards* list :
         {&game.difficulties, &game.challengeDifficulties, &game.otherDifficulties}) {
        for (const Setting* board : BoardsOf<Setting>(*list)) {
            if (!board) {
                ADD_FAILURE() << game.puzzleName << " has a board of another game";
            } else if (!ids.insert(board->difficultyId).second) {
                ADD_FAILURE() << "board " << board->difficultyId << " comes twice";
            } else {
                boards.push_back(board);
            }
        }
    }
    return boards;
}

/// Expects no two boards to give the same text, which says where everything on a board stands.
template <class Setting, class Text>
void ExpectNoLayoutTwice(const std::vector<const Setting*>& boards, Text text) {
    std::set<std::string> layouts;
    for (const Setting* board : boards) {
        EXPECT_TRUE(layouts.insert(text(*board)).second) << board->difficultyId << " repeats a board";
    }
}

/// The mean measure of each pack of five on the ladder.
template <class Setting, class Measure>
std::vector<double> PackMeans(const orvex::PuzzleSceneSetting& game, Measure measure) {
    constexpr std::size_t packSize = 5;
    const std::vector<const Setting*> ladder = BoardsOf<Setting>(game.difficulties);
    std::vector<double> packs;
    for (std::size_t first = 0; first + packSize <= ladder.size(); first += packSize) {
        double sum = 0;
        for (std::size_t order = first; order < first + packSize; ++order) {
            if (ladder[order]) {
                sum += static_cast<double>(measure(*ladder[order]));
            }
        }
        packs.push_back(sum / packSize);
    }
    return packs;
}

/// Expects each pack harder than the one before it.
inline void ExpectRisingPacks(const std::vector<double>& packs) {
    for (std::size_t pack = 1; pack < packs.size(); ++pack) {
        EXPECT_GT(packs[pack], packs[pack - 1]) << fmt::format("pack {}", pack);
    }
}

/// Expects each pack harder than the one before it, and every challenge at least as hard as the last pack.
template <class Setting, class Measure>
void ExpectHarderPackByPack(const orvex::PuzzleSceneSetting& game, Measure measure) {
    const std::vector<double> packs = PackMeans<Setting>(game, measure);
    ExpectRisingPacks(packs);
    if (packs.empty()) return;
    for (const Setting* challenge : BoardsOf<Setting>(game.challengeDifficulties)) {
        if (!challenge) continue;
        EXPECT_GE(static_cast<double>(measure(*challenge)), packs.back()) << challenge->difficultyId;
    }
}

}  // namespace support
