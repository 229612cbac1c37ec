#pragma once

#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Paintable.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// The base of images and pictures.
class Graphic : public Element, public Paintable, public HitTarget {
public:
    static void Describe(Class<Graphic>& c);

    /// Multiplies what it shows.
    Color color;
    /// Its whole rectangle stops the pointer, however clear its colour is.
    bool blocksPointer = true;

    std::optional<Rect> HitArea() const override;
};

/// Shows a sprite, or without one a plain colour. A sliced sprite covers the rectangle; any other keeps its shape and
/// sits in the middle. Written `image: Kit/Panel`.
class Image : public Graphic {
public:
    static void Describe(Class<Image>& c);

    /// The way in which it grows with `fillAmount`. `Radial` goes clockwise from the top.
    enum class Fill { Right, Left, Up, Down, Radial };

    Asset<Sprite> sprite;
    /// Pulls a sprite that is not sliced out of shape to cover the rectangle.
    bool stretch = false;
    /// Enlarges a sliced sprite's borders.
    float borderScale = 1;
    Fill fill = Fill::Right;
    /// The share that shows. A sliced sprite gets shorter and keeps its ends; any other is cut off.
    float fillAmount = 1;

    void Paint(const Brush& brush) override;
};

/// Shows a texture, such as a thumbnail or what a camera draws, and nothing without one. The texture covers the
/// rectangle and keeps its shape; what sticks out is cut off.
class Picture : public Graphic {
public:
    static void Describe(Class<Picture>& c);

    TexturePtr texture;
    float cornerRadius = 0;

    void Paint(const Brush& brush) override;
};

}  // namespace engine
