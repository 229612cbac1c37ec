#include <fmt/core.h>

#include "core/level/LogicObject.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;

using Kit = support::PieceTest;

TEST_F(Kit, ASkippedTemplateLightsItsBeaconAsPlayDoes) {
    for (const char* kit : {"CombinationLock", "WordLock", "ChargeColumn", "LightsConsole", "Switchboard"}) {
        LoadPieces(fmt::format("{}: {{use: Mechanisms/{}}}", kit, kit));
        Object& board = Find(kit);
        for (LogicObject* mechanism : board.GetAllInTree<LogicObject>(Hidden::Include)) mechanism->Init();
        Wait(0.5f);
        EXPECT_FALSE(Find(fmt::format("{}/Beacon/Glow", kit)).IsActive()) << kit;
        for (ISkippable* mechanism : board.GetAllInTree<ISkippable>(Hidden::Include)) mechanism->Skip();
        Wait(1);
        EXPECT_TRUE(Find(fmt::format("{}/Beacon/Glow", kit)).IsActive()) << kit;
        const std::vector<std::string> actions = Actions();
        EXPECT_EQ(std::ranges::count(actions, fmt::format("{}.Action", kit)), 1) << kit;
    }
}

}  // namespace
}  // namespace orvex
