#pragma once

#include <string>
#include <vector>

#include "core/pieces/ComponentController.h"
#include "core/rules/ActionEventType.h"
#include "support/game/GameTest.h"

namespace orvex {
class Dispatcher;
}

namespace support {

/// A test of pieces under a finger. A flat camera looks along +z at them, and places are given as the world's x and y.
class PieceTest : public GameTest, public engine::Referent {
protected:
    static constexpr float pixelsPerMetre = 100;

    PieceTest();

    /// Loads these entries of `objects`, with their rules running and their pieces live.
    void LoadPieces(std::string_view objects);
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).Get<T>();
    }

    /// Each takes a frame.
    void Press(engine::Vec2 at);
    void MoveTo(engine::Vec2 at);
    void Release();
    void Tap(engine::Vec2 at = {0, 0});

    /// The actions since the last call, as "Dial.Snap 3"; all but `Update`.
    std::vector<std::string> Actions();

    engine::Ref<orvex::ComponentController> controller;

private:
    void Note(orvex::Dispatcher& sender, orvex::ActionEventType type, const orvex::ActionData& data);

    std::vector<std::string> actions;
};

}  // namespace support
