#include "engine/math/Color.h"

#include <glm/gtc/color_space.hpp>

namespace engine {

Color Color::FromLinear(Vec3 light, float alpha) {
    const Vec3 encoded = glm::convertLinearToSRGB(light);
    return {encoded.r, encoded.g, encoded.b, alpha};
}

Vec3 Color::Linear() const {
    return glm::convertSRGBToLinear(glm::max(Vec3(r, g, b), 0.f));
}

}  // namespace engine
