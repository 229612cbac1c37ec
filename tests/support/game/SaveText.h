#pragma once

#include <string>

#include "core/save/SaveTable.h"

namespace support {

/// A saved value for people to read: `[60, 56]`, `{ArcadeToken: 0, Battery: 10}`,
/// `[LevelStarsData(levelId: 60, stars: 3, levelType: Regular)]`.
std::string ToText(const orvex::SaveValue& value);

}  // namespace support
