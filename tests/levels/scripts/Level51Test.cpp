/*
 * Opens one view, then another nested in it, and goes back out, reading the carriage's hover
 * amount at each stop: zero in a view, the room's own value outside.
 */
#include "ScriptTest.h"
#include "core/level/View.h"
#include "levels/props/Hover.h"
#include "levels/scripts/Level51.h"

namespace orvex {
namespace {

using engine::Vec3;

constexpr const char* room = R"(
  Carriage: {shapes: [{box: [2, 1, 1]}], Hover: {hoverAmount: [0, .1, 0]}}
  Seat: {under: Carriage, at: [0, .6, 0], shapes: [{box: .4}]}
  CarriageView: {use: Rooms/View, with: {of: Carriage}}
  SeatView: {use: Rooms/View, with: {of: Seat, within: CarriageView}}
)";

using Level51Test = support::ScriptTest;

TEST_F(Level51Test, TheCarriageKeepsStillInEveryViewAndBobsAgainInTheOrbit) {
    Enter(51, "{carriageHover: Carriage}", room);
    // A reference, so each check below reads the live value.
    const Hover& hover = Get<Hover>("Carriage");
    EXPECT_EQ(hover.hoverAmount, Vec3(0, .1f, 0));

    level->OpenView(&Get<View>("CarriageView"), 1);
    Wait(1);
    EXPECT_EQ(hover.hoverAmount, Vec3(0));
    // From one view to the next, the one closing and the other opening: the newer change wins.
    level->OpenView(&Get<View>("SeatView"), 1);
    Wait(1);
    EXPECT_EQ(hover.hoverAmount, Vec3(0));

    // Two views were opened, so it takes two steps back to reach the orbit.
    level->GoBack();
    level->GoBack();
    Wait(1);
    EXPECT_EQ(hover.hoverAmount, Vec3(0, .1f, 0));
}

}  // namespace
}  // namespace orvex
