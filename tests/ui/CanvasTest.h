/*
 * Lets a test touch a canvas by path or by pixel: the constructor fixes the screen's size before
 * it loads the language, and an event fed is followed by a step, so its effect can be read once
 * the call returns.
 */
#pragma once

#include "core/settings/GameSettings.h"
#include "core/settings/Language.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "support/game/GameTest.h"

namespace support {

/// A test in English on the reference screen, where a pixel is a unit of the canvas.
class CanvasTest : public GameTest {
protected:
    using Touch = engine::InputEvent::Type;

    CanvasTest() {
        engine::The<engine::Screen>().size = engine::Screen::referenceSize;
        orvex::Language::Init(engine::The<engine::Assets>().Load<orvex::GameSettings>("Settings/Game"));
    }

    template <class T>
    T& On(std::string_view path) const {
        return *engine::Ref<T>(Find(path).Get<T>());
    }

    void Feed(Touch type, engine::Vec2 pixel = {}) {
        engine::The<engine::Input>().Feed({type, pixel});
        Step();
    }
    // Press and release fall in separate steps, as a real tap would.
    void TapAt(engine::Vec2 pixel) {
        Feed(Touch::Press, pixel);
        Feed(Touch::Release, pixel);
    }
    void Tap(std::string_view path) { TapAt(Find(path).Position()); }
};

}  // namespace support
