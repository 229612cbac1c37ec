#pragma once

#include <vector>

#include "core/save/SaveRecords.h"
#include "engine/math/Color.h"

namespace engine {
class Value;
}

namespace orvex {

/// The price of a whole preset, in batteries.
struct CharacterPartSetting {
    static void Describe(engine::Class<CharacterPartSetting>& c);

    int id = 0;
    int cost = 0;
};

/// The robot's looks and their prices. The ids of colours and presets are positions in these lists.
struct CharacterSettings {
    static void Describe(engine::Class<CharacterSettings>& c);
    /// Also keeps the tuning values within their ranges.
    void Read(const engine::Value& value);

    /// The first preset that uses the part, or -1. A preset is its own.
    int GetPresetId(BodyPart type, int partId) const;
    const CharacterPartSetting* GetPartSettings(int partId) const;
    bool HasPart(CharacterPart part) const;

    std::vector<engine::Color> colors;
    std::vector<CharacterState> presets;
    /// The price of a part, as a share of its preset's.
    float skinBodyCost = 0.5f;
    float skinLegsCost = 0.5f;
    float skinHeadCost = 0.7f;
    /// In the order they are shown.
    std::vector<CharacterPartSetting> presetSettings;
};

}  // namespace orvex
