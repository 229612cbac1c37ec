#pragma once

#include "engine/text/Font.h"

namespace engine {

/// Quicksand Bold, falling back to the icons.
inline std::shared_ptr<const Font> TestFont() {
    static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "Baked/Fonts";
    static const auto font = std::make_shared<const Font>(
        folder / "Quicksand-Bold.ttf", std::make_shared<const Font>(folder / "MaterialIcons-Regular.ttf"));
    return font;
}

}  // namespace engine
