#include <fmt/core.h>

#include "core/level/LogicObject.h"
#include "core/pieces/IHintable.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;

using Kit = support::PieceTest;

/// The kit's templates whose mechanisms can solve themselves, and whether they have a beacon to light.
constexpr std::pair<const char*, bool> skippable[] = {
    {"Mechanisms/CombinationLock", true}, {"Mechanisms/WordLock", true},
    {"Mechanisms/ChargeColumn", true},    {"Mechanisms/LightsConsole", true},
    {"Mechanisms/Switchboard", true},     {"Mechanisms/PipeBoard", true},
    {"Mechanisms/Totem", true},           {"Mechanisms/SquaresDisplay", true},
    {"Mechanisms/LaneShooter", true},     {"Mechanisms/DotBoard", true},
    {"Mechanisms/Lockpick", true},        {"Mechanisms/Mixer", true},
    {"Mechanisms/Maze", false},           {"Pieces/Puck", false},
};

std::string NameOf(std::string_view kit) {
    return std::string(kit.substr(kit.find('/') + 1));
}

/// Its actions, with any data.
int Reports(const std::vector<std::string>& actions, const std::string& name) {
    const std::string action = name + ".Action";
    return std::ranges::count_if(
        actions, [&](const std::string& line) { return line == action || line.starts_with(action + " "); });
}

void InitMechanisms(Object& board) {
    for (LogicObject* mechanism : board.GetAllInTree<LogicObject>(Hidden::Include)) mechanism->Init();
}

void SkipAll(Object& board) {
    for (ISkippable* mechanism : board.GetAllInTree<ISkippable>(Hidden::Include)) mechanism->Skip();
}

TEST_F(Kit, ASkippedTemplateLightsItsBeaconAsPlayDoes) {
    for (const auto& [kit, hasBeacon] : skippable) {
        const std::string name = NameOf(kit);
        LoadPieces(fmt::format("{}: {{use: {}}}", name, kit));
        Object& board = Find(name);
        InitMechanisms(board);
        Wait(0.5f);
        if (hasBeacon) {
            EXPECT_FALSE(Find(fmt::format("{}/Beacon/Glow", name)).IsActive()) << kit;
        }
        EXPECT_EQ(Reports(Actions(), name), 0) << kit;
        // Twice, as a second skip must find nothing left to do.
        SkipAll(board);
        SkipAll(board);
        Wait(2);
        if (hasBeacon) {
            EXPECT_TRUE(Find(fmt::format("{}/Beacon/Glow", name)).IsActive()) << kit;
        }
        EXPECT_EQ(Reports(Actions(), name), 1) << kit;
        // Or the hints would lead back to it for ever.
        for (const IHintable* mechanism : board.GetAllInTree<IHintable>(Hidden::Include)) {
            if (dynamic_cast<const LogicObject*>(mechanism)) {
                EXPECT_FALSE(mechanism->HintEnabled()) << kit;
            }
        }
    }
}

TEST_F(Kit, ADeadTemplateDoesNotSolveItself) {
    for (const char* kit : {"PipeBoard", "Totem", "SquaresDisplay", "LaneShooter", "Lockpick", "Mixer"}) {
        LoadPieces(fmt::format(
            "{{{0}: {{use: Mechanisms/{0}, with: {{start: Power.Action}}}}, Power: {{GameObjectBehaviour: {{}}}}}}",
            kit));
        Object& board = Find(kit);
        InitMechanisms(board);
        Wait(0.5f);
        SkipAll(board);
        Wait(2);
        EXPECT_FALSE(Find(fmt::format("{}/Beacon/Glow", kit)).IsActive()) << kit;
        EXPECT_EQ(Reports(Actions(), kit), 0) << kit;
    }
}

}  // namespace
}  // namespace orvex
