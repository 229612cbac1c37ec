#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/canvas/Rectangle.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A drawing that stays sharp at any size: an SVG file under UI/, whose `width` and `height` are in canvas units. Its
/// `<svg>` tag may also have these, each a list of numbers:
///
/// - `data-slice="left top right bottom"`: borders that keep their size while the middle stretches.
/// - `data-shadow="drop blur opacity"`: a soft shadow, which falls outside its size.
/// - `data-blur="radius"`: blurs the drawing itself, for glows.
class Sprite {
public:
    static constexpr std::string_view folder = "UI";
    static constexpr std::string_view extension = ".svg";
    static Asset<Sprite> Load(const AssetFile& file);

    /// A white symbol of the icon font, by its name there: "play_arrow". Throws `ContentError` when there is none.
    static Asset<Sprite> Symbol(std::string_view name);

    /// Throws `ContentError` when the drawing has no size.
    explicit Sprite(std::string svg);

    Vec2 Size() const { return size; }
    const Insets& Borders() const { return borders; }
    bool IsSliced() const { return borders.Total() != Vec2(0); }
    /// How far its shadow or blur reaches beyond its size, on every side.
    float Bleed() const;

    struct Raster {
        Bitmap bitmap;
        /// Where the drawing's own size lies in the bitmap.
        Rect body;
    };
    /// At about so many pixels to a unit, with its bleed and a clear rim.
    Raster Rasterize(float density) const;

private:
    struct Shadow {
        float drop = 0;
        float blur = 0;
        float opacity = 0;
    };

    std::string svg;
    Vec2 size{0};
    Insets borders;
    Shadow shadow;
    float blur = 0;
};

/// In content a sprite is an address, such as `Kit/Panel`, or, in lower case, a symbol, such as `pause`.
void Read(const Value& value, Asset<Sprite>& out);

}  // namespace engine
