#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "engine/assets/Asset.h"

namespace orvex {

struct PuzzleSceneSetting;

/// Holds the catalogue of the puzzle games, which every puzzle is looked up in, whoever opens it. The game at position
/// i has id i.
class Arcade : public MonoSingleton<Arcade> {
public:
    static void Describe(engine::Class<Arcade>& c);

    /// The first game with that id, or null.
    engine::Asset<PuzzleSceneSetting> GetPuzzleSettingById(int id) const;

    std::vector<engine::Asset<PuzzleSceneSetting>> puzzleSettings;

private:
    void Assemble(const engine::Value& source) override;
};

}  // namespace orvex
