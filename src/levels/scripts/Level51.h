#pragma once

#include "core/level/Level.h"

namespace orvex {

class Hover;

/// The carriage ride. The carriage bobs while the player looks round the room and keeps still in every close-up, so
/// that what is aboard can be touched.
class Level51 : public Level {
public:
    static void Describe(engine::Class<Level51>& c);

    engine::Ref<Hover> carriageHover;

protected:
    void HandleViewOpened(View& view, bool isOpen) override;
};

}  // namespace orvex
