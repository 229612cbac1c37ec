/*
 * Reads hex colours and converts between sRGB and linear light through glm.
 */
#include "engine/math/Color.h"

#include <charconv>

#include <glm/gtc/color_space.hpp>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const char* const end = text.data() + text.size();
    unsigned digits = 0;
    // Ending at the last character proves that all were hex digits; the length checks below reject
    // "#" and overlong text.
    const bool valid = text.starts_with('#') && std::from_chars(text.data() + 1, end, digits, 16).ptr == end;
    if (valid && text.size() == 7) return FromHex(digits);
    if (valid && text.size() == 9) return FromHex(digits >> 8, (digits & 0xFF) / 255.f);
    return std::nullopt;
}

Color Color::FromLinear(Vec3 light, float alpha) {
    const Vec3 encoded = glm::convertLinearToSRGB(light);
    return {encoded.r, encoded.g, encoded.b, alpha};
}

Vec3 Color::Linear() const {
    // Subtracting colours can leave channels below zero, which count as no light.
    return glm::convertSRGBToLinear(glm::max(Vec3(r, g, b), 0.f));
}

}  // namespace engine
