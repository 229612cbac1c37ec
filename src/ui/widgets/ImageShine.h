#pragma once

#include "core/services/Sound.h"
#include "engine/canvas/Element.h"

namespace orvex {

/// A gleam that sweeps from where it stands to `endPos` every now and then. Put it under a mask.
class ImageShine : public engine::Element {
public:
    static void Describe(engine::Class<ImageShine>& c);

protected:
    void Created() override;
    void Enabled() override { ShineComplete(); }
    void Disabled() override;

private:
    void Shine();
    void ShineComplete();

    /// Both are anchored positions.
    engine::Vec2 endPos{0};
    engine::Vec2 startPos{0};
    float time = 1;
    /// The shortest and the longest pause.
    engine::Vec2 repeatInterval{1, 4};
    Sound sound;
};

}  // namespace orvex
