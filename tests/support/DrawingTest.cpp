/*
 * Gives the world's screen the offscreen window's 192 x 128 pixels and captures its frames.
 */
#include "support/DrawingTest.h"

#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"

namespace support {

using namespace engine;

DrawingTest::DrawingTest() {
    The<Screen>().size = screenSize;
}

Bitmap DrawingTest::Picture() {
    return The<Graphics>().Capture();
}

}  // namespace support
