/*
 * Ranks hints by kind, by whether they are in the current view, and by whether they point at an
 * item.
 */
#include "core/guidance/Hint.h"

#include <fmt/core.h>

#include "core/level/View.h"
#include "core/pieces/Item.h"
#include "engine/base/Names.h"

namespace orvex {

using namespace engine;

namespace {

constexpr int baseScore = 10;
/// Picking something up comes after all else.
constexpr int itemPenalty = 10;

}  // namespace

void Hint::CalculateScore(Ref<View> currentView) {
    // The kind's place in the enum is subtracted: touching an item in the current view scores 10 -
    // 1 + 10 - 10 = 9.
    score = baseScore - static_cast<int>(hintType);
    if (currentView && view == currentView) score += BONUS_VIEW_MATCH;
    if (component.As<Item>()) score -= itemPenalty;
}

std::string Hint::ToString() const {
    return fmt::format("{}, name: {}, score: {}", EnumName(hintType), name, score);
}

}  // namespace orvex
