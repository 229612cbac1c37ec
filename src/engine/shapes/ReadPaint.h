#pragma once

#include "engine/assets/Value.h"
#include "engine/shapes/Shape.h"

namespace engine {

/// A name from Settings/Paints.yaml, a plain colour, or a map of `like`, `color`, `gloss`, `metal`, `glow`, `tint` and
/// `bright`.
void Read(const Value& value, Paint& out);

/// What a map's `tint: [colour, share]`, `bright` and `shade` do to a colour.
class Tone {
public:
    explicit Tone(const Value& map);

    void Apply(Paint& paint) const;

private:
    Vec3 tint{0};
    float tintShare = 0;
    float brightness = 1;
};

}  // namespace engine
