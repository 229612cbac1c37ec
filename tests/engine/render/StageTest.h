#pragma once

#include <string>

#include "Squares.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/DrawingTest.h"
#include "support/Near.h"

namespace engine {

/// Squares before a flat camera, "Eye", that looks along +z at 12 x 8 metres of black.
class StageTest : public support::DrawingTest {
protected:
    StageTest() { The<Graphics>().SetQuality(0); }

    /// Takes the entries of the scene's `objects`, indented by two spaces, and draws them.
    void Show(const std::string& objects) {
        GiveSquares(Load(
            "objects:\n"
            "  Eye: {at: [0, 0, -10], Camera: {main: true, orthographic: true, orthographicSize: 4, clear: color}}" +
            objects));
        Draw();
    }

    void Draw() { picture = Picture(); }

    /// What was last drawn at a place of the stage.
    Pixel At(float x, float y) const {
        const Int2 pixel = Camera::Main()->WorldToScreen({x, y, 0});
        return picture.At(pixel.x, pixel.y);
    }

    template <class T>
    T& On(std::string_view path) const {
        return *Find(path).Get<T>();
    }

    Bitmap picture;
};

}  // namespace engine
