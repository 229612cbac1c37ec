#pragma once

#include <array>

namespace orvex {

/// The levels whose whole story is in the rules of their scenes. Each is given a script class named as its scene,
/// so a level that comes to need code leaves this list and gets a file beside this one, as `Level60.cpp` is.
inline constexpr std::array plainLevelIds{
    2,   3,   4,   5,   9,   10,  11,  13,  16,  17,  18,  19,  20,  24,  26,  32,  38,  40,  41,  45,  50,  55,
    56,  57,  102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 115, 116, 117, 118, 119, 120, 122, 123,
    124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 135, 136, 138, 139, 140, 147, 148, 150, 155, 156, 157, 158};

}  // namespace orvex
