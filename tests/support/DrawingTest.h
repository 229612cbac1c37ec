#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Window.h"
#include "support/WorldTest.h"

namespace support {

/// A base of its own, so that the window outlives the world.
struct OffscreenWindow {
    static constexpr engine::Int2 screenSize{192, 128};

    engine::Window window{"Test", screenSize, engine::Window::Mode::Offscreen};
};

/// A test with a small screen that it can draw on and read back.
class DrawingTest : protected OffscreenWindow, public WorldTest {
protected:
    DrawingTest();

    /// Draws a frame.
    engine::Bitmap Picture();
};

/// Matches a pixel by its red, green and blue: `EXPECT_THAT(picture.At(3, 4), Shows(0xE8674A))`.
MATCHER_P(Shows, rgb, "") {
    constexpr int tolerance = 3;
    const glm::ivec3 error = glm::abs(glm::ivec3(arg) - glm::ivec3(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
    return error.r <= tolerance && error.g <= tolerance && error.b <= tolerance;
}

}  // namespace support
