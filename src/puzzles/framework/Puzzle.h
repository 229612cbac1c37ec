#pragma once

#include "core/settings/PuzzleSettings.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace orvex {

struct PuzzleSceneSetting;

/// The base of the puzzle games, each of which has a scene that opens over a level or the hub.
class Puzzle : public engine::Component {
public:
    /// Who opened it.
    enum class PuzzleLoadType { Level, Challenge, Arcade };

    PuzzleLoadType loadType = PuzzleLoadType::Level;
    PuzzleSettings settings;
    engine::Asset<PuzzleSceneSetting> sceneSettings;
};

}  // namespace orvex
