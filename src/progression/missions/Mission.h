#pragma once

#include "engine/assets/Asset.h"

namespace orvex {

struct MissionSetting;

/// One mission as the player has it: its setting and how far the player has come. It goes one way only, from open to
/// complete to claimed.
class Mission {
public:
    Mission(engine::Asset<MissionSetting> setting, int actionCount, bool claimed);

    /// One more step. Nothing for a complete mission; true when this step completed it.
    bool Progress();
    bool CanRedeem() const { return isComplete && !isClaimed; }
    int Id() const;

    engine::Asset<MissionSetting> setting;
    int actionCount = 0;
    bool isComplete = false;
    bool isClaimed = false;
};

}  // namespace orvex
