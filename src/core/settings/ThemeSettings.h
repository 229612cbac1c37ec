#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/Effects.h"
#include "engine/render/Sky.h"

namespace orvex {

/// The surroundings that the level tools offer for rooms of one theme.
struct ThemeSettings {
    static void Describe(engine::Class<ThemeSettings>& c);

    /// Whether it has enough to dress a room with.
    bool IsDefined() const { return skybox && !backgrounds.empty() && !bases.empty(); }

    std::optional<engine::Sky> skybox;
    engine::PostEffects ppVolume;
    std::vector<engine::Asset<engine::Template>> backgrounds;
    std::vector<engine::Asset<engine::Template>> bases;
};

}  // namespace orvex
