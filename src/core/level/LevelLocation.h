#pragma once

namespace orvex {

/// Where in a level the player is.
enum class LevelLocation { Start, Orbit, View, Puzzle };

}  // namespace orvex
