/*
 * Reads an authored ball-sort board, checks that it is well formed and turns it into the
 * BallSortBoard that play starts from. Read covers the containers and their limits, Modify may
 * then reorder them, and Board converts the result.
 */
#include "puzzles/ballsort/BallSortDifficultySetting.h"

#include <map>

#include <fmt/core.h>

#include "core/Extensions.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(BallSortContainerSetting);
void BallSortContainerSetting::Describe(Class<BallSortContainerSetting>& c) {
    c.Field("balls", &BallSortContainerSetting::balls);
}

// Accepts a map with a balls field as well as the bare list.
void BallSortContainerSetting::Read(const Value& value) {
    if (value.IsMap()) return ReadFields(value, *this);
    balls = value.As<std::vector<int>>();
}

ENGINE_CLASS(BallSortDifficultySetting);
void BallSortDifficultySetting::Describe(Class<BallSortDifficultySetting>& c) {
    c.Base<PuzzleDifficultySetting>()
        .Field("freeContainers", &BallSortDifficultySetting::freeContainers)
        .Field("containers", &BallSortDifficultySetting::containers);
}

void BallSortDifficultySetting::Read(const Value& value) {
    ReadFields(value, *this);
    if (freeContainers < 1 || freeContainers > 2) value.Fail("a board has one or two free tubes");
    if (containers.empty()) value.Fail("a board needs tubes");
    std::map<int, int> counts;
    for (const BallSortContainerSetting& tube : containers) {
        if (std::ssize(tube.balls) != BallSortBoard::capacity) value.Fail("every tube starts full, with four robots");
        for (const int colorId : tube.balls) {
            if (colorId < 0 || colorId >= colorCount) value.Fail(fmt::format("there is no colour {}", colorId));
            ++counts[colorId];
        }
    }
    for (const auto& [colorId, count] : counts) {
        // Full tubes of one colour need multiples of four: 8 robots of a colour fill two tubes,
        // while 6 would leave two over.
        if (count % BallSortBoard::capacity != 0) {
            value.Fail(fmt::format("colour {} comes {} times, not in fours", colorId, count));
        }
    }
}

void BallSortDifficultySetting::Modify() {
    PuzzleDifficultySetting::Modify();
    ListExtensions::Shuffle(containers);
}

BallSortBoard BallSortDifficultySetting::Board() const {
    BallSortBoard board;
    for (const BallSortContainerSetting& tube : containers)
        board.tubes.emplace_back(tube.balls.rbegin(), tube.balls.rend());
    // New tubes are empty and come last; BallSortPuzzle::Build spawns its tubes in this same
    // order.
    board.tubes.resize(board.tubes.size() + freeContainers);
    return board;
}

}  // namespace orvex
