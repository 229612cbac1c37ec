#pragma once

#include <algorithm>

#include "core/level/GameCamera.h"
#include "core/level/LogicObject.h"
#include "engine/render/Camera.h"
#include "support/game/PieceTest.h"

namespace support {

/// A test of one mechanism, the object Board, among its pieces.
class MechanismTest : public PieceTest {
protected:
    /// Initialises the mechanism as its level would.
    void LoadBoard(std::string_view objects) {
        LoadPieces(objects);
        orvex::GameCamera::CurrentCamera = engine::Camera::Main();
        Get<orvex::LogicObject>("Board").Init();
        Step();
    }

    /// With time for each to settle.
    void Play(std::initializer_list<engine::Vec2> taps) {
        for (const engine::Vec2 at : taps) {
            Tap(at);
            Wait(0.7f);
        }
    }

    /// The board's actions since the last call.
    int Reports() { return std::ranges::count(Actions(), "Board.Action"); }
};

}  // namespace support
